#include "engine/world/block_world.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/block_world_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void Block::Reflect(Reflection<Block>& r) {
    r.Field("center", &Block::center).Field("size", &Block::size).Field("color", &Block::color).Field("walkable", &Block::walkable);
}

void BlockWorld::Reflect(Reflection<BlockWorld>& r) { r.Field("blocks", &BlockWorld::blocks); }
ENGINE_REGISTER_COMPONENT(BlockWorld);

namespace {
template <class T>
T& Ensure(GameObject& go) {
    T* found = go.GetComponent<T>();
    return found ? *found : *go.AddComponent<T>();
}
}  // namespace

void BlockWorld::Rebuild() {
    std::vector<BlockBox> boxes;
    std::vector<NavMeshBlock> navBlocks;
    std::vector<MeshBlock> meshBlocks;
    for (const Block& b : blocks) {
        boxes.push_back({b.center, b.size});
        navBlocks.push_back({b.center, b.size, b.walkable});
        meshBlocks.push_back({Bounds(b.center, b.size), b.color});
    }
    GameObject& go = *gameObject();
    Ensure<BlockWorldCollider>(go).SetBlocks(std::move(boxes));
    Ensure<MeshFilter>(go).sharedMesh = Mesh::Blocks(meshBlocks);
    Ensure<MeshRenderer>(go);
    auto& source = Ensure<NavMeshSource>(go);
    source.blocks = std::move(navBlocks);
    source.stepHeight = kBlockSize;
    // The scene's navigation mesh rebuilds at its next use.
    NavSystem::Get().SceneGeometryChanged();
}

}  // namespace engine
