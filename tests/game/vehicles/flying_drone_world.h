#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/block_world.h"
#include "game/level/cube_pickup.h"
#include "game/level/cube_pickup_manager.h"
#include "game/vehicles/flying_movement_controller.h"
#include "game/vehicles/flying_object_attack.h"
#include "game/vehicles/flying_object_damaged.h"
#include "game/vehicles/flying_object_states_controller.h"
#include "game/weapons/bullet_pooling.h"
#include "tests/game/core/core_test_support.h"

namespace flying_test {

using engine::GameObject;
using engine::Vector3;
using State = game::FlyingObjectStatesController::ControllerStates;
using Avoiding = game::FlyingMovementController::AvoidingState;

constexpr int kPlayerLayer = 11;
constexpr int kVehicleLayer = 29;
constexpr int kBullets = 12;
constexpr float kCruise = 6.f;  // the drone's height above the ground after its take-off

// A drone built the way its template builds it, values and all, over an open block floor 200 by 200 with its
// top at 0, and a player: a capsule tagged "Player" on the player's layer. The drone starts on the ground at the
// origin facing +z; its four patrol waypoints form a square of 30 at cruising height ahead of it.
struct DroneWorld {
    engine::Runtime rt;
    game::Locator* registry = game_test::MakeRegistry();
    GameObject* player = nullptr;
    GameObject* drone = nullptr;
    game::FlyingMovementController* movement = nullptr;
    game::FlyingObjectAttack* attack = nullptr;
    game::FlyingObjectStatesController* states = nullptr;
    game::FlyingObjectDamaged* damaged = nullptr;
    game::BulletPooling* pool = nullptr;
    engine::MeshRenderer* body = nullptr;
    std::vector<GameObject*> bullets;

    using Preparation = std::function<void(DroneWorld&)>;

    // prepare changes the drone before its first frame, as a level's overrides change a template's copy.
    explicit DroneWorld(const Preparation& prepare = {}) {
        auto* ground = GameObject::Create("Ground")->AddComponent<engine::BlockWorld>();
        ground->blocks.push_back({Vector3(0.f, -0.5f, 0.f), Vector3(200.f, 1.f, 200.f)});
        ground->Rebuild();
        player = GameObject::Create("Player");
        player->tag = "Player";
        player->layer = kPlayerLayer;
        auto* capsule = player->AddComponent<engine::CapsuleCollider>();
        capsule->height = 2.f;
        capsule->radius = 0.5f;
        PlacePlayer(Vector3(0.f, 0.f, -80.f));
        MakeDrone(prepare);
    }

    void PlacePlayer(Vector3 feet) { player->transform()->SetPosition(feet + Vector3(0.f, 1.f, 0.f)); }
    Vector3 Position() const { return drone->transform()->position(); }

    static GameObject* Point(const std::string& name, Vector3 at, engine::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        return go;
    }

    static GameObject* Wall(Vector3 center, Vector3 size) {
        auto* wall = GameObject::Create("Wall")->AddComponent<engine::BlockWorld>();
        wall->blocks.push_back({center, size});
        wall->Rebuild();
        return wall->gameObject();
    }

    void MakeDrone(const Preparation& prepare) {
        drone = GameObject::Create("Drone");
        drone->SetActive(false);
        drone->layer = kVehicleLayer;
        drone->AddComponent<engine::BoxCollider>()->size = Vector3(1.5f, 0.6f, 1.5f);
        GameObject* model = Point("Model", Vector3(0.f), drone->transform());
        model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
        body = model->GetComponent<engine::MeshRenderer>();
        body->sharedMaterial()->SetColor(engine::Color(0.3f, 0.3f, 0.35f, 1.f));
        GameObject* gun = Point("Gun", Vector3(0.f, -0.5f, 0.6f), drone->transform());
        GameObject* spawn = Point("Spawn", Vector3(0.f, 0.f, 0.5f), gun->transform());
        GameObject* detection = Point("Detection", Vector3(0.f, 0.f, -0.7f), drone->transform());

        pool = drone->AddComponent<game::BulletPooling>();
        movement = drone->AddComponent<game::FlyingMovementController>();
        movement->takeOffSpeed = 4.f;
        movement->takeOffDistanceLimit = kCruise;
        movement->landingSpeed = 3.f;
        movement->movementSpeed = 5.f;
        movement->rotationSpeed = 3.f;
        for (Vector3 at : {Vector3(0.f, kCruise, 30.f), Vector3(30.f, kCruise, 30.f), Vector3(30.f, kCruise, 0.f),
                           Vector3(0.f, kCruise, 0.f)})
            movement->waypointsList.emplace_back(Point("Waypoint", at));
        for (Vector3 at : {Vector3(15.f, 0.f, 15.f), Vector3(-15.f, 0.f, 15.f), Vector3(-15.f, 0.f, -15.f)})
            movement->searchingWaypointsList.emplace_back(Point("SearchPoint", at, drone->transform()));
        movement->searchingWaypointsParent = Point("SearchingWaypointsParent", Vector3(0.f))->transform();
        movement->pointToStartDetection = detection->transform();
        movement->rangeToDetect = 5.f;
        movement->obstaclesLayerMask = 1;
        movement->playerTransform = player->transform();
        movement->followObject = Point("Follow", Vector3(0.f))->transform();
        movement->minorXValueForShoot = 0.2f;
        movement->maximumXValueForShoot = 0.3f;

        attack = drone->AddComponent<game::FlyingObjectAttack>();
        attack->listenerRange = 40.f;
        attack->attackRange = 20.f;
        attack->rangeToSearch = 3.f;
        attack->turrenGunTransform = gun->transform();
        attack->bulletInstantiationTransform = spawn->transform();
        attack->heightOffset = 0.f;
        attack->layerMask = ~(1 << kVehicleLayer);
        attack->minmumTurretRotation = -10.f;
        attack->maximumTurretRotation = 60.f;
        attack->numberOfBulletsPerFire = 3;
        attack->fireRate = 1.f;
        attack->bulletRate = 0.2f;
        attack->inaccuracyDegree = 2.f;
        attack->ghostObject = Point("Ghost", Vector3(0.f))->transform();
        attack->numberOfBulletsPerFireForEight = 2;
        attack->fireRateForEight = 0.5f;
        attack->bulletRateForEight = 0.1f;
        attack->turretAngles = 30.f;
        attack->bulletPooling = pool;

        states = drone->AddComponent<game::FlyingObjectStatesController>();
        states->numberOfCubes = 2;
        states->secondsToWaitForChase = 2.f;
        states->secondsToWaitForSearching = 3.f;
        states->secondsToStopSearching = 5.f;
        states->secondsToChangeAttack = 6.f;

        damaged = drone->AddComponent<game::FlyingObjectDamaged>();
        damaged->health = 100.f;
        damaged->damageValue = 1;
        damaged->vehicleRenderers.emplace_back(body);
        if (prepare) prepare(*this);
        drone->SetActive(true);
        rt.RunFrames(1);
        FillPool();
    }

    // Plain objects in the pool: the tests count and place them, they do not fly.
    void FillPool() {
        for (int i = 0; i < kBullets; ++i) {
            GameObject* bullet = GameObject::Create("Bullet");
            bullet->SetActive(false);
            bullets.push_back(bullet);
            pool->bulletList.emplace_back(bullet);
        }
        pool->bulletPoolNumber = kBullets;
    }

    int BulletsOut() const {
        int out = 0;
        for (GameObject* b : bullets) out += b->activeSelf();
        return out;
    }

    void PutBulletsAway() {
        for (GameObject* b : bullets) b->SetActive(false);
    }

    // Runs the take-off to its end and one frame of flight: the drone at cruising height, its states running.
    bool TakeOff() {
        if (!rt.RunUntil([&] { return states->startStates; }, 10.f)) return false;
        rt.RunFrames(1);
        return true;
    }

    // The drone held still at a point in the air, its states running and its flight stopped, so a test
    // moves only the player.
    void Hover(Vector3 at) {
        ASSERT_TRUE(TakeOff());
        movement->SetEnabled(false);
        drone->transform()->SetPosition(at);
        drone->transform()->SetRotation(engine::QuaternionMath::Identity());
    }

    // Hovering at cruising height over the origin with the player 15 ahead in plain view: one frame attacks.
    void Attack() {
        Hover(Vector3(0.f, kCruise, 0.f));
        PlacePlayer(Vector3(0.f, 0.f, 15.f));
        rt.RunFrames(1);
        ASSERT_EQ(states->controllerStates, State::ATTACK);
    }
};

struct DroneTest : ::testing::Test, DroneWorld {};

}  // namespace flying_test
