#include <gtest/gtest.h>

#include <string>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/box_collider.h"
#include "engine/world/block_world.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/player/smooth_mouse_look.h"
#include "game/player/stats.h"
#include "engine/render/camera.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"

using namespace engine;

namespace {

// A stone room 16 by 24 with the player at one end and a crate of 1200 health at the other, on the layer of
// characters, so that emptying a clip into it is not enough.
void BuildRange() {
    GameObject::Create("Boot")->AddComponent<game::Locator>();
    GameObject* walls = GameObject::Create("Walls");
    walls->tag = "Stone";
    auto* room = walls->AddComponent<BlockWorld>();
    room->blocks = {
        {Vector3(0.f, -0.5f, 8.f), Vector3(16.f, 1.f, 24.f)},  // floor
        {Vector3(0.f, 2.f, 20.5f), Vector3(16.f, 4.f, 1.f)},   // far wall
        {Vector3(0.f, 2.f, -4.5f), Vector3(16.f, 4.f, 1.f)},   // near wall
        {Vector3(-8.5f, 2.f, 8.f), Vector3(1.f, 4.f, 24.f)},
        {Vector3(8.5f, 2.f, 8.f), Vector3(1.f, 4.f, 24.f)},
    };
    room->Rebuild();
    GameObject* crate = GameObject::Create("Target");
    crate->layer = game::Weapon::kCharacterLayer;
    crate->transform()->SetPosition(Vector3(0.f, 2.f, 12.f));
    crate->AddComponent<BoxCollider>()->size = Vector3(3.f);
    crate->AddComponent<game::Stats>()->maxHealth = 1200.f;
    Templates::Instantiate("Player", Vector3(0.f, 1.1f, 0.f), QuaternionMath::Identity());
}

TEST(WeaponsScenario, TheRifleShootsATargetAcrossTheRoomUntilItBreaks) {
    Runtime rt;
    ScriptedInput& in = Input::Scripted();
    std::string error;
    ASSERT_TRUE(Content::Install(error)) << error;
    game::Data::WeaponUnlocked(game::WeaponID::AK47, true);
    SceneManager::RegisterScene("Range", BuildRange);
    SceneManager::LoadScene("Range");
    rt.RunSeconds(2.5f);
    auto* target = GameObject::Find("Target")->GetComponent<game::Stats>();
    auto* weapons = game::Locator::Get<game::PlayerWeapons>();
    ASSERT_NE(weapons, nullptr);
    ASSERT_EQ(weapons->Count(), 4);  // hands, machete, pistol and the unlocked rifle

    in.Tap(KeyCode::Alpha3);
    rt.RunSeconds(1.2f);
    game::Weapon* rifle = weapons->activeWeapon.get();
    ASSERT_EQ(rifle->id, game::WeaponID::AK47);
    const int rounds = rifle->bulletsLeft + rifle->ammo;

    // Short bursts, pulling the mouse down against the climb of the view, as a player keeps a rifle on target.
    const auto* look = Camera::main()->transform()->parent()->gameObject()->GetComponent<game::SmoothMouseLook>();
    const bool broke = rt.RunUntil(
        [&] {
            const bool pulling = static_cast<int>(Time::time() * 10.f) % 10 < 4;
            if (pulling) in.PressMouse(0);
            else in.ReleaseMouse(0);
            in.MoveMouseBy(-Vector2(look->rotationX + look->recoilX, look->inputY) * 0.5f);
            return !target->Alive();
        },
        30.f);
    in.ReleaseMouse(0);
    ASSERT_TRUE(broke) << target->health << " left, " << rifle->bulletsLeft << "+" << rifle->ammo << " rounds";
    const int spent = rounds - rifle->bulletsLeft - rifle->ammo;
    EXPECT_GE(spent, 40);  // 30 a hit: a reload on the way
    EXPECT_LE(spent, 90);  // most shots of a short burst land
    EXPECT_EQ(Content::errorCount(), 0);
}

}  // namespace
