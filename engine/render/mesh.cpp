/*
 * Builds triangle meshes in code: the stock primitives, and block worlds made of coloured,
 * optionally textured boxes. The shape helpers append to a mesh that already exists, so several
 * can be combined in one, as the cylinder does with its side and two caps. They add vertices
 * first, then pass the returned or counted indices to AddTriangle, which settles the winding from
 * an outward direction. Curved shapes are lists of rings joined by Lathe; flat ones are separate
 * quads, which share no vertices so that edges stay hard. A loader registered at the end makes the
 * primitives available as assets by name.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/assets.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// Steps around a full turn, 15 degrees each. A ring stores one vertex more than this.
constexpr int kSegments = 24;

// A ring of a surface of revolution about Y.
struct Ring {
    float radius, y;
    Vector2 normal;  // (outward, up)
    float v;
};

// Joins consecutive rings into one smooth band.
void Lathe(Mesh& mesh, const std::vector<Ring>& rings) {
    // Indices start after whatever the mesh already holds, so shapes can be appended one after
    // another.
    int first = static_cast<int>(mesh.vertices.size());
    for (const Ring& r : rings)
        for (int s = 0; s <= kSegments; ++s) {
            // The last step (s = 24) repeats the position of the first but with u = 1 instead of
            // 0. Without that extra vertex the final segment would run the texture backwards from
            // 23/24 to 0.
            float angle = 2.f * Mathf::PI * s / kSegments;
            Vector3 around(std::cos(angle), 0.f, std::sin(angle));
            Vector3 n = glm::normalize(around * r.normal.x + Vector3(0.f, r.normal.y, 0.f));
            mesh.AddVertex(around * r.radius + Vector3(0.f, r.y, 0.f), n, Vector2(float(s) / kSegments, r.v));
        }
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < kSegments; ++s) {
            // Each ring takes 25 vertices, so the vertex below a is a + 25: in a fresh mesh, r = 1
            // and s = 2 give a = 27, b = 28, c = 52, d = 53.
            int a = first + static_cast<int>(r) * (kSegments + 1) + s, b = a + 1;
            int c = a + kSegments + 1, d = c + 1;
            // The normals of two opposite corners give a direction good enough to choose the
            // winding. Where a ring has shrunk to a point, one of the two triangles has no area
            // and AddTriangle drops it.
            Vector3 outward = mesh.normals[a] + mesh.normals[d];
            mesh.AddTriangle(a, b, d, outward);
            mesh.AddTriangle(a, d, c, outward);
        }
}

// Rings of a sphere of radius r whose upper half sits lift higher and lower half lift lower (a capsule for lift > 0).
std::vector<Ring> Dome(float r, float lift, int steps) {
    std::vector<Ring> rings;
    // Both halves include the equator ring. With lift 0 the two coincide and the band between them
    // vanishes as slivers; with lift 0.5 they sit at y = 0.5 and -0.5 and the band becomes the
    // capsule's straight wall.
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i <= steps; ++i) {
            float phi = Mathf::PI * 0.5f * (half + float(i) / steps);  // 0 at the top
            float y = std::cos(phi) * r + (half == 0 ? lift : -lift);
            rings.push_back({std::sin(phi) * r, y, Vector2(std::sin(phi), std::cos(phi)), float(half * steps + i) / (2 * steps)});
        }
    return rings;
}

// A flat cap: a ring of radius 0 joined to the rim, which leaves a fan of 24 triangles. It has its
// own rim vertices, so its normal (up is 1 or -1) does not blend with the side's.
void Disc(Mesh& mesh, float radius, float y, float up) {
    Lathe(mesh, {{0.f, y, Vector2(0.f, up), 0.f}, {radius, y, Vector2(0.f, up), 1.f}});
}

// u and v are half edges, so the quad measures 2u by 2v. The corners go round the perimeter, which
// lets both triangles share the diagonal from corner 0 to corner 2.
void Quad(Mesh& mesh, Vector3 center, Vector3 u, Vector3 v, Vector3 normal) {
    Vector3 corners[4] = {center - u - v, center + u - v, center + u + v, center - u + v};
    Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    int first = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < 4; ++i) mesh.AddVertex(corners[i], normal, uvs[i]);
    mesh.AddTriangle(first, first + 1, first + 2, normal);
    mesh.AddTriangle(first, first + 2, first + 3, normal);
}

void Box(Mesh& mesh, const Bounds& box) {
    const Vector3 e = box.extents;
    const Vector3 axes[3] = {kVectorRight, kVectorUp, kVectorForward};
    for (int a = 0; a < 3; ++a)
        for (float sign : {1.f, -1.f}) {
            Vector3 n = axes[a] * sign;
            // The other two axes, taken cyclically and scaled by their extents, span the face: for
            // a = 1 (up), u runs along forward and v along right.
            Vector3 u = axes[(a + 1) % 3] * e[(a + 1) % 3], v = axes[(a + 2) % 3] * e[(a + 2) % 3];
            Quad(mesh, box.center + n * e[a], u, v, n);
        }
}

// The values are column numbers in the block atlas, so their order must match the order of tiles
// in the texture.
enum BlockAtlasTile { kPlainTile, kGrassTop, kGrassSide, kDirtTile, kStoneTile, kWoodTile, kMetalTile };

int Tile(BlockSurface surface, Vector3 normal) {
    switch (surface) {
        case BlockSurface::Plain: return kPlainTile;
        case BlockSurface::Grass: return normal.y > 0.5f ? kGrassTop : normal.y < -0.5f ? kDirtTile : kGrassSide;
        case BlockSurface::Dirt: return kDirtTile;
        case BlockSurface::Stone: return kStoneTile;
        case BlockSurface::Wood: return kWoodTile;
        case BlockSurface::Metal: return kMetalTile;
    }
    // Reached only by a value that is none of the enumerators.
    return kPlainTile;
}

// Light from above: tops full, sides by their axis, bottoms darkest.
float FaceShade(Vector3 normal) {
    if (normal.y > 0.5f) return 1.f;
    if (normal.y < -0.5f) return 0.6f;
    return std::abs(normal.x) > 0.5f ? 0.88f : 0.76f;
}

// One face of a block: u runs across, v up the sides (so a grass edge is at the top), both in block units
// from the block's corner, so every block starts a whole tile.
void BlockFace(Mesh& mesh, const MeshBlock& block, Vector3 normal, Vector3 across, Vector3 up) {
    const Vector3 e = block.box.extents;
    // The dot product with the absolute normal picks the extent along that axis, whichever way the
    // face points. The same trick sizes u and v below.
    Vector3 centre = block.box.center + normal * glm::dot(e, glm::abs(normal));
    Vector3 u = across * glm::dot(e, glm::abs(across)), v = up * glm::dot(e, glm::abs(up));
    // Texture coordinates grow with the face so tiles repeat instead of stretching: a box of size
    // 2 x 1 x 3 gets uv up to (3, 1) on its right face.
    float width = 2.f * glm::length(u), height = 2.f * glm::length(v);
    Vector3 corners[4] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
    Vector2 uvs[4] = {{0.f, 0.f}, {width, 0.f}, {width, height}, {0.f, height}};
    Color shaded = block.color * FaceShade(normal);
    // Shading must darken the face without changing its opacity.
    shaded.a = block.color.a;
    Vector2 tile(static_cast<float>(Tile(block.surface, normal)), 0.f);
    int first = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < 4; ++i) {
        mesh.AddVertex(corners[i], normal, uvs[i]);
        // AddVertex fills only positions, normals and uv, so colours and tiles are pushed here to
        // keep one per vertex.
        mesh.colors.push_back(shaded);
        mesh.uv2.push_back(tile);
    }
    mesh.AddTriangle(first, first + 1, first + 2, normal);
    mesh.AddTriangle(first, first + 2, first + 3, normal);
}

}  // namespace

int Mesh::AddVertex(Vector3 position, Vector3 normal, Vector2 texcoord) {
    vertices.push_back(position);
    normals.push_back(normal);
    uv.push_back(texcoord);
    return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c, Vector3 outward) {
    Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The squared length of the cross product is four times the squared area, so triangles smaller
    // than about 5e-7 are skipped. They have no reliable direction to test; their vertices stay,
    // which keeps other indices valid.
    if (glm::dot(face, face) < 1e-12f) return;
    // With this cross product, clockwise seen from the front gives the outward direction.
    if (glm::dot(face, outward) < 0.f) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starting from the first vertex rather than a default box keeps the origin out of the result
    // when the mesh lies away from it.
    Bounds b(vertices[0], kVectorZero);
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    auto mesh = std::make_shared<Mesh>();
    switch (type) {
        case PrimitiveType::Sphere:
            mesh->name = "Sphere";
            Lathe(*mesh, Dome(0.5f, 0.f, 8));
            break;
        case PrimitiveType::Capsule:
            mesh->name = "Capsule";
            Lathe(*mesh, Dome(0.5f, 0.5f, 8));
            break;
        case PrimitiveType::Cylinder:
            mesh->name = "Cylinder";
            Lathe(*mesh, {{0.5f, 1.f, Vector2(1.f, 0.f), 1.f}, {0.5f, -1.f, Vector2(1.f, 0.f), 0.f}});
            Disc(*mesh, 0.5f, 1.f, 1.f);
            Disc(*mesh, 0.5f, -1.f, -1.f);
            break;
        case PrimitiveType::Cube:
            mesh->name = "Cube";
            Box(*mesh, Bounds(kVectorZero, kVectorOne));
            break;
        case PrimitiveType::Plane:
            mesh->name = "Plane";
            // A hundred separate cells centred from -4.5 to 4.5, so the plane spans -5 to 5. Each
            // has its own 0 to 1 uv, so a texture repeats ten times each way.
            for (int z = 0; z < 10; ++z)
                for (int x = 0; x < 10; ++x)
                    Quad(*mesh, Vector3(x - 4.5f, 0.f, z - 4.5f), Vector3(0.5f, 0, 0), Vector3(0, 0, 0.5f), kVectorUp);
            break;
        case PrimitiveType::Quad:
            mesh->name = "Quad";
            Quad(*mesh, kVectorZero, Vector3(0.5f, 0, 0), Vector3(0, 0.5f, 0), kVectorBack);
            break;
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Blocks(const std::vector<MeshBlock>& blocks) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Blocks";
    for (const MeshBlock& b : blocks) {
        for (float sign : {1.f, -1.f}) {
            BlockFace(*mesh, b, kVectorRight * sign, kVectorForward, kVectorUp);
            BlockFace(*mesh, b, kVectorUp * sign, kVectorRight, kVectorForward);
            BlockFace(*mesh, b, kVectorForward * sign, kVectorRight, kVectorUp);
        }
    }
    bool surfaced = std::any_of(blocks.begin(), blocks.end(), [](const MeshBlock& b) { return b.surface != BlockSurface::Plain; });
    // With plain blocks only, or no blocks, the tile column is dropped. In a mixed mesh plain
    // blocks keep theirs, pointing at the white tile.
    if (!surfaced) mesh->uv2.clear();
    return mesh;
}

// Mesh assets by name are the primitives.
static const bool kMeshLoader = Assets::RegisterLoader<Mesh>([](const std::string& name) -> std::shared_ptr<Mesh> {
    const std::pair<const char*, PrimitiveType> names[] = {{"Sphere", PrimitiveType::Sphere}, {"Capsule", PrimitiveType::Capsule},
                                                           {"Cylinder", PrimitiveType::Cylinder}, {"Cube", PrimitiveType::Cube},
                                                           {"Plane", PrimitiveType::Plane}, {"Quad", PrimitiveType::Quad}};
    for (auto& [n, type] : names)
        if (name == n) return Mesh::Primitive(type);
    // Names match exactly, case included; any other yields null.
    return nullptr;
});

}  // namespace engine
