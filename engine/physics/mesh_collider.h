#pragma once
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// A triangle mesh (three indices per triangle, front faces wound as the renderer draws them), or its
// convex hull when convex is set. Only convex meshes take part in a moving body's shape.
class MeshCollider : public Collider {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    bool convex = false;

    static void Reflect(Reflection<MeshCollider>& r);

    void SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles);
    // Takes edits made to vertices or triangles in place.
    void Rebuild() { ++revision_; }

protected:
    std::unique_ptr<physics_detail::Shape> MakeShape(Vector3 scale) const override;
    size_t ShapeKey() const override;
    bool solidShape() const override { return convex; }

private:
    int revision_ = 0;
};

}  // namespace engine
