/*
 * Checks that navigation over a level of blocks can climb one-block steps but does not treat an
 * obstacle block as ground. Two tests fill a BlockWorld and call Rebuild before they use the mesh,
 * while the step height test fills a NavMeshSource itself so that it can vary the climb limit. The
 * staircase layout is shared by the climbing tests, and its end points are kBottom and kTop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/world/block_world.h"

namespace engine {
namespace {

// A 16 x 8 floor with a staircase of unit blocks along +x: steps one, two and three blocks high, then a
// platform three blocks up.
std::vector<Vector3> StaircaseBlocks() {
    std::vector<Vector3> centers;
    for (int x = -8; x < 8; ++x)
        for (int z = -4; z < 4; ++z) {
            // The centre at -0.5 puts the top of the floor block at y = 0, level with kBottom.
            centers.emplace_back(x + 0.5f, -0.5f, z + 0.5f);
            // Columns up to x = -1 get 0 blocks, x = 0 gets 1, x = 1 gets 2, and from x = 2 on the
            // height stays at 3, which is the y of kTop.
            const int height = std::clamp(x + 1, 0, 3);
            for (int y = 0; y < height; ++y) centers.emplace_back(x + 0.5f, y + 0.5f, z + 0.5f);
        }
    return centers;
}

const Vector3 kBottom(-6.f, 0.f, 0.f);
const Vector3 kTop(6.f, 3.f, 0.f);

TEST(NavBlockLevel, AnAgentWalksUpAStaircaseOfOneBlockSteps) {
    Runtime rt;
    auto* world = GameObject::Create("Level")->AddComponent<BlockWorld>();
    for (const Vector3& c : StaircaseBlocks()) world->blocks.push_back({c, Vector3(1.f)});
    world->Rebuild();
    auto* agent = GameObject::Create("Climber")->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->Warp(kBottom));
    ASSERT_TRUE(agent->SetDestination(kTop));
    rt.RunFrames(1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);

    float highest = 0.f;
    const bool arrived = rt.RunUntil(
        [&] {
            const float y = agent->transform()->position().y;
            // Comparing with the highest point so far, and not with the last frame, also catches a
            // slow slide down. The 0.15 allows for small dips in the surface height.
            EXPECT_GE(y, highest - 0.15f) << "walks up, never down";
            highest = std::max(highest, y);
            return agent->remainingDistance() == 0.f;
        },
        15.f);
    ASSERT_TRUE(arrived);
    EXPECT_LT(VectorMath::Distance(agent->transform()->position(), kTop), 0.15f);
    // Walking back down works the same way.
    ASSERT_TRUE(agent->SetDestination(kBottom));
    EXPECT_TRUE(rt.RunUntil([&] { return agent->remainingDistance() == 0.f; }, 15.f));
}

TEST(NavBlockLevel, TheClimbComesFromTheStepHeightOfTheSource) {
    struct Case {
        float stepHeight;
        NavMeshPathStatus status;
    };
    // The default agentClimb (0.4) is less than a block: without the step height the platform is cut off.
    const Case cases[] = {{0.f, NavMeshPathStatus::PathPartial},
                          {0.9f, NavMeshPathStatus::PathPartial},
                          {1.f, NavMeshPathStatus::PathComplete}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepHeight);
        // A new Runtime for each case keeps the level of one case out of the next.
        Runtime rt;
        auto* source = GameObject::Create("Level")->AddComponent<NavMeshSource>();
        for (const Vector3& center : StaircaseBlocks()) source->blocks.push_back({center, Vector3(1.f), true});
        // Steps are exactly 1 high, so 0.9 still cuts the route and 1 just lets it through.
        // Nothing is rebuilt by hand here, so CalculatePath has to work from the source as it now
        // stands.
        source->stepHeight = c.stepHeight;
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(kBottom, kTop, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), c.status);
    }
}

TEST(NavBlockLevel, ALowObstacleBlockIsNotClimbedOnto) {
    Runtime rt;
    auto* world = GameObject::Create("Level")->AddComponent<BlockWorld>();
    world->blocks.push_back({Vector3(0.f, -0.5f, 0.f), Vector3(12.f, 1.f, 12.f)});
    world->blocks.push_back({Vector3(0.f, 0.5f, 0.f), Vector3(3.f, 1.f, 3.f), Color::red(), false});
    world->Rebuild();
    NavMeshHit hit;
    // The top of the obstacle is at y = 1 and the floor at y = 0. With a reach of 0.5 a hit could
    // only come from the top of the obstacle, so finding none shows that it carries no mesh.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0.f, 1.f, 0.f), hit, 0.5f, NavMesh::AllAreas));
    // The obstacle ends at x = 1.5, so this point lies on open floor and shows that the mesh was
    // built at all.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(3.f, 0.f, 0.f), hit, 0.5f, NavMesh::AllAreas));
}

}  // namespace
}  // namespace engine
