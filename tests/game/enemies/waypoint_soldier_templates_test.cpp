/*
 * Spawns the way-point soldier template in a world that already holds the player and checks it
 * first alive, then killed. The fixture settles the player for half a second; each test then
 * places its own soldier about 28 units away. One test reads the wiring of the living soldier. The
 * other kills it and follows the ragdoll that takes its place through the fall, the removal of the
 * body and the gun left behind. Both end by requiring that content loading counted no errors.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation.h"
#include "engine/content/layer_mask.h"
#include "engine/content/templates.h"
#include "engine/core/time.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/ai.h"
#include "game/enemies/npc_attack.h"
#include "game/enemies/ragdoll_transitions.h"
#include "game/enemies/remove_body.h"
#include "game/weapons/character_damage.h"
#include "tests/game/enemies/joint_pins.h"
#include "tests/game/player/player_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The player template at the origin and way-point soldiers from their template far out of its sight.
class WaypointSoldierTemplate : public player_test::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        SpawnPlayer();
        Settle(0.5f);
    }

    GameObject* Place(Vector3 at) {
        // A ragdoll spawned without this yaw would miss the arm comparison in the death test,
        // which allows only 0.1.
        const engine::Quaternion turned = engine::QuaternionMath::Euler(0.f, 30.f, 0.f);
        return engine::Templates::Instantiate("enemies/WaypointSoldier", at, turned);
    }
};

TEST_F(WaypointSoldierTemplate, ABrainOnACharacterControllerWithItsSevenClipsGunAndHealthOnTheNpcLayer) {
    GameObject* soldier = Place(Vector3(20.f, 0.f, 20.f));
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->layer, engine::LayerMask::NameToLayer("NPCs"));
    EXPECT_TRUE(soldier->CompareTag("Enemy"));
    auto* brain = soldier->GetComponent<game::AI>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->controller.get(), soldier->GetComponent<engine::CharacterController>());
    ASSERT_TRUE(brain->animation);
    for (const char* clip : {"idle", "moveForward", "run", "runNoWeap", "multiShot", "pistolFire", "pistolAim"})
        EXPECT_NE((*brain->animation)[clip], nullptr) << clip;
    EXPECT_TRUE(soldier->GetComponent<game::NPCAttack>());
    auto* health = soldier->GetComponent<game::CharacterDamage>();
    ASSERT_NE(health, nullptr);
    EXPECT_TRUE(health->deadReplacement);
    // The controller needs simulated time to come to rest before its grounded state means
    // anything.
    rt.RunSeconds(1.f);
    EXPECT_TRUE(brain->controller->isGrounded());
    EXPECT_EQ(engine::Content::errorCount(), 0);
}

TEST_F(WaypointSoldierTemplate, ShotDeadItFallsLimpInOnePieceAndLeavesItsGunWhenTheBodyGoes) {
    GameObject* soldier = Place(Vector3(20.f, 0.f, 20.f));
    ASSERT_NE(soldier, nullptr);
    // The Ref turns false once the soldier is destroyed, which the raw pointer cannot show.
    engine::Ref<GameObject> alive(soldier);
    rt.RunSeconds(1.f);
    // Position and arm rotation are copied before the damage, because the soldier is replaced and
    // may not be read afterwards.
    const Vector3 at = soldier->transform()->position();
    const engine::Quaternion arm = soldier->transform()->Find("Bones/Right Arm")->rotation();
    soldier->GetComponent<game::CharacterDamage>()->ApplyDamage(1000.f, engine::kVectorForward, Vector3(0.f));
    // No frame runs between the damage and this search, so ApplyDamage itself has to create the
    // replacement.
    GameObject* body = GameObject::Find("WaypointSoldierRagdoll(Clone)");
    ASSERT_NE(body, nullptr);
    EXPECT_LT(engine::VectorMath::Distance(body->transform()->position(), at), 1e-4f);
    EXPECT_LT(engine::QuaternionMath::Angle(body->transform()->Find("Bones/Right Arm")->rotation(), arm), 0.1f)
        << "it falls from the pose it died in";
    // The pins are taken before a frame runs, while the body still holds the pose compared above.
    const enemies_test::JointPins pins(body->GetComponentsInChildren<engine::CharacterJoint>());
    ASSERT_FALSE(body->GetComponentsInChildren<engine::CharacterJoint>().empty());
    rt.RunFrames(1);
    EXPECT_FALSE(alive);
    for (const engine::Rigidbody* bone : body->GetComponentsInChildren<engine::Rigidbody>())
        EXPECT_FALSE(bone->isKinematic) << bone->gameObject()->name;

    engine::Ref<GameObject> corpse(body);
    engine::Ref<GameObject> gun(body->transform()->Find("Gun Pickup")->gameObject());
    float widest = 0.f;
    // The condition can never hold: widest starts at 0 and only grows. RunUntil therefore runs its
    // full 3 s and serves to sample the widest gap along the way.
    rt.RunUntil([&] { return (widest = std::max(widest, pins.WidestGap())) < 0.f; }, 3.f);
    EXPECT_LT(widest, 0.05f) << "the joints hold";
    EXPECT_LT(body->transform()->Find("Bones/Torso")->position().y, 0.6f) << "it lies on the ground";
    const Vector3 gunAt = gun->transform()->position();
    ASSERT_TRUE(rt.RunUntil([&] { return !corpse; }, 13.f));
    ASSERT_TRUE(gun);
    // The gun began as a child of the ragdoll, so it has to be detached before the body is
    // destroyed or it would go with it.
    EXPECT_EQ(gun->transform()->parent(), nullptr);
    EXPECT_LT(engine::VectorMath::Distance(gun->transform()->position(), gunAt), 1e-4f);
    EXPECT_EQ(engine::Content::errorCount(), 0);
}

}  // namespace
