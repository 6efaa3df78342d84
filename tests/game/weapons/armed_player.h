#pragma once
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/player/stats.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"
#include "tests/game/player/player_fixture.h"

namespace weapons_test {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

// The player template on the block floor with every weapon unlocked, past the first seconds of the level in
// which switches are instant and weapons cannot reload. Targets stand in front, along +z at eye height.
class ArmedPlayer : public player_test::PlayerWorld {
protected:
    game::PlayerWeapons* weapons = nullptr;

    void SetUp() override {
        PlayerWorld::SetUp();
        game::Data::WeaponUnlocked(game::WeaponID::AK47, true);
        game::Data::WeaponUnlocked(game::WeaponID::Shotgun, true);
        SpawnPlayer();
        weapons = game::Locator::Get<game::PlayerWeapons>();
        ASSERT_NE(weapons, nullptr);
        Settle(2.5f);
    }

    // Raised and ready to fire: the switch and its 0.87 s window are over.
    game::Weapon* Hold(game::WeaponID id) {
        weapons->SelectWeapon(id);
        rt.RunSeconds(1.2f);
        return weapons->activeWeapon.get();
    }

    Vector3 Eye() const { return engine::Camera::main()->transform()->position(); }

    // A box straight ahead of the camera at that distance.
    GameObject* Target(float distance, int layer, const std::string& name = "Target") {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition(Eye() + Vector3(0.f, 0.f, distance));
        go->AddComponent<engine::BoxCollider>()->size = Vector3(2.f);
        return go;
    }

    game::Stats* StatsTarget(float distance, float health = 1000.f) {
        auto* stats = Target(distance, game::Weapon::kCharacterLayer)->AddComponent<game::Stats>();
        stats->maxHealth = health;
        return stats;
    }

    int Shots(const game::Weapon* weapon, int clipBefore) const { return clipBefore - weapon->bulletsLeft; }
};

}  // namespace weapons_test
