/*
 * Builds a level from two boxes and checks that a single Rebuild serves physics, the render mesh
 * and navigation alike.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_filter.h"
#include "engine/world/block_world.h"

using namespace engine;

namespace {
// A 12 x 12 floor with a wall across the middle that leaves a gap at one end.
BlockWorld* MakeLevel() {
    auto* world = GameObject::Create("Level")->AddComponent<BlockWorld>();
    // Centre, then size: the floor spans -6 to 6 in x and z, and its top lies at y 0.
    world->blocks.push_back({Vector3(0, -0.5f, 0), Vector3(12, 1, 12)});
    // Spans x -6 to 4 and z -0.5 to 0.5, which leaves the gap at x 4 to 6.
    world->blocks.push_back({Vector3(-1, 1, 0), Vector3(10, 2, 1), Color::red(), false});
    world->Rebuild();
    return world;
}
}  // namespace

TEST(BlockWorld, OneListOfBoxesGivesCollisionRenderMeshAndWalkableGround) {
    Runtime rt;
    BlockWorld* world = MakeLevel();
    rt.RunFrames(1);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, -3), Vector3(0, -1, 0), hit, 10.f));
    EXPECT_NEAR(hit.point.y, 0.f, 1e-3);
    EXPECT_EQ(hit.gameObject(), world->gameObject());
    EXPECT_FALSE(world->GetComponent<MeshFilter>()->sharedMesh->vertices.empty());

    auto* agent = GameObject::Create("Walker")->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->Warp(Vector3(0, 0, -3)));
    // The straight line along x 0 runs into the wall, so arriving at z 3 means the path went round
    // through the gap.
    ASSERT_TRUE(agent->SetDestination(Vector3(0, 0, 3)));
    ASSERT_TRUE(rt.RunUntil([&] { return agent->remainingDistance() == 0.f; }, 20.f));
    EXPECT_NEAR(agent->transform()->position().z, 3.f, 0.1f);
}
