#pragma once
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/controller_collider_hit.h"

namespace engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// An upright capsule moved by sweeps that slide along what they hit: it climbs steps up to stepOffset,
// walks slopes up to slopeLimit degrees, keeps skinWidth away from surfaces and is never pushed by bodies.
// Colliders it was told to ignore (Physics::IgnoreCollision) do not stop it.
class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    float slopeLimit = 45.f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    static void Reflect(Reflection<CharacterController>& r);

    CollisionFlags Move(Vector3 motion);
    // Moves at speed (per second, the vertical part ignored) with gravity; true when grounded afterwards.
    bool SimpleMove(Vector3 speed);

    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    Vector3 velocity() const { return velocity_; }

protected:
    std::unique_ptr<physics_detail::Shape> MakeShape(Vector3 scale) const override;
    size_t ShapeKey() const override;

private:
    struct Attempt;
    void Slide(Attempt& attempt, Vector3 move, CollisionFlags flagOnHit) const;
    Attempt Try(Vector3 start, Vector3 motion, float stepUp) const;
    bool Walkable(Vector3 normal) const;
    Vector3 SurfaceNormalBelow(const Attempt& at, Vector3 point, Vector3 fallback) const;

    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_{0.f};
    float fallSpeed_ = 0.f;
};

}  // namespace engine
