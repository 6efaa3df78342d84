/*
 * Turns a source object's local boxes into world-space build input and tells the navigation system
 * when that geometry comes or goes. NavSystem::BuildFromScene calls Collect on the sources it
 * finds, and they all append to one shared input. Enabling or disabling only sets a dirty mark, so
 * the rebuild waits for the next EnsureMesh.
 */
#include "engine/nav/nav_mesh_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_system.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshSource);

void NavMeshBlock::Reflect(Reflection<NavMeshBlock>& r) {
    r.Field("center", &NavMeshBlock::center)
        .Field("size", &NavMeshBlock::size)
        .Field("walkable", &NavMeshBlock::walkable);
}

void NavMeshSource::Reflect(Reflection<NavMeshSource>& r) {
    r.Field("blocks", &NavMeshSource::blocks).Field("stepHeight", &NavMeshSource::stepHeight);
}

namespace {

bool Usable(const NavMeshBlock& block) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(block.center[i]) || !std::isfinite(block.size[i]) || block.size[i] < 0.f) return false;
    }
    return true;
}

}  // namespace

void NavMeshSource::Collect(NavMeshBuildInput& input) const {
    // Sources only ever raise the shared step height: 0.3 and 0.5 give at least 0.5 in either
    // order.
    if (std::isfinite(stepHeight)) input.stepHeight = std::max(input.stepHeight, stepHeight);
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (size_t i = 0; i < blocks.size(); ++i) {
        const NavMeshBlock& block = blocks[i];
        if (!Usable(block)) {
            Debug::LogError("NavMeshSource on '" + transform()->GetPath() + "': blocks[" + std::to_string(i) +
                                "] has a negative or non-finite size or centre; left out of the navigation mesh",
                            gameObject());
            continue;
        }
        const Vector3 half = block.size * 0.5f;
        Bounds world;
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of corner picks one axis's side: corner 5, binary 101, gives (+1, -1, +1).
            const Vector3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
            const Vector3 p = Vector3(toWorld * Vector4(block.center + half * sign, 1.f));
            // Starting from the first corner keeps any point outside the block from stretching the
            // box.
            if (corner == 0)
                world = Bounds(p, kVectorZero);
            else
                world.Encapsulate(p);
        }
        (block.walkable ? input.walkableBoxes : input.obstacleBoxes).push_back(world);
    }
}

void NavMeshSource::OnComponentEnable() { NavSystem::Get().SceneGeometryChanged(); }

void NavMeshSource::OnComponentDisable() {
    // Find gives null without a current runtime, and then there is nothing to mark.
    if (NavSystem* nav = NavSystem::Find()) nav->SceneGeometryChanged();
}

}  // namespace engine
