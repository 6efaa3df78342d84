/*
 * Loads the installed content and checks that the tank template has the layout, references and
 * sounds its components rely on. Each test places a tank under the enemy manager and runs frames,
 * so that its components can find the player, the cube manager and one another. The last test
 * plays a fight through: a shell hurts the player, repeated hits kill the tank, and its cubes are
 * counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/layer_mask.h"
#include "engine/content/templates.h"
#include "engine/math/quaternion_math.h"
#include "engine/render/particle_emitter.h"
#include "game/core/get_velocity.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/enemy_manager.h"
#include "game/level/cube_pickup.h"
#include "game/vehicles/get_tank_references.h"
#include "tests/game/vehicles/tank_world.h"

namespace {

using namespace tank_test;

struct TankTemplate : TankTest {
    game::EnemyManager* manager = nullptr;
    game::CubePickupManager* cubes = nullptr;

    // Content goes in first because the templates are instantiated from it. A failed ASSERT here
    // makes googletest skip the test body, so the tests can count on the content being installed.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        manager = GameObject::Create("EnemyManager")->AddComponent<game::EnemyManager>();
        cubes = engine::Templates::Instantiate("CubePickupManager")->GetComponent<game::CubePickupManager>();
        cubes->gameObject()->name = "CubePickupManager";
    }

    // The enemy manager is the parent, so its number of children drops to zero once the only tank
    // is removed.
    GameObject* Place(Vector3 at) {
        return engine::Templates::Instantiate("vehicles/Tank", at, engine::QuaternionMath::Identity(),
                                              manager->transform());
    }

    // The controllers sit on child 1, so they are fetched through here, while GetTankReferences
    // and GetVelocity are fetched from the root that Place returns.
    static GameObject* Body(GameObject* root) { return root->transform()->GetChild(1)->gameObject(); }
};

TEST_F(TankTemplate, TheTankIsLaidOutTheWayItsComponentsLookThingsUp) {
    GameObject* root = Place(Vector3(0.f));
    ASSERT_NE(root, nullptr);
    rt.RunFrames(1);
    GameObject* body = Body(root);
    EXPECT_EQ(body->layer, engine::LayerMask::NameToLayer("Vehicles"));
    EXPECT_TRUE(body->CompareTag("Enemy"));
    auto* ai = body->GetComponent<game::TankAIController>();
    auto* turret = body->GetComponent<game::AttackController>();
    auto* damaged = body->GetComponent<game::TankDamaged>();
    ASSERT_TRUE(ai && turret && damaged && body->GetComponent<game::TankIdle>() &&
                body->GetComponent<game::TankMovement>() && body->GetComponent<engine::NavMeshAgent>());
    EXPECT_TRUE(body->GetComponent<engine::NavMeshAgent>()->isOnNavMesh());
    // Hull first; head -> cannon -> barrel pivot -> barrel, the spawn point at the muzzle.
    EXPECT_EQ(ai->meshRenderer.get(), body->transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(damaged->tankRenderer, ai->meshRenderer);
    EXPECT_TRUE(damaged->cannonRenderer && damaged->barrelRenderer);
    EXPECT_NE(damaged->cannonRenderer, damaged->barrelRenderer);
    EXPECT_EQ(damaged->tankRoot.get(), root);
    EXPECT_TRUE(turret->spawnPoint->IsChildOf(turret->head->transform()));
    EXPECT_TRUE(turret->barrel->IsChildOf(turret->head->transform()));
    EXPECT_TRUE(turret->proyectile);
    EXPECT_TRUE(turret->GhostObject && turret->GhostObject2);
    EXPECT_FALSE(turret->GhostObject->IsChildOf(body->transform())) << "the markers stay where they are put";
    EXPECT_EQ(body->GetComponent<game::TankIdle>()->wayPoints.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NE(ai->Clip(i), nullptr) << i;
    // The trigger is read back with no frame in between, before an animator update could use it
    // up.
    for (engine::Animator* animator : {turret->barrelAnim.get(), turret->tankAnim.get()}) {
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->runtimeAnimatorController, nullptr);
        animator->SetTrigger("Fire");
        EXPECT_TRUE(animator->GetBool("Fire"));
    }
    // The player is still 150 away, beyond the firing range, so no shot has switched these effects
    // on.
    EXPECT_FALSE(turret->fireParticle->activeSelf());
    EXPECT_FALSE(turret->dustParticle->activeSelf());
    EXPECT_EQ(turret->turretSound->clip, ai->Clip(game::TankAIController::kTurretClip));
    EXPECT_EQ(turret->shootSound->clip, ai->Clip(game::TankAIController::kShotClip));
    EXPECT_EQ(engine::Content::errorCount(), 0);
}

TEST_F(TankTemplate, ThePlacedTankWiresThePlayerAndTheCubeManagerOfItsLevel) {
    GameObject* root = Place(Vector3(0.f));
    rt.RunFrames(1);
    GameObject* body = Body(root);
    EXPECT_EQ(body->GetComponent<game::TankStateController>()->player.get(), player->gameObject());
    EXPECT_EQ(body->GetComponent<game::TankAIController>()->CubeManager.get(), cubes);
    EXPECT_EQ(root->GetComponent<game::GetTankReferences>()->_tsc.get(), body->GetComponent<game::TankStateController>());
}

// With two objects tagged "Player", the second is the one fought; with one, that one.
TEST_F(TankTemplate, TheSecondOfThePlayerTaggedObjectsIsTheTarget) {
    GameObject* other = GameObject::Create("Player Root");
    other->tag = "Player";
    auto* body = other->AddComponent<engine::Rigidbody>();
    // z = -150 is past the floor's edge at -100, so with gravity on the body would fall.
    body->useGravity = false;
    other->transform()->SetPosition(Vector3(0.f, 0.f, -150.f));
    GameObject* root = Place(Vector3(0.f));
    rt.RunFrames(1);
    const auto tagged = GameObject::FindGameObjectsWithTag("Player");
    ASSERT_EQ(tagged.size(), 2u);
    // The order is taken from the tag search itself, so the test does not assume which of the two
    // objects comes second.
    EXPECT_EQ(Body(root)->GetComponent<game::TankStateController>()->player.get(), tagged[1]);
    EXPECT_EQ(root->GetComponent<game::GetVelocity>()->player.get(), tagged[1]->GetComponent<engine::Rigidbody>());
}

TEST_F(TankTemplate, AShellFromTheTemplateHurtsThePlayerAndTheTankDiesToTheWeaponsIntoCubes) {
    player->hitPoints = player->maximumHitPoints = 1000.f;
    // The identity rotation faces +z, so the player, 8 ahead, is within firing range and in front
    // of the barrel.
    GameObject* root = Place(Vector3(0.f, 0.f, -8.f));
    PlacePlayer(Vector3(0.f));
    ASSERT_TRUE(rt.RunUntil([&] { return player->hitPoints < 1000.f; }, 30.f)) << "a shell found the player";
    // The loop below uses the same call by name as a weapon does, and it ends only because each
    // hit lowers the health.
    auto* damaged = Body(root)->GetComponent<game::TankDamaged>();
    while (damaged->GetHealth() > 0.f) engine::TypeRegistry::Call(*damaged, "ApplyDamage", engine::Value(40.f));
    // One second leaves room for the delay between death and the removal of the root.
    ASSERT_TRUE(rt.RunUntil([&] { return manager->Children() == 0; }, 1.f));
    int active = 0;
    for (auto* cube : engine::Object::FindObjectsOfType<game::CubePickup>()) active += cube->gameObject()->activeSelf();
    // This test sets no deathCubes, so the 30 is the template's own number.
    EXPECT_EQ(active, 30);
}

}  // namespace
