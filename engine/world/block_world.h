#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/color.h"
#include "engine/math/types.h"
#include "engine/render/mesh.h"

namespace engine {

// One box of a block level, in the level object's space.
struct Block {
    Vector3 center{0.f};
    Vector3 size{1.f};
    Color color = Color::white();
    bool walkable = true;  // false: agents go around it but never walk on its top
    BlockSurface surface = BlockSurface::Plain;  // the texture its faces show, tinted by color

    static void Reflect(Reflection<Block>& r);
};

// A level's blocks as one thing: on creation it gives its object the merged collider, the render mesh and
// the navigation-mesh input of its boxes. After editing blocks, Rebuild() hands them out again.
// Surfaced blocks draw with the block atlas (textures/Blocks.png) unless the renderer has a material of its own.
// Agents climb steps of one block (kBlockSize): the navigation input asks the build for that climb.
class BlockWorld : public Component {
public:
    static constexpr float kBlockSize = 1.f;

    std::vector<Block> blocks;

    static void Reflect(Reflection<BlockWorld>& r);

    void Rebuild();

protected:
    void OnComponentAwake() override { Rebuild(); }
};

}  // namespace engine
