#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Mesh;

// One vertex as the GPU reads it.
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
    float tile[2];  // the mesh's uv2
};

// A mesh flattened into interleaved vertices and triangle indices ready for upload.
struct MeshBuffer {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    // Missing normals point up, missing uvs and uv2 are zero, missing colours white (the material tints);
    // colours are clamped. A triangle with an index outside the vertices, and a trailing partial one, are dropped.
    static MeshBuffer From(const Mesh& mesh);
};

}  // namespace engine
