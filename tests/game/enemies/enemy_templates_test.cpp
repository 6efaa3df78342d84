/*
 * Instantiates the enemy templates from the installed content and checks that they carry the
 * components, clips and names that game code looks up. It then plays two of them through to their
 * end: the spider's explosion and the soldier's burst of cubes. Content has to be installed before
 * anything is instantiated, which the fixture does in its setup. Enemies are placed under the
 * manager, so its child count tells when one is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/time.h"
#include "engine/math/vector_math.h"
#include "engine/render/texture_2d.h"
#include "game/level/cube_pickup.h"
#include "game/level/cube_pickup_manager.h"
#include "game/level/level_balance_manager.h"
#include "game/level/reflected_fields.h"
#include "game/weapons/explosive_object.h"
#include "tests/game/enemies/enemy_world.h"

namespace {

using namespace enemies_test;

struct EnemyTemplates : EnemyTest {
    // This replaces the setup of the base fixture, which is not called. A failed install ends it
    // before the manager exists, and the test body is then skipped.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        manager = GameObject::Create("Enemies")->AddComponent<game::EnemyManager>();
    }

    // Searches the events recorded by the current audio system, so it tells whether a clip was
    // started at some point, not whether it is still playing.
    static bool Heard(const std::string& clip) {
        for (const auto& e : engine::AudioSystem::Current().events())
            if (e.clip == clip) return true;
        return false;
    }

    // Gives null both when the template can't be instantiated and when the copy has no Enemy on
    // its root, so callers assert on the result before using it.
    game::Enemy* Place(const std::string& name, Vector3 at) {
        GameObject* copy = engine::Templates::Instantiate("enemies/" + name, at, engine::QuaternionMath::Identity(),
                                                          manager->transform());
        return copy ? copy->GetComponent<game::Enemy>() : nullptr;
    }
};

TEST_F(EnemyTemplates, EveryKindComesWithWhatItsKindNeedsOnTheLayerOfCharacters) {
    const struct {
        const char* name;
        game::Enemy::Type type;
    } kinds[] = {{"Soldier", game::Enemy::Type::Human}, {"SpiderWalker", game::Enemy::Type::Spider}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        game::Enemy* enemy = Place(k.name, Vector3(0.f));
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->type(), k.type);
        // The player's shots hurt Stats on this layer, and arrows pass through it.
        EXPECT_EQ(enemy->gameObject()->layer, engine::LayerMask::NameToLayer("NPCs"));
        EXPECT_TRUE(enemy->CompareTag("Enemy"));
        const auto& d = enemy->_dependencies;
        EXPECT_TRUE(d.eyePoint && d.animation && d.navigation && d.stats && d.stateMachine && d.renderer);
        EXPECT_TRUE(enemy->_collider);
        // The level balance finds the damage and health it raises by their names.
        const auto balanced = [](const engine::Behaviour* c, game::LevelBalanceManager::Target t) {
            return c && game::ReflectedFields::IsA(*c, t.className) && game::ReflectedFields::Number(*c, t.field);
        };
        EXPECT_TRUE(balanced(d.stats.get(), game::LevelBalanceManager::kEnemyHealth));
        // The kinds differ in how they do damage: a human needs a weapon whose damage can be
        // balanced, a spider an explosive.
        if (k.type == game::Enemy::Type::Human) EXPECT_TRUE(balanced(d.weapon.get(), game::LevelBalanceManager::kEnemyWeapon));
        else EXPECT_TRUE(d.explosive);
        for (const char* clip : {"idle", "moveForward", "runNoWeap"}) EXPECT_NE((*d.animation)[clip], nullptr) << clip;
        // The aiming and firing clips are required of humans only.
        if (k.type != game::Enemy::Type::Human) continue;
        for (const char* clip : {"multiShot", "pistolAim", "pistolFire"}) EXPECT_NE((*d.animation)[clip], nullptr) << clip;
    }
    // Checked after both kinds are loaded, so a content error in either one fails the test.
    EXPECT_EQ(engine::Content::errorCount(), 0);
}

TEST_F(EnemyTemplates, TheSpiderRunsUpToThePlayerAndBlowsItselfUp) {
    PlacePlayer(Vector3(0.f, 0.f, 12.f));
    game::Enemy* spider = Place("SpiderWalker", Vector3(0.f));
    ASSERT_NE(spider, nullptr);
    const float health = player->hitPoints;
    ASSERT_TRUE(ReachState(spider, State::Follow, 1.f));
    // The spider is the manager's only child, so a count of 0 means that its body has been
    // removed.
    ASSERT_TRUE(rt.RunUntil([&] { return manager->Children() == 0; }, 10.f));
    EXPECT_LT(player->hitPoints, health);
    EXPECT_TRUE(Heard("Explosion"));
}

TEST_F(EnemyTemplates, AKilledSoldierBurstsCubesInTheColoursOfItsUniform) {
    auto* cubes = engine::Templates::Instantiate("CubePickupManager")->GetComponent<game::CubePickupManager>();
    PlacePlayer(Vector3(0.f, 0.f, 45.f));
    game::Enemy* soldier = Place("Soldier", Vector3(0.f));
    // Lets the enemy and its manager finish their start-up, so that the kill finds the cube
    // manager.
    rt.RunFrames(2);
    Kill(soldier);
    // No frame has run since the kill, so the soldier still exists and its texture can be read.
    const engine::Texture2D& camo = *soldier->renderer()->material()->mainTexture;
    int burst = 0;
    for (engine::Transform* child : cubes->poolTransform->children()) {
        auto* cube = child->gameObject()->GetComponent<game::CubePickup>();
        // The pool also holds cubes that are not in use; the active ones are those of this burst.
        if (!cube->gameObject()->activeSelf()) continue;
        ++burst;
        const engine::Color colour = cube->material->color();
        bool fromCamo = false;
        // Looks for one pixel of exactly the cube's colour, without tolerance; both loops stop at
        // the first match.
        for (int y = 0; y < camo.height() && !fromCamo; ++y)
            for (int x = 0; x < camo.width() && !fromCamo; ++x) fromCamo = camo.GetPixel(x, y) == colour;
        EXPECT_TRUE(fromCamo);
    }
    EXPECT_EQ(burst, game::CubePickupManager::CubesPerEnemy);
}

}  // namespace
