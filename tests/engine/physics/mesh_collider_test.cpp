/*
 * Tests a collider built from raw vertices and triangle indices, both as a one-sided triangle
 * surface and as a convex hull that falls onto one. A mesh goes in through SetMesh, or by filling
 * its vertices and calling Rebuild, and the result is read back through raycasts, a simulated body
 * or the log.
 */
#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

// A 20 x 20 quad at y = 0 facing up.
MeshCollider* FloorQuad() {
    auto* mesh = GameObject::Create("Quad")->AddComponent<MeshCollider>();
    // The winding makes the quad face up: for 0, 1, 2 the edges (0, 0, 20) and (20, 0, 20) have
    // the cross product (0, 400, 0). Swapping two indices would turn that triangle downward.
    mesh->SetMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST_F(PhysicsTest, TriangleMeshIsHitFromItsFrontOnly) {
    FloorQuad();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1, 5, 1), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.distance, 5.f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Vector3(1, -5, 1), Vector3(0, 1, 0)));
}

TEST_F(PhysicsTest, ConvexMeshBodyRestsOnATriangleMesh) {
    FloorQuad();
    GameObject* go = GameObject::Create("Hull");
    go->transform()->SetPosition(Vector3(0, 3, 0));
    auto* hull = go->AddComponent<MeshCollider>();
    hull->convex = true;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) hull->vertices.push_back({x, y, z});
    hull->Rebuild();
    Rigidbody* body = go->AddComponent<Rigidbody>();
    rt.RunSeconds(4.f);
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, BadMeshDataIsReportedAndLeavesAnEmptyCollider) {
    struct Case {
        std::vector<int> triangles;
        const char* message;
    };
    for (const Case& c : {Case{{0, 1}, "not a multiple of 3"}, Case{{0, 1, 7}, "does not exist"}}) {
        LogCapture log;
        auto* mesh = GameObject::Create("Broken")->AddComponent<MeshCollider>();
        mesh->SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, c.triangles);
        EXPECT_FALSE(Physics::Raycast(Vector3(0.2f, 1, 0.2f), Vector3(0, -1, 0)));
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        EXPECT_TRUE(log.Contains("Broken"));
        // Both rounds use the same spot, so this collider must go before the next ray is cast.
        Object::DestroyImmediate(mesh->gameObject());
    }
}

}  // namespace
}  // namespace engine::physics_test
