/*
 * Switches collisions off and on for pairs of colliders and watches a crate that falls onto, or
 * through, a thick floor. Position shows whether the pair really passes, and the recorders on both
 * objects show whether calls were made. The floor is 4 thick, so a crate can be caught while still
 * inside it.
 */
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

class IgnoreTest : public PhysicsTest {
protected:
    // These initialisers run in the order written, after the base fixture is ready; the recorders
    // need the floor and the crate above them.
    GameObject* floor = Box(Vector3(0, 0, 0), Vector3(20, 4, 20));  // top at y = 2
    Rigidbody* crate = Crate(Vector3(0, 6, 0));
    Recorder* crateCalls = crate->gameObject()->AddComponent<Recorder>();
    Recorder* floorCalls = floor->AddComponent<Recorder>();

    Collider* floorCollider() const { return floor->GetComponent<Collider>(); }
    Collider* crateCollider() const { return crate->gameObject()->GetComponent<Collider>(); }
    int contactCalls() const {
        return crateCalls->collisionEnter + crateCalls->collisionStay + crateCalls->collisionExit +
               floorCalls->collisionEnter;
    }
};

TEST_F(IgnoreTest, IgnoredCollidersPassThroughEachOtherWithoutCalls) {
    Physics::IgnoreCollision(crateCollider(), floorCollider());
    // The arguments are swapped on purpose of the check: the pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(floorCollider(), crateCollider()));
    auto* sensor = Box(Vector3(0, -6, 0), Vector3(4, 1, 4), true)->AddComponent<Recorder>();
    Physics::IgnoreCollision(crateCollider(), sensor->GetComponent<Collider>());
    // A second crate 5 to the side, outside the ignored pair, has to land as usual.
    Rigidbody* other = Crate(Vector3(5, 6, 0));
    rt.RunSeconds(2.f);
    // Below the sensor at -6 as well, so the crate has passed both ignored colliders by the time
    // the calls are counted.
    EXPECT_LT(crate->transform()->position().y, -8.f);
    EXPECT_EQ(crateCalls->collisionEnter + crateCalls->collisionStay + crateCalls->collisionExit, 0);
    EXPECT_EQ(sensor->triggerCalls() + crateCalls->triggerCalls(), 0);
    // The floor still holds everything else: its one contact is with the other crate.
    EXPECT_NEAR(other->transform()->position().y, 2.5f, 0.05f);
    EXPECT_EQ(floorCalls->collisionEnter, 1);
    EXPECT_EQ(floorCalls->lastOther, other->gameObject()->GetComponent<Collider>());
}

TEST_F(IgnoreTest, IgnoringAContactGoingOnEndsItSilently) {
    rt.RunSeconds(4.f);
    // The crate must be asleep first: ignoring the floor then has to wake it, or it would hang in
    // the air with nothing under it.
    ASSERT_TRUE(crate->IsSleeping());
    ASSERT_EQ(crateCalls->collisionEnter, 1);
    Physics::IgnoreCollision(floorCollider(), crateCollider());
    rt.RunSeconds(1.f);
    EXPECT_LT(crate->transform()->position().y, 0.f);
    // The contact ends without an exit call, so code that pairs enter with exit must not count on
    // one here.
    EXPECT_EQ(crateCalls->collisionExit, 0);
}

TEST_F(IgnoreTest, NoLongerIgnoredCollidersMeetAgainEvenWhenAlreadyOverlapping) {
    Physics::IgnoreCollision(crateCollider(), floorCollider());
    // The floor spans -2 to 2, so below 1 the crate is well inside it when the pair is switched
    // back on.
    rt.RunUntil([&] { return crate->transform()->position().y < 1.f; }, 2.f);
    ASSERT_EQ(contactCalls(), 0);
    Physics::IgnoreCollision(crateCollider(), floorCollider(), false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(crateCollider(), floorCollider()));
    rt.RunFrames(2);
    // An overlap that already exists counts as a new contact, reported once to each side.
    EXPECT_EQ(crateCalls->collisionEnter, 1);
    EXPECT_EQ(floorCalls->collisionEnter, 1);
}

TEST_F(IgnoreTest, DestroyedCollidersAreForgottenAndEmptyOnesRefused) {
    Rigidbody* second = Crate(Vector3(0, 9, 0));
    Physics::IgnoreCollision(crateCollider(), floorCollider());
    // Two pairs share the floor. Destroying the first crate must not disturb the second, which
    // still falls through.
    Physics::IgnoreCollision(second->gameObject()->GetComponent<Collider>(), floorCollider());
    Object::DestroyImmediate(crate->gameObject());
    rt.RunSeconds(2.f);
    EXPECT_LT(second->transform()->position().y, -5.f);
    LogCapture log;
    // A null collider is refused with a message when setting, while asking about one just answers
    // false.
    Physics::IgnoreCollision(nullptr, floorCollider());
    EXPECT_TRUE(log.Contains("needs two colliders"));
    EXPECT_FALSE(Physics::GetIgnoreCollision(nullptr, floorCollider()));
}

}  // namespace
}  // namespace engine::physics_test
