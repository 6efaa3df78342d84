#include "engine/nav/nav_mesh_source.h"

#include "engine/core/transform.h"
#include "engine/nav/nav_system.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshSource);

void NavMeshBlock::Reflect(Reflection<NavMeshBlock>& r) {
    r.Field("center", &NavMeshBlock::center).Field("size", &NavMeshBlock::size).Field("walkable", &NavMeshBlock::walkable);
}

void NavMeshSource::Reflect(Reflection<NavMeshSource>& r) { r.Field("blocks", &NavMeshSource::blocks); }

void NavMeshSource::Collect(NavMeshBuildInput& input) const {
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (const NavMeshBlock& block : blocks) {
        const Vector3 half = block.size * 0.5f;
        Bounds world;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
            const Vector3 p = Vector3(toWorld * Vector4(block.center + half * sign, 1.f));
            if (corner == 0) world = Bounds(p, kVectorZero);
            else world.Encapsulate(p);
        }
        (block.walkable ? input.walkableBoxes : input.obstacleBoxes).push_back(world);
    }
}

void NavMeshSource::OnComponentEnable() { NavSystem::Get().SceneGeometryChanged(); }

void NavMeshSource::OnComponentDisable() {
    if (NavSystem* nav = NavSystem::Find()) nav->SceneGeometryChanged();
}

}  // namespace engine
