/*
 * Turns a list of boxes into triangle meshes made of the faces that no other box cancels. Each box
 * adds six grid-snapped rectangles to a FaceSet, where a rectangle recorded from both sides is
 * dropped. The rest are sorted into chunks by their midpoint, and each chunk becomes one Bullet
 * mesh shape. SetBlocks swaps the list and raises the revision hashed by ShapeKey, which is how
 * new blocks show up as a changed key.
 */
#include "engine/physics/block_world_collider.h"

#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider_shape.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BlockWorldCollider);

void BlockBox::Reflect(Reflection<BlockBox>& r) { r.Field("center", &BlockBox::center).Field("size", &BlockBox::size); }

void BlockWorldCollider::Reflect(Reflection<BlockWorldCollider>& r) {
    r.Base<Collider>().Field("blocks", &BlockWorldCollider::blocks).Field("chunkSize", &BlockWorldCollider::chunkSize);
}

void BlockWorldCollider::SetBlocks(std::vector<BlockBox> boxes) {
    blocks = std::move(boxes);
    Rebuild();
}

namespace {

// A box face: its axis, the plane coordinate and the rectangle on the other two axes, on a 1/1024 grid.
using FaceKey = std::array<int64_t, 6>;

struct FaceKeyHash {
    size_t operator()(const FaceKey& k) const {
        size_t h = 1469598103934665603ull;
        for (int64_t v : k) h = (h ^ static_cast<size_t>(v)) * 1099511628211ull;
        return h;
    }
};

constexpr float kGrid = 1024.f;
// Rounding to whole grid steps lets faces computed from different centers compare equal: 0.5 and
// 0.50001 both become 512.
int64_t Snap(float v) { return std::llround(v * kGrid); }
float Unsnap(int64_t v) { return static_cast<float>(v) / kGrid; }

constexpr uint8_t kFacesPositive = 1, kFacesNegative = 2;

struct FaceSet {
    std::unordered_map<FaceKey, uint8_t, FaceKeyHash> sides;
    std::vector<FaceKey> order;  // first appearance, so the mesh comes out the same every time

    void Add(const FaceKey& key, uint8_t side) {
        // An existing entry keeps its mask and its place in order. Since sides are or-ed in, a box
        // listed twice still yields each face once.
        auto [it, fresh] = sides.try_emplace(key, 0);
        if (fresh) order.push_back(key);
        it->second |= side;
    }
};

void AddBoxFaces(const BlockBox& box, FaceSet& faces) {
    // abs keeps lo at or below hi for negative sizes, so the same rectangle always gets the same
    // key.
    Vector3 half = glm::abs(box.size) * 0.5f;
    Vector3 lo = box.center - half, hi = box.center + half;
    for (int a = 0; a < 3; ++a) {
        int u = (a + 1) % 3, v = (a + 2) % 3;
        // A unit box at the origin gives {0, 512, -512, -512, 512, 512} for its +x face. A unit
        // box centered at x = 1 gives the same key for its -x face, and the two cancel. Rectangles
        // that only partly overlap have different keys, so both stay.
        FaceKey rect{a, 0, Snap(lo[u]), Snap(lo[v]), Snap(hi[u]), Snap(hi[v])};
        rect[1] = Snap(hi[a]);
        faces.Add(rect, kFacesPositive);
        rect[1] = Snap(lo[a]);
        faces.Add(rect, kFacesNegative);
    }
}

// Two triangles wound so that their normal points along +axis (positive) or -axis.
void AddQuad(btTriangleMesh& mesh, const FaceKey& k, bool outward, Vector3 scale) {
    int a = static_cast<int>(k[0]), u = (a + 1) % 3, v = (a + 2) % 3;
    auto corner = [&](int64_t cu, int64_t cv) {
        Vector3 p;
        p[a] = Unsnap(k[1]);
        p[u] = Unsnap(cu);
        p[v] = Unsnap(cv);
        return bt::ToBt(p * scale);
    };
    btVector3 p00 = corner(k[2], k[3]), p10 = corner(k[4], k[3]), p11 = corner(k[4], k[5]), p01 = corner(k[2], k[5]);
    // u, v and a follow each other cyclically, so u cross v points along +a and p00, p10, p11
    // faces outward.
    if (outward) {
        mesh.addTriangle(p00, p10, p11);
        mesh.addTriangle(p00, p11, p01);
    } else {
        mesh.addTriangle(p00, p11, p10);
        mesh.addTriangle(p00, p01, p11);
    }
}

}  // namespace

std::unique_ptr<physics_detail::Shape> BlockWorldCollider::MakeShape(Vector3 scale) const {
    FaceSet faces;
    for (const BlockBox& box : blocks) AddBoxFaces(box, faces);
    // A chunk size of zero or less would break the division below, so 64 stands in.
    float chunk = chunkSize > 0.f ? chunkSize : 64.f;
    // A mirroring scale turns the faces inside out; the winding turns with it.
    bool mirrored = scale.x * scale.y * scale.z < 0.f;
    // An ordered map makes the order of the chunks depend on their cells alone.
    std::map<std::array<int64_t, 3>, std::unique_ptr<btTriangleMesh>> chunks;
    for (const FaceKey& k : faces.order) {
        uint8_t sides = faces.sides[k];
        if (sides == (kFacesPositive | kFacesNegative)) continue;  // two boxes face to face
        int a = static_cast<int>(k[0]), u = (a + 1) % 3, v = (a + 2) % 3;
        Vector3 mid;
        mid[a] = Unsnap(k[1]);
        mid[u] = (Unsnap(k[2]) + Unsnap(k[4])) * 0.5f;
        mid[v] = (Unsnap(k[3]) + Unsnap(k[5])) * 0.5f;
        // floor keeps cells equally wide across zero: with chunk 64, a midpoint at -10 falls in
        // cell -1, where truncation would put it in cell 0. Cells are measured before scale is
        // applied.
        std::array<int64_t, 3> cell{static_cast<int64_t>(std::floor(mid.x / chunk)),
                                    static_cast<int64_t>(std::floor(mid.y / chunk)),
                                    static_cast<int64_t>(std::floor(mid.z / chunk))};
        auto& mesh = chunks[cell];
        if (!mesh) mesh = std::make_unique<btTriangleMesh>();
        AddQuad(*mesh, k, (sides == kFacesPositive) != mirrored, scale);
    }
    auto shape = std::make_unique<physics_detail::Shape>();
    // No blocks, or none with a face left, gives an empty shape instead of a mesh shape over no
    // triangles.
    if (chunks.empty()) {
        shape->root = std::make_unique<btEmptyShape>();
        return shape;
    }
    std::unique_ptr<btCompoundShape> compound;
    if (chunks.size() > 1) compound = std::make_unique<btCompoundShape>(true, static_cast<int>(chunks.size()));
    for (auto& [cell, mesh] : chunks) {
        // The Bullet shape points at the mesh without owning it, so both move into the Shape and
        // live as long as it does.
        auto part = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
        if (compound) compound->addChildShape(btTransform::getIdentity(), part.get());
        shape->meshes.push_back(std::move(mesh));
        shape->parts.push_back(std::move(part));
    }
    if (compound) {
        shape->root = std::move(compound);
    } else {
        // A single chunk needs no compound: its mesh shape becomes the root, and the emptied entry
        // is cleared from parts.
        shape->root = std::move(shape->parts.back());
        shape->parts.clear();
    }
    return shape;
}

size_t BlockWorldCollider::ShapeKey() const {
    return physics_detail::HashFloats({static_cast<float>(revision_), chunkSize});
}

}  // namespace engine
