#pragma once
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// One box of a block level, in the collider's own frame.
struct BlockBox {
    Vector3 center{0.f};
    Vector3 size{1.f};

    static void Reflect(Reflection<BlockBox>& r);
};

// The static collision of a block level: the faces of its boxes that no neighbouring box covers, as one
// triangle mesh per chunk. Faces shared by two boxes face to face are left out, so a grid of unit blocks
// keeps only its outer skin. Rays starting inside a block leave through faces seen from behind and miss.
class BlockWorldCollider : public Collider {
public:
    std::vector<BlockBox> blocks;
    float chunkSize = 64.f;

    static void Reflect(Reflection<BlockWorldCollider>& r);

    void SetBlocks(std::vector<BlockBox> boxes);
    // Takes edits made to blocks in place.
    void Rebuild() { ++revision_; }

protected:
    std::unique_ptr<physics_detail::Shape> MakeShape(Vector3 scale) const override;
    size_t ShapeKey() const override;
    bool solidShape() const override { return false; }

private:
    int revision_ = 0;
};

}  // namespace engine
