/*
 * Turns one list of boxes into the separate inputs that physics, navigation and rendering need.
 * Rebuild walks the blocks once to fill three lists, then hands each to a component on the same
 * object, and last tells the navigation system that the geometry changed. The material for
 * textured faces is shared through a module of the current runtime.
 */
#include "engine/world/block_world.h"

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/reflection.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/block_world_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void Block::Reflect(Reflection<Block>& r) {
    r.Field("center", &Block::center)
        .Field("size", &Block::size)
        .Field("color", &Block::color)
        .Field("walkable", &Block::walkable)
        .Field("surface", &Block::surface, {"Plain", "Grass", "Dirt", "Stone", "Wood", "Metal"});
}

void BlockWorld::Reflect(Reflection<BlockWorld>& r) { r.Field("blocks", &BlockWorld::blocks); }
ENGINE_REGISTER_COMPONENT(BlockWorld);

namespace {
template <class T>
T& Ensure(GameObject& go) {
    // Taking a component that is already there lets Rebuild run again without adding a second one.
    T* found = go.GetComponent<T>();
    return found ? *found : *go.AddComponent<T>();
}

// One material for every block world of the runtime; a missing atlas is reported once, by its loader.
struct BlockAtlas : RuntimeModule {
    std::shared_ptr<Material> material;
};

std::shared_ptr<Material> AtlasMaterial() {
    auto& atlas = Runtime::Current().Module<BlockAtlas>();
    // The material is kept whether or not its texture loads, so later calls don't ask for the
    // texture again.
    if (!atlas.material) {
        atlas.material = std::make_shared<Material>();
        atlas.material->name = Mesh::kBlockAtlas;
        atlas.material->mainTexture = Assets::Load<Texture2D>(Mesh::kBlockAtlas);
    }
    return atlas.material;
}
}  // namespace

void BlockWorld::Rebuild() {
    std::vector<BlockBox> boxes;
    std::vector<NavMeshBlock> navBlocks;
    std::vector<MeshBlock> meshBlocks;
    for (const Block& b : blocks) {
        boxes.push_back({b.center, b.size});
        navBlocks.push_back({b.center, b.size, b.walkable});
        meshBlocks.push_back({Bounds(b.center, b.size), b.color, b.surface});
    }
    GameObject& go = *gameObject();
    Ensure<BlockWorldCollider>(go).SetBlocks(std::move(boxes));
    auto mesh = Mesh::Blocks(meshBlocks);
    auto& renderer = Ensure<MeshRenderer>(go);
    // A second UV set marks a mesh that needs the atlas. This check reads the mesh, so it must
    // come before the move into the filter below.
    if (!mesh->uv2.empty() && !renderer.sharedMaterial()) renderer.SetSharedMaterial(AtlasMaterial());
    Ensure<MeshFilter>(go).sharedMesh = std::move(mesh);
    auto& source = Ensure<NavMeshSource>(go);
    source.blocks = std::move(navBlocks);
    source.stepHeight = kBlockSize;
    // The scene's navigation mesh rebuilds at its next use.
    NavSystem::Get().SceneGeometryChanged();
}

}  // namespace engine
