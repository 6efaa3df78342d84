/*
 * Checks how a tank takes damage, from the first lost health to the removal of the whole tank.
 * ApplyDamage changes the health at once, and a following frame turns health at or below zero into
 * the death state. Death then recolours the hull, releases cubes and removes the root after a
 * delay, so the death checks run a frame after the hit before they look.
 */
#include "game/vehicles/tank_damaged.h"

#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "game/enemies/enemy_manager.h"
#include "game/level/cube_pickup.h"
#include "tests/game/vehicles/tank_world.h"

namespace {

using namespace tank_test;

// A pickup that exists but is switched off adds 0.
int ActiveCubes() {
    int count = 0;
    for (auto* cube : engine::Object::FindObjectsOfType<game::CubePickup>()) count += cube->gameObject()->activeSelf();
    return count;
}

// The health left is health - damage * damageDealt with no clamp at zero: 100 - 30 * 2 = 40 lives,
// 100 - 50 * 2 = 0 dies, and 100 - 150 * 1 = -50 stays negative. A multiplier of 0 makes a hit of
// 500 harmless, yet the hit is still logged.
TEST(TankDamage, EachHitIsMultipliedAndAResultOfExactlyZeroKills) {
    const struct {
        float health;
        int damageDealt, damage;
        float left;
        bool dies;
    } cases[] = {
        {100.f, 2, 30, 40.f, false},
        {100.f, 2, 50, 0.f, true},
        {100.f, 1, 150, -50.f, true},
        {100.f, 0, 500, 100.f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage * c.damageDealt);
        TankWorld w;
        TankWorld::Tank t = w.MakeTank(Vector3(0.f), engine::kVectorForward, [&](TankWorld::Tank& tank) {
            tank.damaged->health = c.health;
            tank.damaged->damageDealt = c.damageDealt;
        });
        w.rt.RunFrames(1);
        engine::LogCapture log;
        t.damaged->ApplyDamage(c.damage);
        EXPECT_TRUE(log.Contains("Taking damage"));
        EXPECT_EQ(t.damaged->GetHealth(), c.left);
        w.rt.RunFrames(1);
        EXPECT_EQ(t.state() == AIStates::_Death, c.dies);
    }
}

// The player's weapon reaches the tank by class and method name, with the damage as a float.
TEST_F(TankTest, AShotOfThePlayersWeaponReachesTheTankByName) {
    TankWorld::Tank t = MakeTank(Vector3(0.f));
    rt.RunFrames(1);
    const float before = t.damaged->GetHealth();
    const engine::TypeInfo* info = engine::TypeRegistry::Find("TankDamaged");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(engine::TypeRegistry::Call(*t.damaged, "ApplyDamage", engine::Value(25.f)));
    // A loss of exactly 25 relies on the default damageDealt, which MakeTank leaves alone.
    EXPECT_EQ(t.damaged->GetHealth(), before - 25.f);
}

TEST_F(TankTest, AHitFlashesHullCannonAndBarrelRedAndANewHitStartsTheHalfSecondAgain) {
    TankWorld::Tank t = MakeTank(Vector3(0.f));
    rt.RunFrames(1);
    const engine::Color original = t.damaged->OriginalColour;
    EXPECT_EQ(original, engine::Color::green());
    auto colours = [&] {
        return std::vector<engine::Color>{t.damaged->tankRenderer->material()->color(),
                                          t.damaged->cannonRenderer->material()->color(),
                                          t.damaged->barrelRenderer->material()->color()};
    };
    const std::vector<engine::Color> red(3, engine::Color::red());
    t.damaged->ApplyDamage(1);
    EXPECT_EQ(colours(), red);
    rt.RunSeconds(0.3f);
    t.damaged->ApplyDamage(1);
    // This ends 0.65 s after the first hit but 0.35 s after the second, so a flash still timed
    // from the first hit would be over at 0.5 s. The 0.25 s that follow reach 0.6 s after the
    // second hit, past the end of its flash.
    rt.RunSeconds(0.35f);
    EXPECT_EQ(colours(), red) << "the first flash was stopped by the second hit";
    rt.RunSeconds(0.25f);
    EXPECT_EQ(colours(), std::vector<engine::Color>(3, original));
}

// Dying turns the tank black, bursts the cubes the tank was given once, and removes its root from the enemy
// manager 0.3 s later, which is what the level end counts.
TEST_F(TankTest, DeathTurnsItBlackBurstsItsCubesOnceAndRemovesTheWholeTankAfterAThirdOfASecond) {
    auto* manager = GameObject::Create("EnemyManager")->AddComponent<game::EnemyManager>();
    GameObject* cubes = GameObject::Create("CubePickupManager");
    GameObject* pool = GameObject::Create("Pool", cubes->transform());
    auto* cubeManager = cubes->AddComponent<game::CubePickupManager>();
    cubeManager->poolTransform = pool->transform();
    cubeManager->CubeTemplate = engine::Template::Load("CubePickup");
    TankWorld::Tank t = MakeTank(Vector3(0.f), engine::kVectorForward, [&](TankWorld::Tank& tank) {
        tank.ai->CubeManager = cubeManager;
        tank.ai->deathCubes = 25;
    }, manager->transform());
    // The handle turns false once the root is destroyed, which the raw pointers in t cannot show.
    engine::Ref<GameObject> root(t.root);
    rt.RunFrames(1);
    ASSERT_EQ(manager->transform()->childCount(), 1);
    t.damaged->ApplyDamage(1000);
    rt.RunFrames(1);
    EXPECT_EQ(t.hull->material()->color(), engine::Color::black());
    EXPECT_EQ(ActiveCubes(), 25);
    rt.RunSeconds(0.25f);
    ASSERT_TRUE(root);
    EXPECT_EQ(ActiveCubes(), 25) << "one burst, not one per frame of death";
    // About 0.27 s have passed since the hit before this step and about 0.37 s after it, one on
    // each side of the 0.3 s delay.
    rt.RunSeconds(0.1f);
    EXPECT_FALSE(root);
    EXPECT_EQ(manager->transform()->childCount(), 0);
}

}  // namespace
