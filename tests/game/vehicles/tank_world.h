/*
 * Builds a small world for the tank tests: a floor, a player far away, four sound clips and, on
 * request, complete tanks. MakeTank assembles a tank while it is inactive, fills in the references
 * its components use, lets the test change fields and only then activates it. The test then runs
 * frames on rt and reads the results through the pointers in Tank. Table-driven tests create a
 * TankWorld per case, while TankTest gives each TEST_F one of its own.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/block_world.h"
#include "game/level/cube_pickup_manager.h"
#include "game/player/fps_player.h"
#include "game/vehicles/attack_controller.h"
#include "game/vehicles/tank_ai_controller.h"
#include "game/vehicles/tank_damaged.h"
#include "game/vehicles/tank_idle.h"
#include "game/vehicles/tank_movement.h"
#include "game/vehicles/tank_state_controller.h"
#include "tests/game/core/core_test_support.h"

namespace tank_test {

using engine::GameObject;
using engine::Vector3;
using AIStates = game::TankStateController::AIStates;

constexpr int kPlayerLayer = 11;
constexpr int kVehicleLayer = 29;

// A block floor 200 by 200 with its top at 0, a player capsule tagged "Player" (not moved by physics, standing
// on it) and tanks built in code in the template's layout: a root whose child 1 carries the components, the
// hull as that object's first child, head -> cannon -> barrel pivot -> barrel, the spawn point on the head at
// the muzzle (so the barrel's pitch does not turn it off its aim point).
struct TankWorld {
    // Keep this the first member: members are built in order and destroyed in reverse, so the
    // runtime exists before the registry and the objects made in the constructor, and it outlives
    // the members below.
    engine::Runtime rt;
    game::Locator* registry = game_test::MakeRegistry();
    game::FPSPlayer* player = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;

    TankWorld() {
        auto* ground = GameObject::Create("Ground")->AddComponent<engine::BlockWorld>();
        // Centre -0.5 and height 1 put the top at 0, and a size of 200 makes the floor run from
        // -100 to 100 in x and z.
        ground->blocks.push_back({Vector3(0.f, -0.5f, 0.f), Vector3(200.f, 1.f, 200.f)});
        ground->Rebuild();
        GameObject* body = GameObject::Create("Player");
        body->tag = "Player";
        body->layer = kPlayerLayer;
        auto* capsule = body->AddComponent<engine::CapsuleCollider>();
        capsule->height = 2.f;
        capsule->radius = 0.5f;
        player = body->AddComponent<game::FPSPlayer>();
        player->showHelpText = false;
        player->hitPoints = player->maximumHitPoints = 100000.f;
        // Out of range of a tank near the middle, since attacking stops at 70; a test that wants a
        // fight moves the player closer.
        PlacePlayer(Vector3(0.f, 0.f, 150.f));
        // Tests pick from clips with the controller's clip constants, so the order here matters,
        // not the names.
        for (const char* name : {"Idling", "Shot", "Turret", "Driving"}) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = name;
            clip->length = 1.f;
            clips.push_back(clip);
        }
    }

    // The capsule is 2 high, so its centre goes 1 above the feet: feet at (0, 0, 20) put the
    // transform at (0, 1, 20).
    void PlacePlayer(Vector3 feet) { player->transform()->SetPosition(feet + Vector3(0.f, 1.f, 0.f)); }
    Vector3 PlayerPosition() const { return player->transform()->position(); }

    // These pointers own nothing. Once the root has been removed they must not be used, so a test
    // that waits for the removal holds an engine::Ref instead.
    struct Tank {
        GameObject* root = nullptr;
        GameObject* body = nullptr;
        game::TankStateController* states = nullptr;
        game::TankAIController* ai = nullptr;
        game::TankIdle* idle = nullptr;
        game::TankMovement* movement = nullptr;
        game::TankDamaged* damaged = nullptr;
        game::AttackController* turret = nullptr;
        engine::NavMeshAgent* agent = nullptr;
        engine::Transform* head = nullptr;
        engine::Transform* barrel = nullptr;
        engine::MeshRenderer* hull = nullptr;

        AIStates state() const { return states->myAIState; }
        Vector3 position() const { return body->transform()->position(); }
    };

    // Each call makes its own material, so recolouring one part through its material does not
    // recolour the others.
    static engine::MeshRenderer* Painted(GameObject* go, engine::Color colour) {
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>();
        material->SetColor(colour);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Inactive while it is put together, like a template copy; `setUp` may change fields before it wakes.
    template <class SetUp>
    Tank MakeTank(Vector3 at, Vector3 facing, SetUp&& setUp, engine::Transform* parent = nullptr) {
        Tank t;
        t.root = GameObject::Create("Tank", parent);
        t.root->SetActive(false);
        // Created before the body, so that the body becomes child 1 of the root as in the
        // template.
        GameObject* wayPoints = GameObject::Create("WayPoints", t.root->transform());
        t.body = GameObject::Create("TankBody", t.root->transform());
        t.body->tag = "Enemy";
        t.body->layer = kVehicleLayer;
        t.body->transform()->SetPosition(at);
        t.body->transform()->SetForward(facing);
        auto* box = t.body->AddComponent<engine::BoxCollider>();
        box->center = Vector3(0.f, 1.f, 0.f);
        box->size = Vector3(3.f, 2.f, 4.5f);
        GameObject* hull = GameObject::Create("Hull", t.body->transform());
        t.hull = Painted(hull, engine::Color::green());
        hull->AddComponent<engine::Animator>();
        GameObject* head = GameObject::Create("Head", hull->transform());
        head->transform()->SetLocalPosition(Vector3(0.f, 1.8f, -0.5f));
        head->AddComponent<engine::AudioSource>();
        GameObject* cannon = GameObject::Create("Cannon", head->transform());
        Painted(cannon, engine::Color::green());
        GameObject* pivot = GameObject::Create("BarrelPivot", cannon->transform());
        pivot->AddComponent<engine::Animator>();
        GameObject* barrelMesh = GameObject::Create("Barrel", pivot->transform());
        Painted(barrelMesh, engine::Color::green());
        GameObject* spawn = GameObject::Create("Spawn", head->transform());
        // 3.5 ahead of a head set 0.5 back is 3.0 from the body's centre, while the box ends at
        // 2.25, so a shell starts 0.75 in front of the tank's own collider.
        spawn->transform()->SetLocalPosition(Vector3(0.f, 0.f, 3.5f));
        spawn->AddComponent<engine::AudioSource>();
        // Both markers are children of the root, not of the body, so they stay put while the body
        // drives or turns.
        GameObject* ghost = GameObject::Create("GhostObject", t.root->transform());
        GameObject* ghost2 = GameObject::Create("GhostObject2", t.root->transform());
        t.head = head->transform();
        t.barrel = pivot->transform();

        t.agent = t.body->AddComponent<engine::NavMeshAgent>();
        t.agent->radius = 1.5f;
        t.body->AddComponent<engine::AudioSource>();
        t.states = t.body->AddComponent<game::TankStateController>();
        t.ai = t.body->AddComponent<game::TankAIController>();
        t.idle = t.body->AddComponent<game::TankIdle>();
        t.movement = t.body->AddComponent<game::TankMovement>();
        t.damaged = t.body->AddComponent<game::TankDamaged>();
        t.turret = t.body->AddComponent<game::AttackController>();
        t.ai->audioFX = clips;
        t.damaged->tankRoot = t.root;
        t.turret->head = head;
        t.turret->barrel = t.barrel;
        t.turret->spawnPoint = spawn->transform();
        t.turret->GhostObject = ghost->transform();
        t.turret->GhostObject2 = ghost2->transform();
        t.turret->playerHeightOffset = 1.8f;  // the barrel's height over the floor
        t.turret->inaccuracyZDegree = 0.f;
        t.turret->inaccuracyXYDegree = 0.f;
        // Index 0 lies where the tank starts, so the patrol is near it from the beginning; index 1
        // is 20 away in +x.
        for (Vector3 p : {Vector3(0.f, 0.f, 0.f), Vector3(20.f, 0.f, 0.f)}) {
            GameObject* point = GameObject::Create("WayPoint", wayPoints->transform());
            point->transform()->SetPosition(at + p);
            t.idle->wayPoints.emplace_back(point->transform());
        }
        t.states->player = player->gameObject();
        // Runs after the defaults above, so the test's values win, and before activation, so the
        // components wake up with them.
        setUp(t);
        t.root->SetActive(true);
        return t;
    }

    Tank MakeTank(Vector3 at, Vector3 facing = engine::kVectorForward) {
        return MakeTank(at, facing, [](Tank&) {});
    }

    // Advances the world while it waits, and gives false if the state has not come up within the
    // given seconds.
    bool ReachState(const Tank& t, AIStates state, float seconds) {
        return rt.RunUntil([&] { return t.state() == state; }, seconds);
    }
};

struct TankTest : ::testing::Test, TankWorld {};

}  // namespace tank_test
