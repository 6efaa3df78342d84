/*
 * Builds the Bullet shape of a mesh collider, either a convex hull of the vertices or a triangle
 * mesh with a bounding volume tree. MakeShape bakes the scale into the points and falls back to an
 * empty shape when the data cannot be used. SetMesh and Rebuild raise the revision that ShapeKey
 * hashes, which is how a change of geometry shows in the key.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider_shape.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Reflect(Reflection<MeshCollider>& r) {
    r.Base<Collider>()
        .Field("vertices", &MeshCollider::vertices)
        .Field("triangles", &MeshCollider::triangles)
        .Field("convex", &MeshCollider::convex);
}

void MeshCollider::SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles) {
    vertices = std::move(meshVertices);
    triangles = std::move(meshTriangles);
    // Without a new revision the key would stay the same despite the new arrays.
    Rebuild();
}

std::unique_ptr<physics_detail::Shape> MeshCollider::MakeShape(Vector3 scale) const {
    auto shape = std::make_unique<physics_detail::Shape>();
    if (convex && vertices.empty()) {
        Debug::LogError("MeshCollider on '" + gameObject()->name + "': convex is set but vertices is empty",
                        const_cast<MeshCollider*>(this));
        shape->root = std::make_unique<btEmptyShape>();
        return shape;
    }
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The false puts off the bounds update for each point; recalcLocalAabb does it once after
        // the loop.
        for (const Vector3& v : vertices) hull->addPoint(bt::ToBt(v * scale), false);
        hull->recalcLocalAabb();
        shape->root = std::move(hull);
        return shape;
    }
    if (triangles.size() % 3 != 0) {
        Debug::LogError("MeshCollider on '" + gameObject()->name + "': triangles has " +
                            std::to_string(triangles.size()) + " indices, not a multiple of 3; collider left empty",
                        const_cast<MeshCollider*>(this));
        shape->root = std::make_unique<btEmptyShape>();
        return shape;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    // A mirroring scale turns the faces inside out; the winding turns with it.
    bool mirrored = scale.x * scale.y * scale.z < 0.f;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        // With scale (-1, 1, 1), indices 0, 1, 2 are read as 0, 2, 1. Two negative factors give a
        // positive product and keep the order.
        int a = triangles[i], b = triangles[mirrored ? i + 2 : i + 1], c = triangles[mirrored ? i + 1 : i + 2];
        int n = static_cast<int>(vertices.size());
        // One bad index discards the whole mesh, including triangles already added.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            Debug::LogError("MeshCollider on '" + gameObject()->name + "': triangles[" + std::to_string(i) +
                                "] refers to a vertex that does not exist; collider left empty",
                            const_cast<MeshCollider*>(this));
            shape->root = std::make_unique<btEmptyShape>();
            return shape;
        }
        mesh->addTriangle(bt::ToBt(vertices[a] * scale), bt::ToBt(vertices[b] * scale), bt::ToBt(vertices[c] * scale));
    }
    // An empty triangle list passes the multiple-of-3 check and ends here without an error, before
    // a tree is built over nothing.
    if (mesh->getNumTriangles() == 0) {
        shape->root = std::make_unique<btEmptyShape>();
        return shape;
    }
    shape->root = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // The Bullet shape keeps only a raw pointer to the mesh, so the mesh is stored beside it.
    // Moving the unique_ptr does not change the mesh's address.
    shape->meshes.push_back(std::move(mesh));
    return shape;
}

size_t MeshCollider::ShapeKey() const {
    return physics_detail::HashFloats({static_cast<float>(revision_), convex ? 1.f : 0.f});
}

}  // namespace engine
