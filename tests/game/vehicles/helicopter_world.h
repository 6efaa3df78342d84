/*
 * Builds in code a small world in which helicopter behaviour can be tested without loading
 * content: a floor, a player and, on request, a fully wired helicopter. The constructor makes the
 * first two and leaves the player out of range; a test then calls MakeHelicopter, usually TakeOff,
 * and moves the player to provoke a state. Helpers advance the runtime until a condition holds and
 * count sounds by clip name. The component pointers are null until MakeHelicopter has run, and the
 * engine owns what they point at, so they must not be used after the helicopter is destroyed.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/world/block_world.h"
#include "game/player/fps_player.h"
#include "game/vehicles/helicopter_animations.h"
#include "game/vehicles/helicopter_attack.h"
#include "game/vehicles/helicopter_bullet.h"
#include "game/vehicles/helicopter_chase.h"
#include "game/vehicles/helicopter_damage.h"
#include "game/vehicles/helicopter_movement.h"
#include "game/vehicles/helicopter_search.h"
#include "game/vehicles/helicopter_secondary_attack.h"
#include "game/vehicles/helicopter_sound_manager.h"
#include "game/vehicles/helicopter_states_controller.h"
#include "game/weapons/bullet_pooling.h"
#include "tests/game/core/core_test_support.h"

namespace helicopter_test {

using engine::GameObject;
using engine::Vector3;
using States = game::HelicopterStatesController::States;

constexpr int kPlayerLayer = 11;
constexpr int kShotLayer = 2;  // pooled shots: the sight and aim rays pass them
constexpr int kVehicleLayer = 29;

// A clip with a name and no sound data. Plays compares names, so two clips made with the same name
// are counted together.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    return clip;
}

// A block floor 200 by 200 with its top at 0, the player standing on it (a capsule tagged "Player", not moved
// by physics) and, once made, a helicopter with all nine components, built like the template: turret point,
// gun and bullet spawn in front, two bomb spawners below, a tilting model and a blue and a grey body material.
struct HelicopterWorld {
    // Declared first, so the runtime exists before the registry and the constructor create objects
    // in it, and is destroyed after the other members.
    engine::Runtime rt;
    game::Locator* registry = game_test::MakeRegistry();
    game::FPSPlayer* player = nullptr;
    GameObject* heli = nullptr;
    game::HelicopterStatesController* states = nullptr;
    game::HelicopterMovement* movement = nullptr;
    game::HelicopterChase* chase = nullptr;
    game::HelicopterAttack* attack = nullptr;
    game::HelicopterSecondaryAttack* bombing = nullptr;
    game::HelicopterSearch* search = nullptr;
    game::HelicopterAnimations* animations = nullptr;
    game::HelicopterDamage* damage = nullptr;
    game::HelicopterSoundManager* sounds = nullptr;
    game::BulletPooling* pool = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    GameObject* model = nullptr;
    engine::Transform* searchParent = nullptr;

    HelicopterWorld() {
        auto* ground = GameObject::Create("Ground")->AddComponent<engine::BlockWorld>();
        // Centre and size: 1 thick around -0.5, so the top face is at 0 and feet placed at y 0
        // stand on it.
        ground->blocks.push_back({Vector3(0.f, -0.5f, 0.f), Vector3(200.f, 1.f, 200.f)});
        // The block list is plain data; it has to be rebuilt after a change before the floor takes
        // effect.
        ground->Rebuild();
        GameObject* body = GameObject::Create("Player");
        body->tag = "Player";
        body->layer = kPlayerLayer;
        auto* capsule = body->AddComponent<engine::CapsuleCollider>();
        capsule->height = 2.f;
        capsule->radius = 0.5f;
        player = body->AddComponent<game::FPSPlayer>();
        player->showHelpText = false;
        // So many that no test kills the player, while small losses such as 5 or 20 are still
        // exact in a float. The maximum is raised too, so the current value does not exceed it.
        player->hitPoints = player->maximumHitPoints = 100000.f;
        // About 212 from the origin, far beyond the chase range of 60, so a new helicopter takes
        // off undisturbed.
        PlacePlayer(Vector3(150.f, 0.f, 150.f));
    }

    // Takes the position of the feet. The capsule is 2 high, so its centre, which is the player's
    // position, lies 1 above: the origin becomes (0, 1, 0).
    void PlacePlayer(Vector3 feet) { player->transform()->SetPosition(feet + Vector3(0.f, 1.f, 0.f)); }
    Vector3 PlayerPosition() const { return player->transform()->position(); }
    // The agent's offset above the surface it flies over; with the floor at 0 this equals the
    // height in the world.
    float Height() const { return agent->baseOffset; }
    // Straight line from the player's centre to the helicopter, height included: at 24.2 up and 10
    // ahead it is about 25, not 10.
    float Distance() const { return engine::VectorMath::Distance(PlayerPosition(), heli->transform()->position()); }

    // The position is set after the parent and is a world position, so callers give world
    // coordinates for children as well.
    static GameObject* Point(const std::string& name, Vector3 at, engine::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(at);
        return go;
    }

    // An inactive pooled shot on the shots' layer: a solid sphere, a box trigger and a body.
    static GameObject* MakeShot(bool bomb) {
        GameObject* go = GameObject::Create(bomb ? "HelicopterBomb" : "HelicopterBullet");
        // Switched off before the components are added, so the shot stays idle until it is
        // launched and counts as free in the pool.
        go->SetActive(false);
        go->layer = kShotLayer;
        go->AddComponent<engine::SphereCollider>()->radius = 0.35f;  // no thinner than a step's flight
        auto* trigger = go->AddComponent<engine::BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = Vector3(0.6f, 0.6f, 2.f);  // reaching ahead of the solid sphere
        // With a length of 2 centred 1 ahead, the trigger runs from 0 to 2 along the flight. The
        // sphere ends at 0.35, so the trigger touches a target 1.65 earlier and the hit is handled
        // before the solid body bounces off.
        trigger->center = Vector3(0.f, 0.f, 1.f);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->useGravity = bomb;
        body->mass = 0.05f;
        auto* shot = go->AddComponent<game::HelicopterBullet>();
        shot->damage = 5;
        // A bomb has no speed of its own and falls by gravity; a bullet has no gravity and flies
        // at 30.
        shot->speed = bomb ? 0.f : 30.f;
        shot->secondsForDestroy = 4.f;
        shot->isBomb = bomb;
        // A radius and damage of 0 leave a bullet with its direct hit, while a bomb hurts within 6
        // for 20.
        shot->radiusForAreaDamage = bomb ? 6.f : 0.f;
        shot->areaDamage = bomb ? 20.f : 0.f;
        return go;
    }

    // An empty object is enough, as the tests look at whether an explosion is active and where it
    // is.
    static GameObject* MakeExplosion() {
        GameObject* go = GameObject::Create("HelicopterExplosion");
        go->SetActive(false);
        return go;
    }

    // With patrol points, or with none (it then hovers where it took off).
    void MakeHelicopter(Vector3 at, const std::vector<Vector3>& patrol = {}, int bullets = 30, int bombs = 6) {
        heli = GameObject::Create("NPC-Helicopter");
        // Stays inactive until the last line of this method, so no component starts before the
        // references and lists it needs are filled in.
        heli->SetActive(false);
        heli->layer = kVehicleLayer;
        heli->transform()->SetPosition(at);
        heli->AddComponent<engine::BoxCollider>()->size = Vector3(3.f, 2.f, 5.f);
        agent = heli->AddComponent<engine::NavMeshAgent>();
        agent->radius = 1.5f;
        agent->acceleration = 40.f;
        // Neither audio source may start by itself, or its sound would mix with those the tests
        // provoke.
        heli->AddComponent<engine::AudioSource>()->playOnAwake = false;
        pool = heli->AddComponent<game::BulletPooling>();
        // The pool is filled by hand and not from templates. With 0 bullets or bombs the list
        // stays empty, which is how tests get a helicopter that has run out.
        for (int i = 0; i < bullets; ++i) pool->bulletList.emplace_back(MakeShot(false));
        for (int i = 0; i < bombs; ++i) pool->bombList.emplace_back(MakeShot(true));
        for (int i = 0; i < 10; ++i) pool->explosionList.emplace_back(MakeExplosion());
        // The counts are kept equal to the list sizes, so the pool's numbers agree with what it
        // holds.
        pool->bulletPoolNumber = bullets;
        pool->bombPoolNumber = bombs;
        pool->explosionPoolNumber = 10;
        states = heli->AddComponent<game::HelicopterStatesController>();
        movement = heli->AddComponent<game::HelicopterMovement>();
        chase = heli->AddComponent<game::HelicopterChase>();
        attack = heli->AddComponent<game::HelicopterAttack>();
        bombing = heli->AddComponent<game::HelicopterSecondaryAttack>();
        search = heli->AddComponent<game::HelicopterSearch>();
        animations = heli->AddComponent<game::HelicopterAnimations>();
        damage = heli->AddComponent<game::HelicopterDamage>();
        sounds = heli->AddComponent<game::HelicopterSoundManager>();

        engine::Transform* t = heli->transform();
        model = Point("Helicopter_anim", at, t);
        auto* skin = Point("Helicopter_obj", at, model->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        // The order matters: damage tests expect blue first and gray second, and one group of
        // cubes for each of the two.
        skin->SetSharedMaterials({Material(engine::Color::blue()), Material(engine::Color::gray())});
        auto* turret = Point("Turret_gun", at, model->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        turret->SetSharedMaterial(Material(engine::Color::black()));
        // The helicopter's box reaches 1 below its centre, so 1.6 down puts the turret, the gun
        // and the bullet spawn clear of its own collider.
        GameObject* turretPoint = Point("TurretPoint", at + Vector3(0.f, -1.6f, 2.f), t);
        GameObject* gun = Point("Gun", at + Vector3(0.f, -1.6f, 2.f), t);
        // A child of the gun, so the spawn turns with it and bullets leave along the pitched
        // barrel.
        GameObject* spawn = Point("BulletSpawn", at + Vector3(0.f, -1.6f, 3.f), gun->transform());
        auto* fx = Point("FX", at, t)->AddComponent<engine::AudioSource>();
        fx->playOnAwake = false;

        for (size_t i = 0; i < patrol.size(); ++i)
            movement->waypointsList.emplace_back(Point("Waypoint" + std::to_string(i), patrol[i])->transform());
        searchParent = Point("SearchingWaypointsParent", Vector3(0.f))->transform();
        // The corners of a square 40 wide. The search uses them as they are, 20 out on each axis;
        // the attack points below use half, 10 out.
        const Vector3 corners[] = {{20, 0, 20}, {-20, 0, 20}, {-20, 0, -20}, {20, 0, -20}};
        for (int i = 0; i < 4; ++i) {
            search->searchingWaypointsList.emplace_back(
                Point("SearchingWaypoint" + std::to_string(i), at + corners[i], searchParent)->transform());
            bombing->eightMovementPoints.emplace_back(
                Point("EightAttackPoint" + std::to_string(i), at + 0.5f * corners[i])->transform());
        }
        search->searchingWaypointsParentTransform = searchParent;
        // The default layers leave out the one the shots are on, so rays do not stop at bullets in
        // flight.
        search->layerMask = engine::Physics::kDefaultRaycastLayers;
        bombing->auxiliarParentTransform = Point("AuxiliarParentObject", Vector3(0.f))->transform();
        // 0.8 to either side, so two bombs of one drop land 1.6 apart; the area damage test
        // depends on that gap.
        bombing->bombInstantiators = {Point("BombInstantiator1", at + Vector3(-0.8f, -1.6f, 0.f), t)->transform(),
                                      Point("BombInstantiator2", at + Vector3(0.8f, -1.6f, 0.f), t)->transform()};
        attack->layerMask = engine::Physics::kDefaultRaycastLayers;
        attack->turretPointTransform = turretPoint->transform();
        attack->turretGunTransform = gun->transform();
        attack->bulletInstantiationTransform = spawn->transform();
        attack->ghostObject = Point("GhostObject", Vector3(0.f))->transform();
        animations->helicopterTransform = model->transform();
        // Called after the model is assigned, so the set-up has the transform to work with and
        // need not look for it by name.
        animations->SetUpHelicopterAnimations();
        damage->helicopterSkinnedRenderer = skin;
        damage->turretSkinnedRenderer = turret;
        sounds->fxAudioSource = fx;
        sounds->shootingSound = Clip("EnemyShot");
        sounds->droppingBombSound = Clip("BombDrop");
        // Both explosion clips have the same name, so a test that must tell a bullet's burst from
        // a bomb's replaces one of them.
        sounds->bulletExplosionSound = Clip("Explosion");
        sounds->helicopterExplosionSound = Clip("Explosion");
        // Everything is wired by now, so the components can wake and start with complete data on
        // the next frame.
        heli->SetActive(true);
    }

    // Makes a new material on every call, so recolouring one never changes another.
    static std::shared_ptr<engine::Material> Material(engine::Color color) {
        auto material = std::make_shared<engine::Material>();
        material->SetColor(color);
        return material;
    }

    // How often the clip was started on a source.
    static int Plays(const std::string& clip) {
        // Counts from the start of the event log, so a test interested in one step takes the
        // number before and after and compares the difference.
        int n = 0;
        for (const auto& e : engine::AudioSystem::Current().events())
            n += e.kind == engine::AudioEvent::Kind::Play && e.clip == clip ? 1 : 0;
        return n;
    }

    static GameObject* Wall(Vector3 center, Vector3 size) {
        auto* wall = GameObject::Create("Wall")->AddComponent<engine::BlockWorld>();
        wall->blocks.push_back({center, size});
        // Needed after the block is added, as for the floor; from then on the wall blocks rays and
        // shots.
        wall->Rebuild();
        return wall->gameObject();
    }

    // Taken off, with the player on the ground 10 in front: the turret attack has begun.
    void Attacking() {
        // The player is moved in after take-off, so the attack starts from cruising height, about
        // 25 away and inside the range of 40.
        MakeHelicopter(Vector3(0.f));
        TakeOff();
        PlacePlayer(Vector3(0.f, 0.f, 10.f));
        // A failed ASSERT leaves this helper but not the test that called it, so the test's own
        // checks still run and fail as well.
        ASSERT_TRUE(ReachState(States::ATTACKING, 1.f));
    }

    bool ReachState(States state, float seconds) {
        // Returns whether the state came up within the time, so callers can assert it with a
        // message of their own.
        return rt.RunUntil([&] { return states->currentState == state; }, seconds);
    }

    // Runs until the take-off is over.
    void TakeOff() {
        // Needs MakeHelicopter first, because movement is null before that. startMoving turns true
        // when the climb is finished.
        ASSERT_TRUE(rt.RunUntil([&] { return movement->startMoving; }, 5.f));
        // One more frame lets the components that wait for the end of the take-off act on it, such
        // as the patrol setting its first destination.
        rt.RunFrames(1);
    }
};

// GoogleTest builds a new fixture for each test, so each starts with its own runtime, floor and
// player and no helicopter. Fixtures that derive from this one add the helicopter in SetUp.
struct HelicopterTest : ::testing::Test, HelicopterWorld {};

}  // namespace helicopter_test
