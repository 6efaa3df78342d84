#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/types.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// What a block is made of: which tiles of the block atlas its faces show. Plain blocks show their colour only.
enum class BlockSurface { Plain, Grass, Dirt, Stone, Wood, Metal };

// One box of a block mesh, with its colour (tinting its surface's texture).
struct MeshBlock {
    Bounds box;
    Color color = Color::white();
    BlockSurface surface = BlockSurface::Plain;
};

// Triangles in the object's local space. Front faces wind clockwise seen from outside.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;  // empty or one per vertex
    // Empty, or one per vertex: the column of the square atlas tile the face repeats, uv counting tiles.
    std::vector<Vector2> uv2;
    std::vector<int> triangles;

    Bounds bounds() const;

    // Sizes: cube 1, sphere diameter 1, capsule and cylinder 2 high and 1 wide along Y,
    // plane 10 x 10 facing +Y, quad 1 x 1 facing -Z.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    // Every box as six coloured faces, each shaded by the way it faces (top brightest, bottom darkest) so block
    // edges read under any light. With any surfaced block, uv runs one tile per block unit and uv2 picks the
    // tile from the texture kBlockAtlas: a row of square tiles, plain white, grass top, grass side, dirt, stone,
    // wood, metal.
    static std::shared_ptr<Mesh> Blocks(const std::vector<MeshBlock>& blocks);
    static constexpr const char* kBlockAtlas = "Blocks";

    // Adds a triangle wound so that its front faces along the given outward direction; drops slivers.
    void AddTriangle(int a, int b, int c, Vector3 outward);
    int AddVertex(Vector3 position, Vector3 normal, Vector2 texcoord);
};

}  // namespace engine
