/*
 * Builds the small world the enemy tests run in: a runtime, a registry, a flat floor, a player who
 * can take a great many hits, and on request enemies wired up in code. The constructor sets up the
 * ground and the player; MakeEnemy then adds a manager on its first call and hangs each enemy
 * under it. Tests move the player, step the runtime through rt or ReachState, and look at the
 * public pointers. Clip lengths come from the shared constants, so tests can reckon times from the
 * same numbers.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/block_world.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/enemy_state_machine.h"
#include "game/enemies/enemy_weapon.h"
#include "game/player/fps_player.h"
#include "game/player/stats.h"
#include "tests/game/core/core_test_support.h"

namespace enemies_test {

using engine::GameObject;
using engine::Vector3;
using State = game::Enemy::State;

constexpr int kPlayerLayer = 11;
constexpr int kEnemyLayer = 13;  // where the player's shots hurt Stats
// Half the length of the pistolAim clip, which MakeEnemy makes 0.8 s long.
constexpr float kAimSeconds = 0.4f;
constexpr float kFireSeconds = 0.3f;

// An open block floor 100 by 100 with its top at 0, a player standing on it (a capsule tagged "Player" on the
// player's layer, not moved by physics) and an enemy manager with its enemies built in code.
struct EnemyWorld {
    // Declared first because members are built in this order and destroyed in reverse: the runtime
    // is there before the registry and the objects are made, and goes last.
    engine::Runtime rt;
    game::Locator* registry = game_test::MakeRegistry();
    engine::BlockWorld* level = nullptr;
    game::FPSPlayer* player = nullptr;
    // Null until the first MakeEnemy, so a test without enemies has no manager.
    game::EnemyManager* manager = nullptr;

    explicit EnemyWorld(engine::RuntimeOptions options = {}) : rt(std::move(options)) {
        level = GameObject::Create("Ground")->AddComponent<engine::BlockWorld>();
        // The block is 1 high and centred at -0.5, which puts its top at exactly 0. Rebuild has to
        // follow, once the list of blocks is filled.
        level->blocks.push_back({Vector3(0.f, -0.5f, 0.f), Vector3(100.f, 1.f, 100.f)});
        level->Rebuild();
        GameObject* body = GameObject::Create("Player");
        body->tag = "Player";
        body->layer = kPlayerLayer;
        // The capsule is 2 high and centred on the transform, so y = 1 puts the feet on the floor;
        // PlacePlayer adds the same 1.
        body->transform()->SetPosition(Vector3(0.f, 1.f, 0.f));
        auto* capsule = body->AddComponent<engine::CapsuleCollider>();
        capsule->height = 2.f;
        capsule->radius = 0.5f;
        player = body->AddComponent<game::FPSPlayer>();
        player->showHelpText = false;
        // Enough for long runs of fire: 200 hits of 30 take 6000, so the player does not die
        // halfway through a test.
        player->hitPoints = 100000.f;
        player->maximumHitPoints = 100000.f;
    }

    void PlacePlayer(Vector3 feet) { player->transform()->SetPosition(feet + Vector3(0.f, 1.f, 0.f)); }

    static std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        return clip;
    }

    // A soldier (or spider) with every dependency, facing +z; inactive until its fields are set, like a copy
    // of a template.
    game::Enemy* MakeEnemy(Vector3 at, game::Enemy::Type type = game::Enemy::Type::Human) {
        if (!manager) manager = GameObject::Create("Enemies")->AddComponent<game::EnemyManager>();
        GameObject* go = GameObject::Create("Soldier", manager->transform());
        // Waking must wait until the references below are set, because components that wake on
        // being added would find null pointers; SetActive(true) at the end starts them together.
        go->SetActive(false);
        go->tag = "Enemy";
        go->layer = kEnemyLayer;
        go->transform()->SetPosition(at);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->height = 2.f;
        capsule->radius = 0.4f;
        // An enemy's transform is at its feet, unlike the player's, so the capsule is raised by
        // half its height.
        capsule->center = Vector3(0.f, 1.f, 0.f);
        GameObject* eye = GameObject::Create("Eye", go->transform());
        eye->transform()->SetLocalPosition(Vector3(0.f, 1.6f, 0.f));
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->radius = 0.4f;
        auto* clips = go->AddComponent<engine::Animation>();
        clips->playAutomatically = false;
        // The first entry spells out std::pair because the element type of the list is deduced
        // from it; the plain braces after it could not supply one.
        for (const auto& [name, length] : {std::pair{"idle", 1.f}, {"moveForward", 1.f}, {"runNoWeap", 1.f},
                                           {"multiShot", 0.5f}, {"pistolAim", 2.f * kAimSeconds},
                                           {"pistolFire", kFireSeconds}})
            clips->clips.push_back(Clip(name, length));
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        // A new material for each enemy, so a change made to one does not show on another.
        renderer->SetSharedMaterial(std::make_shared<engine::Material>());
        auto* stats = go->AddComponent<game::Stats>();
        auto* weapon = go->AddComponent<game::EnemyWeapon>();
        // No spread, so a shot goes exactly where it is aimed and tests can count on hits.
        weapon->inaccuracy = game::FloatRange(0.f, 0.f);
        auto* enemy = go->AddComponent<game::Enemy>();
        auto* machine = go->AddComponent<game::EnemyStateMachine>();
        // The links run both ways: the state machine and the weapon point back to the enemy, and
        // the enemy's dependencies point to them.
        machine->enemy = enemy;
        weapon->dependencies.enemy = enemy;
        enemy->_properties.type = type;
        enemy->_properties.sightMask = engine::Physics::kAllLayers;
        auto& d = enemy->_dependencies;
        d.eyePoint = eye->transform();
        d.animation = clips;
        d.navigation = agent;
        d.stats = stats;
        d.weapon = weapon;
        d.stateMachine = machine;
        d.renderer = renderer;
        go->SetActive(true);
        return enemy;
    }

    static game::EnemyStateMachine* Machine(game::Enemy* enemy) { return enemy->stateMachine(); }

    // Runs until the enemy is in the state; false when it is not within the time.
    bool ReachState(game::Enemy* enemy, State state, float seconds) {
        return rt.RunUntil([&] { return enemy->state() == state; }, seconds);
    }

    // Goes through Stats like any other damage, with far more than the player's own 100000 points,
    // so the enemy dies by the normal path and is not simply destroyed.
    void Kill(game::Enemy* enemy) { enemy->stats()->Damage(1e6f, engine::kVectorForward, engine::kVectorZero); }

    // The block carries the position while the object itself is left at the origin, so center is
    // in world space and the returned object's transform does not tell where the wall stands.
    static GameObject* Wall(Vector3 center, Vector3 size) {
        auto* wall = GameObject::Create("Wall")->AddComponent<engine::BlockWorld>();
        wall->blocks.push_back({center, size});
        wall->Rebuild();
        return wall->gameObject();
    }
};

// Gives TEST_F the whole world as direct members; googletest builds a new one for each test.
struct EnemyTest : ::testing::Test, EnemyWorld {};

}  // namespace enemies_test
