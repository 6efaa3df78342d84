/*
 * Converts a Mesh's separate arrays into one interleaved vertex array and a checked index list,
 * filling in attributes the mesh lacks.
 */
#include "engine/render/mesh_buffer.h"

#include "engine/render/mesh.h"

namespace engine {

MeshBuffer MeshBuffer::From(const Mesh& mesh) {
    MeshBuffer out;
    size_t count = mesh.vertices.size();
    out.vertices.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Vector3 p = mesh.vertices[i];
        Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0.f, 1.f, 0.f);
        Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0.f);
        Color c = i < mesh.colors.size() ? mesh.colors[i].Clamped() : Color::white();
        Vector2 tile = i < mesh.uv2.size() ? mesh.uv2[i] : Vector2(0.f);
        out.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}, {tile.x, tile.y}});
    }
    out.indices.reserve(mesh.triangles.size());
    // Adding 2 to t, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round. With 7 indices the loop handles t = 0 and 3 and ignores the last one.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        bool inside = true;
        for (size_t k = 0; k < 3; ++k) {
            int index = mesh.triangles[t + k];
            inside = inside && index >= 0 && static_cast<size_t>(index) < count;
        }
        // All three are checked before any is written, so the output stays a multiple of three.
        if (!inside) continue;
        for (size_t k = 0; k < 3; ++k) out.indices.push_back(static_cast<uint32_t>(mesh.triangles[t + k]));
    }
    return out;
}

}  // namespace engine
