/*
 * Tests the questions that can be put to the physics world: rays, lines, shape casts, overlap and
 * check calls, and mouse picking. The tests place boxes at known distances and compare the hit's
 * object, distance, point and normal with values worked out from the geometry. Two rules run
 * through them: a cast leaves out what it starts inside, and layer masks and trigger options
 * narrow what is found. Queries may follow a change of position without a frame in between.
 */
#include <algorithm>

#include "engine/physics/mouse_picker.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

using Trigger = QueryTriggerInteraction;

TEST_F(PhysicsTest, RayStartingInsideAColliderMissesItAndHitsTheNextOne) {
    GameObject* inner = Box(Vector3(0, 0, 0), Vector3(2.f));
    GameObject* outer = Box(Vector3(0, 0, 5), Vector3(2.f));
    RaycastHit hit;
    // The ray starts in the middle of inner, which spans z = -1 to 1, and must pass out through it
    // without a hit. The near face of outer is at 5 - 1 = 4.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), outer);
    EXPECT_NEAR(hit.distance, 4.f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    // The line leaves inner at z = 1 and ends at 3.5, short of outer's face at 4.
    EXPECT_FALSE(Physics::Linecast(Vector3(0, 0, 0.5f), Vector3(0, 0, 3.5f)));
    // From outside the first box is the nearest hit.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -5), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), inner);
    auto all = Physics::RaycastAll(Vector3(0, 0, -5), Vector3(0, 0, 1));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject(), inner);
    EXPECT_EQ(all[1].gameObject(), outer);
}

TEST_F(PhysicsTest, RayStartingInsideABlockOfTheBlockWorldMissesIt) {
    BlockFloor(8, 8);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.2f, 0, 0.1f), Vector3(0, -1, 0), 10.f));
    // The ray runs from x = 0.2 to 2.7 through the neighbouring blocks at 1 and 2 and stays short
    // of the floor's edge at 3.5. A miss means that the faces where blocks adjoin don't count as
    // surfaces.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.2f, 0, 0.1f), Vector3(1, 0, 0), 2.5f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.2f, 3, 0.1f), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
}

TEST_F(PhysicsTest, HitNamesTheColliderObjectAndItsBody) {
    Rigidbody* body = Crate(Vector3(0, 0, 10));
    body->useGravity = false;
    // With the body's own box off, the ray can meet just the child's sphere. The hit then names
    // the child as the object and the parent's Rigidbody as the body.
    body->gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* part = GameObject::Create("Part", body->transform());
    part->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), part);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsTest, SphereCastLeavesOutCollidersOverlappingItsStart) {
    Box(Vector3(0, 0, 0), Vector3(2.f));
    GameObject* far = Box(Vector3(0, 0, 6), Vector3(2.f));
    RaycastHit hit;
    // The sphere starts inside the first box. It touches the far box's face at z = 5 when its
    // center is at 4.5, so it has travelled 4.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 0.5f), 0.5f, Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), far);
    EXPECT_NEAR(hit.distance, 4.f, 0.02f);
    EXPECT_NEAR(hit.point.z, 5.f, 0.02f);
    // Started outside both boxes, the same kind of cast reports both, nearest first.
    auto all = Physics::SphereCastAll(Vector3(0, 0, -5), 0.5f, Vector3(0, 0, 1));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_LT(all[0].distance, all[1].distance);
    EXPECT_TRUE(Physics::BoxCast(Vector3(0, 0, 0.5f), Vector3(0.4f), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), far);
    EXPECT_TRUE(Physics::CapsuleCast(Vector3(0, -0.5f, 0.5f), Vector3(0, 0.5f, 0.5f), 0.3f, Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), far);
}

// A floor and a wall in one block world; a probe pressed into the wall still lands on the floor, whether the
// world is one mesh or split into chunks whose triangles are numbered alike.
TEST_F(PhysicsTest, ShapeCastLeavesOutOnlyTheTrianglesOfABlockWorldItStartsIn) {
    BlockWorldCollider* world = BlockFloor(8, 8);
    world->blocks.push_back({Vector3(1.5f, 1.5f, 0.f), Vector3(1.f, 2.f, 4.f)});  // wall face at x = 1, on the floor
    for (float chunk : {64.f, 1.f}) {
        SCOPED_TRACE(chunk);
        // 64 is wider than the whole level and so keeps it in one chunk; 1 splits it into many.
        world->chunkSize = chunk;
        world->Rebuild();
        // No frame runs in this test, so the rebuilt world is synced by hand before the casts.
        Physics::SyncTransforms();
        RaycastHit hit;
        Vector3 bottom(0.52f, 1.6f, 0.f), top(0.52f, 2.4f, 0.f);  // radius 0.5: 0.02 into the wall
        // The lower cap's lowest point is at 1.6 - 0.5 = 1.1, which leaves 0.6 down to the floor
        // at 0.5. Leaving out the whole collider because of the wall overlap would lose this floor
        // hit.
        ASSERT_TRUE(Physics::CapsuleCast(bottom, top, 0.5f, Vector3(0, -1, 0), hit, 5.f));
        EXPECT_EQ(hit.collider, world);
        EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
        EXPECT_NEAR(hit.distance, 0.6f, 0.02f);
        ASSERT_TRUE(Physics::SphereCast(Vector3(0.6f, 1.5f, 0.f), 0.45f, Vector3(0, -1, 0), hit, 5.f));
        EXPECT_NEAR(hit.point.y, 0.5f, 0.02f);
        // Moving away from the wall's face it starts in, the cast meets nothing.
        EXPECT_FALSE(Physics::SphereCast(Vector3(0.6f, 1.5f, 0.f), 0.45f, Vector3(-1, 0, 0), hit, 3.f));
    }
}

TEST_F(PhysicsTest, OverlapSphereKeepsToTheMaskAndTheTriggerOption) {
    GameObject* plain = Box(Vector3(1, 0, 0), Vector3(1.f), false, 8);
    GameObject* sensor = Box(Vector3(-1, 0, 0), Vector3(1.f), true, 8);
    Box(Vector3(0, 1, 0), Vector3(1.f), false, 9);
    Box(Vector3(10, 0, 0), Vector3(1.f), false, 8);  // out of reach
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<GameObject*> out;
        for (Collider* c : found) out.push_back(c->gameObject());
        // Sorted by pointer, so the comparison doesn't depend on the order in which colliders are
        // found.
        std::sort(out.begin(), out.end());
        return out;
    };
    std::vector<GameObject*> both{plain, sensor};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0), 1.f, 1 << 8)), both);
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0), 1.f, 1 << 8, Trigger::Ignore)),
              std::vector<GameObject*>{plain});
    // Without a mask the box on layer 9 counts too, which makes three with the plain box and the
    // sensor.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0), 1.f).size(), 3u);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0), 1.f, 1 << 4).empty());
    // Changes the default for queries that name no trigger option: the call that found two
    // colliders above now finds just the plain box.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0), 1.f, 1 << 8).size(), 1u);
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0, 1, 0), 0.2f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 5, 0), 0.2f));
    // The capsule's lower end reaches down to 1.2 - 0.2 = 1, inside the box whose top is at 1.5.
    EXPECT_TRUE(Physics::CheckCapsule(Vector3(0, 5, 0), Vector3(0, 1.2f, 0), 0.2f));
    EXPECT_EQ(Physics::OverlapBox(Vector3(1, 0, 0), Vector3(0.1f)).size(), 1u);
}

TEST_F(PhysicsTest, RaysSkipTriggersOnlyWhenAsked) {
    Box(Vector3(0, 0, 2), Vector3(1.f), true);
    GameObject* wall = Box(Vector3(0, 0, 5), Vector3(1.f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_TRUE(hit.collider->isTrigger);
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, Physics::kInfinity,
                                 Physics::kDefaultRaycastLayers, Trigger::Ignore));
    EXPECT_EQ(hit.gameObject(), wall);
    // The range of 1 ends before the trigger's near face at 1.5.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 1.f));
    // A zero direction gives no hit rather than an error.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0), 10.f));
}

TEST_F(PhysicsTest, MovedStaticIsSeenByTheNextQuery) {
    GameObject* box = Box(Vector3(0, 0, 5), Vector3(1.f));
    rt.RunFrames(2);
    box->transform()->SetPosition(Vector3(20, 0, 5));
    // No frame has run since the move, so the query itself must take in the new position.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
    EXPECT_TRUE(Physics::Raycast(Vector3(20, 0, 0), Vector3(0, 0, 1)));
    box->GetComponent<BoxCollider>()->size = Vector3(1, 1, 4);
    rt.RunFrames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(20, 0, 0), Vector3(0, 0, 1), hit));
    // The box is now 4 deep around z = 5, so its near face is at 3.
    EXPECT_NEAR(hit.distance, 3.f, 1e-3f);
}

class Pressable : public Behaviour {
public:
    int presses = 0;
    void OnMouseDown() override { ++presses; }
};

TEST_F(PhysicsTest, PickerPressesTheFirstEnabledColliderAlongTheRay) {
    GameObject* nearBox = Box(Vector3(0, 0, 3), Vector3(1.f));
    GameObject* farBox = Box(Vector3(0, 0, 6), Vector3(1.f));
    auto* nearPress = nearBox->AddComponent<Pressable>();
    auto* farPress = farBox->AddComponent<Pressable>();
    MousePicker picker;
    Ray ray(Vector3(0), Vector3(0, 0, 1));
    // Pointing at a collider without a press returns null.
    EXPECT_EQ(picker.Update(ray, false), nullptr);
    EXPECT_EQ(picker.Update(ray, true), nearBox->GetComponent<Collider>());
    nearBox->GetComponent<BoxCollider>()->SetEnabled(false);
    // A second true with no false in between still counts as a new press, and it goes through the
    // disabled box to the one behind.
    EXPECT_EQ(picker.Update(ray, true), farBox->GetComponent<Collider>());
    EXPECT_EQ(nearPress->presses, 1);
    EXPECT_EQ(farPress->presses, 1);
    EXPECT_EQ(Physics::PickCollider(Ray(Vector3(5, 0, 0), Vector3(0, 0, 1))), nullptr);
}

}  // namespace
}  // namespace engine::physics_test
