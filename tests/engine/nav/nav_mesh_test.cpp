/*
 * Builds navigation meshes and queries them through the static NavMesh calls: nearest point,
 * straight ray and path with corners. Most cases use the walled level that the fixture's
 * constructor puts in the scene and query it without a build call, so the mesh comes from the
 * NavMeshSource blocks. Cases that call Build with their own input replace that mesh, and later
 * queries in the same test see the replacement. The last test uses no level and checks reflected
 * field names through the type registry.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/vector_math.h"
#include "nav_test_level.h"

namespace engine {
namespace {

using NavMeshTest = NavLevelTest;

// Each row is one query. The distance limit counts in three dimensions, so height above the floor
// uses it up just as sideways distance does.
TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinTheDistanceOnly) {
    struct Case {
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 expected;
    };
    // The first two rows share a point 0.8 above the floor: a limit of 1 reaches it, 0.5 does not.
    // From x = 10 the mesh edge at 7.25 is 2.75 away, so a limit of 1 misses and 3 finds it.
    const Case cases[] = {
        {Vector3(-4.f, 0.8f, 2.f), 1.f, true, Vector3(-4.f, 0.f, 2.f)},
        {Vector3(-4.f, 0.8f, 2.f), 0.5f, false, {}},
        // Beyond the floor's edge: the ledge cell and the agent radius come off it, leaving x = 7.25.
        {Vector3(10.f, 0.f, 0.f), 1.f, false, {}},
        {Vector3(10.f, 0.f, 0.f), 3.f, true, Vector3(7.25f, 0.f, 0.f)},
        // On top of the wall nothing is walkable; the floor beside it is too far.
        {Vector3(0.f, 2.f, 0.f), 1.f, false, {}},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.found)
            << c.source.x << "," << c.source.y << "," << c.source.z << " within " << c.maxDistance;
        // The hit is filled in on failure too: its flag repeats the return value, and its position
        // is infinite rather than left at zero, which would look like a real point.
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            // The mesh is made from cells, so the point found may lie a little off the ideal one.
            EXPECT_LT(VectorMath::Distance(hit.position, c.expected), 0.15f);
            // Measured to the point actually found, so the looser tolerance above does not leak
            // into this check.
            EXPECT_NEAR(hit.distance, VectorMath::Distance(c.source, hit.position), 1e-4f);
            EXPECT_EQ(hit.mask, 1);
        } else {
            EXPECT_TRUE(std::isinf(hit.position.x));
        }
    }
    NavMeshHit hit;
    // The source lies right on the floor, so distance cannot be the reason for the miss; a mask of
    // 0 rules out each area.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-4.f, 0.f, 2.f), hit, 1.f, 0)) << "no area in the mask";
}

// Raycast returns true when something blocks the way and false when the end point is reached, so a
// true result here means the walk is cut short.
TEST_F(NavMeshTest, RaycastStopsAtTheWallAndPassesInTheOpen) {
    NavMeshHit hit;
    // The wall blocks are one wide and centred on x = 0, which puts the face at -0.5. Another 0.5
    // for the agent radius ends the ray at -1, 3 from its start at -4, with the normal pointing
    // back at the start.
    EXPECT_TRUE(NavMesh::Raycast(Vector3(-4.f, 0.f, 2.f), Vector3(4.f, 0.f, 2.f), hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -1.f, 0.15f);  // the wall's face less the agent radius
    EXPECT_NEAR(hit.distance, 3.f, 0.15f);
    EXPECT_NEAR(hit.normal.x, -1.f, 0.05f);

    // This line keeps to x = -4, well clear of the wall. The hit from the blocked ray is reused,
    // so the checks also show that its flag is cleared and its distance becomes the full length, 6
    // + 6 = 12.
    EXPECT_FALSE(NavMesh::Raycast(Vector3(-4.f, 0.f, 6.f), Vector3(-4.f, 0.f, -6.f), hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(hit.distance, 12.f, 1e-3f);
}

// Both ends lie at z = 4, where the wall stands between them, so the straight line is closed and
// the route must pass the wall's open end at z = -4.
TEST_F(NavMeshTest, CalculatePathGoesAroundTheWall) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-4.f, 0.f, 4.f), Vector3(4.f, 0.f, 4.f), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.corners();
    // The start, the end and at least one turn on each side of the wall's end. This has to be an
    // ASSERT, since front() and back() on an empty list are undefined.
    ASSERT_GE(corners.size(), 4u);
    EXPECT_LT(VectorMath::Distance(corners.front(), Vector3(-4.f, 0.f, 4.f)), 0.1f);
    EXPECT_LT(VectorMath::Distance(corners.back(), Vector3(4.f, 0.f, 4.f)), 0.1f);
    // Skips the two end points, which lie at z = 4; what remains are the turns, and each must be
    // past the wall's end.
    for (size_t i = 1; i + 1 < corners.size(); ++i) EXPECT_LT(corners[i].z, -4.f);

    // The target is far off the 16-wide floor. The path still holds the earlier corners, so a
    // failed call has to empty it as well as mark it invalid.
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(-4.f, 0.f, 4.f), Vector3(40.f, 0.f, 4.f), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavMeshTest, PathToACutOffIslandIsPartial) {
    NavMeshBuildInput input;
    // The floors cover x from -5 to 5 and from 15 to 25, which leaves a gap of 10 that nothing
    // joins.
    input.walkableBoxes = {Bounds(Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f)),
                           Bounds(Vector3(20.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f))};
    ASSERT_TRUE(NavMesh::Build(input, NavMeshBuildSettings{}));
    NavMeshPath path;
    // A partial path also returns true, so callers must read the status to learn whether the
    // target is reached.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0.f, 0.f, 0.f), Vector3(20.f, 0.f, 0.f), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // The floor ends at 5 and the mesh 0.75 before it, the same margin that turns 8 into 7.25 on
    // the walled level.
    EXPECT_NEAR(path.corners().back().x, 4.25f, 0.1f);  // the near island's eroded edge
}

// A refused build must return false, log a text that points at the bad value, and leave no mesh
// behind, not even an earlier one.
TEST_F(NavMeshTest, BadInputIsRefusedNamingTheField) {
    // A valid floor, so that in the rows using it the one spoiled value is the reason for the
    // refusal.
    auto box = [] { return Bounds(Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f)); };
    struct Case {
        const char* what;
        NavMeshBuildInput input;
        NavMeshBuildSettings settings;
    };
    NavMeshBuildSettings zeroCell;
    zeroCell.cellSize = 0.f;
    NavMeshBuildSettings steep;
    steep.agentSlope = 90.f;
    NavMeshBuildSettings tooFine;
    tooFine.cellSize = 0.001f;
    // A radius of 20 eats up the 10 x 10 floor, whose middle is only 5 from its edges. The
    // settings are valid by themselves; it is the result that is empty.
    NavMeshBuildSettings huge;
    huge.agentRadius = 20.f;
    Bounds negative = box();
    negative.extents.y = -1.f;
    NavMeshBuildInput sunkenSteps{{}, {}, {box()}, {}};
    sunkenSteps.stepHeight = -1.f;
    // The braces fill vertices, indices, walkable boxes and obstacle boxes, in that order. Two
    // indices make no whole triangle, and index 5 points past three vertices; the expected text
    // gives both its place in the list and its value.
    const Case cases[] = {
        {"cellSize", {{}, {}, {box()}, {}}, zeroCell},
        {"agentSlope", {{}, {}, {box()}, {}}, steep},
        {"indices: count 2", {{Vector3(0.f), Vector3(1.f)}, {0, 1}, {}, {}}, {}},
        {"indices[2]: 5", {{Vector3(0.f), Vector3(1.f), Vector3(2.f)}, {0, 1, 5}, {}, {}}, {}},
        {"walkableBoxes[0]", {{}, {}, {negative}, {}}, {}},
        {"obstacleBoxes[0]", {{}, {}, {box()}, {negative}}, {}},
        {"stepHeight", sunkenSteps, {}},
        {"raise cellSize", {{}, {}, {box()}, {}}, tooFine},
        {"nothing walkable", {{}, {}, {box()}, {}}, huge},
        {"no geometry", {}, {}},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so each row has its own capture and a message from an earlier
        // row cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(NavMesh::Build(c.input, c.settings)) << c.what;
        EXPECT_TRUE(log.Contains(c.what)) << c.what;
        EXPECT_FALSE(NavMesh::hasMesh()) << c.what;
    }
}

TEST_F(NavMeshTest, WalkableTrianglesAndObstacleBoxesShapeTheMesh) {
    NavMeshBuildInput input;
    input.vertices = {Vector3(-5.f, 0.f, -5.f), Vector3(-5.f, 0.f, 5.f), Vector3(5.f, 0.f, 5.f),
                      Vector3(5.f, 0.f, -5.f),  Vector3(6.f, 0.f, -5.f), Vector3(6.f, 10.f, -5.f),
                      Vector3(6.f, 0.f, 5.f)};
    // The two floor triangles share the diagonal from vertex 0 to 2 and are wound alike, with the
    // cross product of their edges pointing up. The third lies in the plane x = 6.
    input.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6};  // the floor and a vertical sheet that is no floor
    // Covers x and z from -1 to 1 and y from 0 to 2. With the agent radius added, the nearest
    // floor is about 1.5 from the middle, beyond the limit of 1 used below.
    input.obstacleBoxes = {Bounds(Vector3(0.f, 1.f, 0.f), Vector3(2.f, 2.f, 2.f))};
    ASSERT_TRUE(NavMesh::Build(input, NavMeshBuildSettings{}));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(-3.f, 0.f, 0.f), hit, 0.2f, NavMesh::AllAreas));
    // Neither under nor on top of the obstacle.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0.f, 0.f, 0.f), hit, 1.f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0.f, 2.f, 0.f), hit, 1.f, NavMesh::AllAreas));
}

// Two modes are told apart here: a mesh taken from the scene follows its sources, while one from
// an explicit Build ignores scene changes until BuildFromScene is called.
TEST_F(NavMeshTest, FollowsTheSceneSourcesAndAnExplicitBuildStays) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(-4.f, 0.f, 0.f), hit, 0.2f, NavMesh::AllAreas));

    GameObject* extra = GameObject::Create("Annex");
    extra->transform()->SetPosition(Vector3(20.f, 0.f, 0.f));
    // The block is given relative to its object, so with the object at x = 20 the floor spans 17
    // to 23 with its top at y = 0.
    extra->AddComponent<NavMeshSource>()->blocks.push_back({Vector3(0.f, -0.5f, 0.f), Vector3(6.f, 1.f, 6.f), true});
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(20.f, 0.f, 0.f), hit, 0.2f, NavMesh::AllAreas));
    // No build call or frame comes between this and the query; the next query alone must notice
    // that the source is gone.
    extra->SetActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(20.f, 0.f, 0.f), hit, 0.2f, NavMesh::AllAreas));

    NavMeshBuildInput input;
    input.walkableBoxes = {Bounds(Vector3(50.f, -0.5f, 0.f), Vector3(6.f, 1.f, 6.f))};
    ASSERT_TRUE(NavMesh::Build(input, NavMeshBuildSettings{}));
    // Without the explicit build this would bring the annex back into the mesh. Here the mesh at x
    // = 50 has to stay and the level has to remain absent.
    extra->SetActive(true);
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(50.f, 0.f, 0.f), hit, 0.2f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-4.f, 0.f, 0.f), hit, 0.2f, NavMesh::AllAreas));
    ASSERT_TRUE(NavMesh::BuildFromScene());
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(20.f, 0.f, 0.f), hit, 0.2f, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, ABadBlockIsLeftOutNamingItsSource) {
    GameObject* annex = GameObject::Create("Annex");
    auto* source = annex->AddComponent<NavMeshSource>();
    // The first block is good and the second has a NaN size. A bad block costs only itself: the
    // build succeeds and its neighbour in the same source is still used. The index in the message
    // counts from 0.
    source->blocks = {{Vector3(20.f, -0.5f, 0.f), Vector3(6.f, 1.f, 6.f), true},
                      {Vector3(30.f, -0.5f, 0.f), Vector3(NAN, 1.f, 1.f), true}};
    LogCapture log;
    EXPECT_TRUE(NavMesh::BuildFromScene());
    EXPECT_TRUE(log.Contains("'Annex': blocks[1]"));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(20.f, 0.f, 0.f), hit, 0.2f, NavMesh::AllAreas));
}

// Content refers to these fields by name, so renaming one in code without changing the content
// would break the link between them. A plain TEST is enough, as no object is made.
TEST(NavMeshContent, ComponentsExposeTheFieldsContentSets) {
    // The lookup is given no object, since only the presence of the field matters. An unregistered
    // type gives false here instead of a null dereference.
    auto hasField = [](const char* type, const std::string& field) {
        const TypeInfo* info = TypeRegistry::Find(type);
        void* adjusted = nullptr;
        return info && info->FindField(field, nullptr, adjusted);
    };
    const char* agentFields[] = {
        "speed",      "angularSpeed",      "acceleration",          "stoppingDistance",        "autoBraking",
        "radius",     "height",            "baseOffset",            "obstacleAvoidanceType",   "avoidancePriority",
        "autoRepath", "areaMask",          "updatePosition",        "autoTraverseOffMeshLink", "updateRotation"};
    for (const char* field : agentFields) EXPECT_TRUE(hasField("NavMeshAgent", field)) << field;
    EXPECT_TRUE(hasField("NavMeshSource", "blocks"));
    EXPECT_TRUE(hasField("NavMeshSource", "stepHeight"));
    for (const char* field : {"startTransform", "endTransform", "biDirectional", "activated", "costOverride"})
        EXPECT_TRUE(hasField("OffMeshLink", field)) << field;
}

}  // namespace
}  // namespace engine
