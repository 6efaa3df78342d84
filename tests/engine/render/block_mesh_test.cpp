#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/block_world.h"

namespace engine {
namespace {

// The face of a block mesh whose normal points this way, as its first vertex.
size_t Face(const Mesh& mesh, size_t firstVertex, Vector3 normal) {
    for (size_t v = firstVertex; v < firstVertex + 24; v += 4)
        if (mesh.normals[v] == normal) return v;
    ADD_FAILURE() << "no face facing that way";
    return firstVertex;
}

TEST(BlockMesh, FacesAreShadedByDirectionAndShowTheirSurfacesTiles) {
    auto mesh = Mesh::Blocks({{Bounds(Vector3(0.f), Vector3(3, 1, 2)), Color::red(), BlockSurface::Grass},
                              {Bounds(Vector3(0, 5, 0), Vector3(1)), Color::white(), BlockSurface::Metal}});
    ASSERT_EQ(mesh->uv2.size(), mesh->vertices.size());
    const Vector3 up = kVectorUp, down = -kVectorUp, side = kVectorRight, front = kVectorForward;

    // Per-face shading keeps the hue and the alpha: top full, then the X sides, the Z sides, the bottom.
    EXPECT_EQ(mesh->colors[Face(*mesh, 0, up)], Color::red());
    float shades[4];
    const Vector3 order[4] = {up, side, front, down};
    for (int i = 0; i < 4; ++i) {
        Color c = mesh->colors[Face(*mesh, 0, order[i])];
        EXPECT_EQ(c.g, 0.f);
        EXPECT_EQ(c.a, 1.f);
        shades[i] = c.r;
    }
    EXPECT_GT(shades[0], shades[1]);
    EXPECT_GT(shades[1], shades[2]);
    EXPECT_GT(shades[2], shades[3]);

    // Grass: green on top, a grass edge on the sides, dirt below; metal everywhere on the metal block.
    const struct { size_t block; Vector3 normal; float tile; } tiles[] = {
        {0, up, 1.f}, {0, side, 2.f}, {0, -front, 2.f}, {0, down, 3.f}, {24, up, 6.f}, {24, -side, 6.f}};
    for (const auto& t : tiles) {
        SCOPED_TRACE(testing::Message() << "block " << t.block / 24 << " normal " << t.normal.x << t.normal.y << t.normal.z);
        size_t v = Face(*mesh, t.block, t.normal);
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(mesh->uv2[v + k], Vector2(t.tile, 0.f));
    }

    // Texture coordinates count blocks from a corner, with v running up the sides.
    size_t wall = Face(*mesh, 0, front);
    Vector2 lo(1e9f), hi(-1e9f);
    for (size_t k = 0; k < 4; ++k) {
        lo = glm::min(lo, mesh->uv[wall + k]);
        hi = glm::max(hi, mesh->uv[wall + k]);
        float height = mesh->uv[wall + k].y, y = mesh->vertices[wall + k].y;
        EXPECT_FLOAT_EQ(height, y + 0.5f);
    }
    EXPECT_EQ(lo, Vector2(0.f));
    EXPECT_EQ(hi, Vector2(3.f, 1.f));
}

TEST(BlockMesh, PlainBlocksAloneNeedNoAtlas) {
    auto plain = Mesh::Blocks({{Bounds(Vector3(0.f), Vector3(1)), Color::blue()}});
    EXPECT_TRUE(plain->uv2.empty());
    EXPECT_EQ(plain->colors.size(), plain->vertices.size());
    auto mixed = Mesh::Blocks({{Bounds(Vector3(0.f), Vector3(1)), Color::blue()},
                               {Bounds(Vector3(2.f), Vector3(1)), Color::white(), BlockSurface::Wood}});
    ASSERT_EQ(mixed->uv2.size(), mixed->vertices.size());
    EXPECT_EQ(mixed->uv2.front(), Vector2(0.f));  // the white tile: the plain block keeps its colour
    EXPECT_EQ(mixed->uv2.back(), Vector2(5.f, 0.f));
}

// The shipped atlas, shared by every block world that shows a surface.
TEST(BlockMesh, SurfacedBlockWorldsDrawWithTheShippedAtlas) {
    Runtime rt{{.contentDir = VS_CONTENT_DIR}};
    LogCapture log;
    auto world = [](BlockSurface surface) {
        auto* w = GameObject::Create("Blocks")->AddComponent<BlockWorld>();
        w->blocks.push_back({Vector3(0.f), Vector3(1.f), Color::white(), true, surface});
        w->Rebuild();
        return w->GetComponent<MeshRenderer>()->sharedMaterial();
    };
    auto stone = world(BlockSurface::Stone), grass = world(BlockSurface::Grass);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone, grass);
    ASSERT_NE(stone->mainTexture, nullptr);
    EXPECT_EQ(stone->mainTexture->width(), 7 * stone->mainTexture->height());  // seven square tiles
    EXPECT_EQ(world(BlockSurface::Plain), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
}  // namespace engine
