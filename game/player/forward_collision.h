#pragma once
#include "engine/content/layer_mask.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"

namespace engine {
class CapsuleCollider;
class Transform;
}  // namespace engine

namespace game {

class Joystick;

// The walker's probes ahead of the on-screen stick: a wall at head height, and a step one block high that the
// walker climbs onto. Owned by the walker; its distances come from content.
class ForwardCollision {
public:
    float wallHeight = 1.f;
    float wallDistance = 1.f;
    float stepHeight = 1.f;
    float stepDistance = 0.5f;
    float stepOffset = 0.05f;
    engine::LayerMask layerMask = -1;

    bool wall = false;
    bool step = false;
    engine::Vector3 direction{0.f};  // world direction of the stick
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::Transform> transform;
    float capsuleStartHeight = 0.f;
    engine::Ref<Joystick> joystick;
    engine::Vector3 wallLineStart{0.f}, wallLineEnd{0.f}, stepLineStart{0.f}, stepLineEnd{0.f};

    static void Reflect(engine::Reflection<ForwardCollision>& r);

    // Binds the probe to the player and takes the joystick of the HUD when there is one.
    void Set(engine::Transform* player, engine::CapsuleCollider* playerCapsule);
    // Once a frame: the stick's direction, then both probes.
    void Probe();

    bool Wall() const { return wall; }
    bool Step() const { return step; }
    float horizontal() const;
    float vertical() const;
    engine::Vector3 Axis() const { return {horizontal(), 0.f, vertical()}; }
    engine::Vector3 position() const;
    float capsuleHeightNormalize() const;

    bool WallDetection();
    bool StepDetection();
};

}  // namespace game
