#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/nav/nav_mesh_build_input.h"

namespace engine {

// One box of a block level, in the source object's local space.
struct NavMeshBlock {
    Vector3 center{0.f};
    Vector3 size{1.f};
    bool walkable = true;  // false: the box blocks agents but its top is not walked on

    static void Reflect(Reflection<NavMeshBlock>& r);
};

// Static geometry for the scene's navigation mesh. Enabling or disabling one marks the mesh for a rebuild;
// after editing blocks in place, call NavMesh::BuildFromScene().
class NavMeshSource : public Component {
public:
    std::vector<NavMeshBlock> blocks;
    float stepHeight = 0.f;  // steps of this height are climbed, however low the build's agentClimb

    static void Reflect(Reflection<NavMeshSource>& r);

    // Adds the blocks as world-space boxes. A rotated source contributes each block's enclosing box,
    // exact for block levels turned in quarter turns. A block with a negative or non-finite size is left
    // out with a logged error naming this object and the block.
    void Collect(NavMeshBuildInput& input) const;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
};

}  // namespace engine
