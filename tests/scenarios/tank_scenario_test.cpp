#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "engine/render/camera.h"
#include "engine/world/block_world.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/enemies/enemy_manager.h"
#include "game/level/cube_pickup.h"
#include "game/player/fps_player.h"
#include "game/player/smooth_mouse_look.h"
#include "game/vehicles/attack_controller.h"
#include "game/vehicles/tank_damaged.h"
#include "game/vehicles/tank_movement.h"
#include "game/vehicles/tank_state_controller.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"
#include "tests/scenarios/yard_scenario.h"

using namespace engine;

namespace {

using AIStates = game::TankStateController::AIStates;

// A field 90 long: the player at its south end, a tank 60 to the north facing away, a low wall off to one
// side, and the level's cube pool.
void BuildField() {
    GameObject::Create("Boot")->AddComponent<game::Locator>();
    auto* ground = GameObject::Create("Ground")->AddComponent<BlockWorld>();
    ground->gameObject()->tag = "Dirt";
    ground->blocks = {{Vector3(0.f, -0.5f, 0.f), Vector3(60.f, 1.f, 90.f)}};
    auto* walls = GameObject::Create("Walls")->AddComponent<BlockWorld>();
    walls->gameObject()->tag = "Stone";
    walls->blocks = {{Vector3(-20.f, 1.f, 0.f), Vector3(1.f, 2.f, 20.f)}};
    ground->Rebuild();
    walls->Rebuild();
    Templates::Instantiate("Player", Vector3(0.f, 1.1f, -35.f), QuaternionMath::Identity());
    GameObject* enemies = GameObject::Create("EnemyManager");
    enemies->AddComponent<game::EnemyManager>();
    Templates::Instantiate("vehicles/Tank", Vector3(0.f, 0.f, 25.f), QuaternionMath::Identity(), enemies->transform());
    Templates::Instantiate("CubePickupManager")->name = "CubePickupManager";
}

struct TankScenario : YardScenario<game::TankStateController> {
    ScriptedInput& in = Input::Scripted();
    GameObject* tank = nullptr;  // the object carrying the tank's components

    void SetUp() override {
        LoadYard("Field", BuildField);
        tank = soldier->gameObject();
        player->hitPoints = player->maximumHitPoints = 1000.f;  // it stands in the open the whole time
    }

    game::TankStateController* States() const { return tank->GetComponent<game::TankStateController>(); }

    // Keeps the camera on a point with the mouse, walks up to within closeTo of it and fires in short bursts
    // while on it, until done() holds.
    bool ShootAt(const std::function<Vector3()>& point, float closeTo, const std::function<bool()>& done,
                 float seconds) {
        const auto* look = Camera::main()->transform()->parent()->gameObject()->GetComponent<game::SmoothMouseLook>();
        const bool finished = rt.RunUntil(
            [&] {
                if (done()) return true;
                const Vector3 to = point() - Camera::main()->transform()->position();
                if (VectorMath::Magnitude(to) > closeTo) in.Press(KeyCode::W);
                else in.Release(KeyCode::W);
                const float yaw =
                    Mathf::DeltaAngle(look->rotationX + look->recoilX, Mathf::Rad2Deg * std::atan2(to.x, to.z));
                const float pitch = Mathf::Rad2Deg * std::atan2(to.y, std::hypot(to.x, to.z)) - look->inputY;
                in.MoveMouseBy(Vector2(yaw, pitch) * 0.5f);
                const bool onTarget = std::fabs(yaw) < 1.5f && std::fabs(pitch) < 1.5f;
                if (onTarget && static_cast<int>(Time::unscaledTime() * 10.f) % 10 < 4) in.PressMouse(0);
                else in.ReleaseMouse(0);
                return false;
            },
            seconds);
        in.ReleaseMouse(0);
        in.Release(KeyCode::W);
        return finished;
    }
};

TEST_F(TankScenario, TheTankTurnsToThePlayerShellsItAndDiesToTheRifleIntoCubesCountedForTheLevelEnd) {
    // Sixty away and behind it: the tank turns in place, then drives until the player is in its fire range.
    ASSERT_TRUE(rt.RunUntil([&] { return States()->myAIState == AIStates::_Attacking; }, 1.f));
    auto* movement = tank->GetComponent<game::TankMovement>();
    EXPECT_TRUE(movement->isRotating) << "facing away, it turns before it drives";
    ASSERT_TRUE(rt.RunUntil([&] { return !movement->isRotating; }, 4.f));
    Vector3 toPlayer = player->transform()->position() - tank->transform()->position();
    toPlayer.y = 0.f;
    EXPECT_LT(VectorMath::Angle(tank->transform()->forward(), toPlayer), 31.f);
    ASSERT_TRUE(rt.RunUntil([&] { return States()->myAIState == AIStates::_Firing; }, 10.f));

    // Its shells hurt, and bullet time slows the game while it keeps firing.
    const float health = player->hitPoints;
    ASSERT_TRUE(rt.RunUntil([&] { return player->hitPoints < health; }, 40.f)) << "no shell found the player";
    EXPECT_GE(Heard("CannonShot"), 1);
    in.Tap(KeyCode::T);
    const int shots = Heard("CannonShot");
    ASSERT_TRUE(rt.RunUntil([&] { return Heard("CannonShot") > shots; }, 20.f));
    EXPECT_NEAR(Time::timeScale(), player->bulletTimeSpeed, 0.01f) << "the turret left the time scale alone";
    in.Tap(KeyCode::T);
    rt.RunSeconds(1.f);
    EXPECT_EQ(Time::timeScale(), 1.f);

    // The rifle, kept on the hull by the mouse as the player walks up to it, kills it.
    in.Tap(KeyCode::Alpha3);
    rt.RunSeconds(1.2f);
    auto* weapons = game::Locator::Get<game::PlayerWeapons>();
    ASSERT_EQ(weapons->activeWeapon->id, game::WeaponID::AK47);
    auto* damaged = tank->GetComponent<game::TankDamaged>();
    Ref<GameObject> body(tank);
    const auto hull = [&] { return body ? body->transform()->position() + Vector3(0.f, 1.f, 0.f) : Vector3(0.f); };
    ASSERT_TRUE(ShootAt(hull, 15.f, [&] { return !body || damaged->GetHealth() <= 0.f; }, 60.f))
        << damaged->GetHealth() << " health left";
    ASSERT_TRUE(rt.RunUntil([&] { return manager->Children() == 0; }, 1.f)) << "the kill counts for the level end";
    EXPECT_FALSE(body);
    int cubes = 0;
    for (auto* cube : Object::FindObjectsOfType<game::CubePickup>()) cubes += cube->gameObject()->activeSelf();
    EXPECT_EQ(cubes, 30);
    EXPECT_EQ(Content::errorCount(), 0);
}

}  // namespace
