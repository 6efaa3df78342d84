/*
 * Moves, scales, reparents and destroys objects, then checks through raycasts, resting heights and
 * counted contact calls that the physics world follows. The scenes are built from the fixture's
 * Box and Crate, and time passes through rt. Where a test writes a transform and then raycasts, no
 * frame runs in between, so the query itself has to see the write. The contact tests depend on
 * order: a crate must have landed, or fallen asleep, before the step under test means anything.
 */
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

// A write to an ancestor moves everything below it; queries see it at once, whichever level was written.
TEST_F(PhysicsTest, WritingAnAncestorMovesTheCollidersAndBodiesBelowIt) {
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle", root->transform());
    GameObject* leaf = Box(Vector3(0, 0, 5), Vector3(1.f));
    leaf->transform()->SetParent(middle->transform());
    Rigidbody* body = Crate(Vector3(0, 0, 10));
    // Gravity would pull a dynamic body off the ray during the frame below.
    body->isKinematic = true;
    body->transform()->SetParent(middle->transform());
    rt.RunFrames(1);
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));

    const struct {
        Transform* written;
        Vector3 offset;
    } cases[] = {{root->transform(), Vector3(30, 0, 0)}, {middle->transform(), Vector3(0, 40, 0)},
                 {leaf->transform(), Vector3(0, 0, 0)}};
    // The writes add up: the leaf goes from (0, 0, 5) to (30, 0, 5), then to (30, 40, 5). The body
    // hangs under the same moved parent and stays 5 further along z. The last case writes the leaf
    // its own position, since moving it alone would change that gap.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written->gameObject()->name);
        c.written->SetPosition(c.written->position() + c.offset);
        Vector3 at = leaf->transform()->position();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(at - Vector3(0, 0, 5), Vector3(0, 0, 1), hit));
        EXPECT_EQ(hit.gameObject(), leaf);
        // Starts beyond the box's far side, so the body is the first thing in the way: 5 to its
        // centre, less its half size 0.5, less the 1 already covered, gives 3.5.
        ASSERT_TRUE(Physics::Raycast(at + Vector3(0, 0, 1), Vector3(0, 0, 1), hit));
        EXPECT_EQ(hit.rigidbody, body);
        EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    }
}

// The parent sits at the origin, so its scale both moves and stretches the box: centre 5 * 2 = 10,
// half depth 0.5 * 2 = 1, near side 9. A shape that moved without being rebuilt would be hit at
// 9.5.
TEST_F(PhysicsTest, ScalingAParentRebuildsTheShapeBelowIt) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* box = Box(Vector3(0, 0, 5), Vector3(1.f));
    box->transform()->SetParent(parent->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    parent->transform()->SetLocalScale(Vector3(1, 1, 2));  // the box now spans z 9 .. 11
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 9.f, 1e-3f);
}

// A collider written and then destroyed before any query leaves nothing behind to place.
TEST_F(PhysicsTest, ColliderDestroyedAfterAWriteIsForgotten) {
    GameObject* gone = Box(Vector3(0, 0, 5), Vector3(1.f));
    GameObject* kept = Box(Vector3(0, 0, 8), Vector3(1.f));
    rt.RunFrames(1);
    // If the destroyed box were still there it would be hit first, at 3.5. The kept box's own
    // write must arrive too: 9 - 0.5 = 8.5, where its old place would give 7.5.
    gone->transform()->SetPosition(Vector3(0, 0, 4));
    kept->transform()->SetPosition(Vector3(0, 0, 9));
    Object::DestroyImmediate(gone);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), kept);
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    rt.RunFrames(2);
}

// A crate under a child body follows the body's write-back, and the nested body falls with it.
TEST_F(PhysicsTest, NestedBodiesFallTogether) {
    Box(Vector3(0, 0, 0), Vector3(20, 1, 20));
    Rigidbody* outer = Crate(Vector3(0, 6, 0));
    // Three units to the side, so the crates don't touch and each reaches the floor itself. The
    // floor's top is at 0.5 and a crate's half height is 0.5, hence the resting height of 1.
    Rigidbody* inner = Crate(Vector3(3, 6, 0));
    inner->transform()->SetParent(outer->transform());
    rt.RunSeconds(3.f);
    EXPECT_NEAR(outer->transform()->position().y, 1.f, 0.05f);
    EXPECT_NEAR(inner->transform()->position().y, 1.f, 0.05f);
}

TEST_F(PhysicsTest, ReceiverAddedDuringAContactGetsTheNextCalls) {
    Box(Vector3(0, 0, 0), Vector3(20, 1, 20));
    Rigidbody* crate = Crate(Vector3(0, 1.5f, 0));
    auto* first = crate->gameObject()->AddComponent<Recorder>();
    rt.RunFrames(40);
    ASSERT_EQ(first->collisionEnter, 1);
    // Joins while the crate already rests on the floor, and gets one stay call for each of the
    // five frames. Removing the first recorder must neither stop nor restart that count: 5 + 5 =
    // 10.
    auto* late = crate->gameObject()->AddComponent<Recorder>();
    rt.RunFrames(5);
    EXPECT_EQ(late->collisionStay, 5);
    Object::DestroyImmediate(first);
    rt.RunFrames(5);
    EXPECT_EQ(late->collisionStay, 10);
}

// Asleep, a resting pair makes no calls and does not end; lifted, it ends once.
TEST_F(PhysicsTest, SleepingPairsStayQuietUntilTheyPart) {
    Box(Vector3(0, 0, 0), Vector3(20, 1, 20));
    Rigidbody* crate = Crate(Vector3(0, 1.5f, 0));
    auto* calls = crate->gameObject()->AddComponent<Recorder>();
    rt.RunSeconds(4.f);
    ASSERT_TRUE(crate->IsSleeping());
    int stays = calls->collisionStay;
    rt.RunFrames(20);
    EXPECT_EQ(calls->collisionStay, stays);
    EXPECT_EQ(calls->collisionExit, 0);
    crate->transform()->SetPosition(Vector3(0, 5, 0));
    // Too few frames to fall from y 5 back to the floor, so the enter count still holds just the
    // first landing.
    rt.RunFrames(3);
    EXPECT_EQ(calls->collisionExit, 1);
    EXPECT_EQ(calls->collisionEnter, 1);
}

// Colliders without a body (enemies moved by code) wake only what rests on them.
TEST_F(PhysicsTest, MovingABodilessColliderWakesOnlyTheCratesOnIt) {
    GameObject* platform = Box(Vector3(0, 0, 0), Vector3(4, 1, 4));
    Box(Vector3(20, 0, 0), Vector3(4, 1, 4));
    Rigidbody* onPlatform = Crate(Vector3(0, 1.2f, 0));
    Rigidbody* elsewhere = Crate(Vector3(20, 1.2f, 0));
    rt.RunSeconds(4.f);
    ASSERT_TRUE(onPlatform->IsSleeping());
    ASSERT_TRUE(elsewhere->IsSleeping());
    // The platform's top drops from 0.5 to 0.45 and leaves its crate unsupported. The crate 20
    // units away shows that the write doesn't wake the whole world.
    platform->transform()->SetPosition(Vector3(0, -0.05f, 0));
    rt.RunFrames(1);
    EXPECT_FALSE(onPlatform->IsSleeping());
    EXPECT_TRUE(elsewhere->IsSleeping());
}

}  // namespace
}  // namespace engine::physics_test
