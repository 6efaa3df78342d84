/*
 * Checks how MeshBuffer::From packs a Mesh's separate attribute arrays into one array of vertices
 * plus unsigned indices, first with a complete cube, then with a hand-built mesh whose arrays are
 * short or hold bad indices.
 */
#include "engine/render/mesh_buffer.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace engine {
namespace {

TEST(MeshBuffer, FlattensEveryAttributeOfAPrimitive) {
    auto cube = Mesh::Primitive(PrimitiveType::Cube);
    MeshBuffer b = MeshBuffer::From(*cube);
    // The sizes are asserted first because the lines below index straight into both sides.
    ASSERT_EQ(b.vertices.size(), cube->vertices.size());
    ASSERT_EQ(b.indices.size(), cube->triangles.size());
    for (size_t i = 0; i < b.indices.size(); ++i) EXPECT_EQ(b.indices[i], static_cast<uint32_t>(cube->triangles[i]));
    const MeshVertex& v = b.vertices[5];
    EXPECT_EQ(Vector3(v.position[0], v.position[1], v.position[2]), cube->vertices[5]);
    EXPECT_EQ(Vector3(v.normal[0], v.normal[1], v.normal[2]), cube->normals[5]);
    EXPECT_EQ(Vector2(v.uv[0], v.uv[1]), cube->uv[5]);
}

TEST(MeshBuffer, FillsMissingAttributesAndDropsBrokenTriangles) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.colors = {Color(2.f, -1.f, 0.5f, 1.f)};  // fewer colours than vertices, one out of range
    // Read in threes: 0 1 2 stays, 0 1 3 names a fourth vertex where there are three, 2 -1 0 has a
    // negative index, and the last 2 1 lacks a third corner.
    m.triangles = {0, 1, 2, 0, 1, 3, 2, -1, 0, 2, 1};
    MeshBuffer b = MeshBuffer::From(m);
    EXPECT_EQ(b.indices, (std::vector<uint32_t>{0, 1, 2})) << "outside the vertices, negative, and a partial triangle go";
    EXPECT_EQ(Color(b.vertices[0].color[0], b.vertices[0].color[1], b.vertices[0].color[2], b.vertices[0].color[3]),
              Color(1.f, 0.f, 0.5f, 1.f));
    EXPECT_EQ(Color(b.vertices[2].color[0], b.vertices[2].color[1], b.vertices[2].color[2], b.vertices[2].color[3]),
              Color::white());
    // The mesh has no normals or uv at all, so vertex 1 shows the fallbacks: straight up and zero.
    EXPECT_EQ(Vector3(b.vertices[1].normal[0], b.vertices[1].normal[1], b.vertices[1].normal[2]), Vector3(0, 1, 0));
    EXPECT_EQ(Vector2(b.vertices[1].uv[0], b.vertices[1].uv[1]), Vector2(0.f));
}

}  // namespace
}  // namespace engine
