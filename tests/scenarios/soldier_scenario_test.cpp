/*
 * Plays out one fight between the player and a single soldier in a yard built in code, with mouse
 * and keys scripted. The fixture hands BuildYard to LoadYard, and the test works through the base
 * fixture's runtime, soldier, player and manager. Its stages build on one another: the soldier
 * must notice the player, come round the wall and do damage before the rifle is drawn and the kill
 * is awaited. Waits carry time limits, so a stage that stalls ends the test at that point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/world/block_world.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_manager.h"
#include "game/player/fps_player.h"
#include "game/player/smooth_mouse_look.h"
#include "game/player/stats.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"
#include "tests/scenarios/yard_scenario.h"

using namespace engine;

namespace {

// A yard 40 long: the player at its south end, a soldier at its north end behind a low wall it can see over
// but has to walk around.
void BuildYard() {
    GameObject::Create("Boot")->AddComponent<game::Locator>();
    auto* ground = GameObject::Create("Ground")->AddComponent<BlockWorld>();
    ground->gameObject()->tag = "Dirt";
    // Blocks are given as centre and size: a slab 1 thick centred at y -0.5 has its top at y 0,
    // the height the soldier is placed at.
    ground->blocks = {{Vector3(0.f, -0.5f, 0.f), Vector3(30.f, 1.f, 44.f)}};
    auto* walls = GameObject::Create("Walls")->AddComponent<BlockWorld>();
    walls->gameObject()->tag = "Stone";
    // Covers x from -4 to 4, z from 11.5 to 12.5 and y from 0 to 1.2. The test's limits of 4 and
    // 11.5 come from these edges, so move them together.
    walls->blocks = {{Vector3(0.f, 0.6f, 12.f), Vector3(8.f, 1.2f, 1.f)}};
    ground->Rebuild();
    walls->Rebuild();
    Templates::Instantiate("Player", Vector3(0.f, 1.1f, -13.f), QuaternionMath::Identity());
    GameObject* enemies = GameObject::Create("Enemies");
    enemies->AddComponent<game::EnemyManager>();
    Templates::Instantiate("enemies/Soldier", Vector3(0.f, 0.f, 15.f), QuaternionMath::Euler(0.f, 180.f, 0.f),
                           enemies->transform());
}

struct SoldierScenario : YardScenario<game::Enemy> {
    // Bound after the base fixture, and with it the runtime, has been constructed.
    ScriptedInput& in = Input::Scripted();

    void SetUp() override { LoadYard("Yard", BuildYard); }
};

TEST_F(SoldierScenario, ASoldierSpotsThePlayerWalksAroundTheWallShootsAndDiesToTheRifle) {
    ASSERT_TRUE(rt.RunUntil([&] { return soldier->isFollowing; }, 1.f)) << "the player is in plain view";
    float widest = 0.f;
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            // The condition doubles as a sampler: the largest sideways offset is kept across
            // checks, because by the time the soldier attacks it may be back near the middle.
            widest = std::max(widest, std::fabs(soldier->position().x));
            return soldier->state() == game::Enemy::State::Attack;
        },
        20.f));
    EXPECT_GT(widest, 4.f) << "it went round the wall, not through it";
    // South of the wall's far face, z 11.5, so the soldier is on the player's side when it
    // attacks.
    EXPECT_LT(soldier->position().z, 11.5f);
    const float health = player->hitPoints;
    ASSERT_TRUE(rt.RunUntil([&] { return player->hitPoints < health - 10.f; }, 10.f)) << "its bursts hurt";
    int shots = 0;
    for (const auto& e : AudioSystem::Current().events()) shots += e.clip == "EnemyShot";
    EXPECT_GE(shots, 2);

    // The rifle, kept on the soldier's chest by the mouse, fired in short bursts while on target.
    in.Tap(KeyCode::Alpha3);
    // The weapon switch needs game time to play out before the active weapon is read.
    rt.RunSeconds(1.2f);
    auto* weapons = game::Locator::Get<game::PlayerWeapons>();
    ASSERT_NE(weapons, nullptr);
    game::Weapon* rifle = weapons->activeWeapon.get();
    ASSERT_EQ(rifle->id, game::WeaponID::AK47);
    // Magazine and reserve are summed so that rounds moved from one to the other by a reload don't
    // look like shots.
    const int rounds = rifle->bulletsLeft + rifle->ammo;
    const auto* look = Camera::main()->transform()->parent()->gameObject()->GetComponent<game::SmoothMouseLook>();
    // The reference turns false once the soldier is destroyed, whereas the raw pointer would
    // dangle; the loop tests it before touching the body.
    Ref<game::Enemy> body(soldier);
    float left = 0.f;
    const bool killed = rt.RunUntil(
        [&] {
            if (!body) return true;
            left = body->stats()->health;
            const Vector3 to = body->position() + Vector3(0.f, 1.2f, 0.f) - Camera::main()->transform()->position();
            // Yaw is measured from +z towards +x, so an offset of x 3, z 3 gives 45 degrees.
            // Recoil is added to the current angle, which makes the correction work against the
            // kick as well.
            const float yaw = Mathf::DeltaAngle(look->rotationX + look->recoilX, Mathf::Rad2Deg * std::atan2(to.x, to.z));
            const float pitch = Mathf::Rad2Deg * std::atan2(to.y, std::hypot(to.x, to.z)) - look->inputY;
            // Half the remaining error goes to the mouse per check: an error of 10 asks for 5, the
            // next one for less, so the aim closes in gradually.
            in.MoveMouseBy(Vector2(yaw, pitch) * 0.5f);
            const bool onTarget = std::fabs(yaw) < 2.f && std::fabs(pitch) < 2.f;
            // Fires during the first 0.4 s of each second of game time: 12.35 s gives 123,
            // remainder 3, and fires; 12.75 s gives remainder 7 and releases.
            if (onTarget && static_cast<int>(Time::time() * 10.f) % 10 < 4) in.PressMouse(0);
            else in.ReleaseMouse(0);
            return false;
        },
        20.f);
    // The loop can end with the button still held, since a destroyed body returns before the
    // release branch.
    in.ReleaseMouse(0);
    ASSERT_TRUE(killed) << left << " health left";
    EXPECT_GE(rounds - rifle->bulletsLeft - rifle->ammo, 3) << "a few hits of the rifle";
    ASSERT_TRUE(rt.RunUntil([&] { return manager->Children() == 0; }, 1.f));
    EXPECT_FALSE(body);
    EXPECT_EQ(Content::errorCount(), 0);
}

}  // namespace
