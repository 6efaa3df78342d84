#pragma once
#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/raycast_hit.h"
#include "game/player/joystick.h"

namespace game {

// Tells the third-person movement whether the walking player is pushing into a wall it cannot step over: a low
// box cast and a high one along the stick's direction, both sized from the walker's capsule. A wall is one that
// stops both; a step stops only the low one.
class BounceEffect : public engine::Behaviour {
public:
    bool isBouncing = false;
    bool boxCollision = false;
    bool stairCollision = false;
    engine::Vector3 normal{0.f};
    engine::Vector3 direction{0.f};  // the stick's direction in the world
    engine::RaycastHit boxHit;       // of the low cast
    engine::Ref<Joystick> joystick;
    engine::Ref<engine::Behaviour> player;   // the FPSPlayer
    engine::Ref<engine::Behaviour> physics;  // the FPSRigidBodyWalker, among the parents
    float offset = 0.f;                      // lifts the low cast's centre and shortens it by as much
    float distance = 0.5f;                   // of the low cast; the high one goes twice as far
    engine::LayerMask layerMask = ~(1 << 2);  // every layer but "Ignore Raycast"
    engine::Vector3 boxCastPosition{0.f}, boxCastSize{0.f};
    engine::Vector3 stairboxCastPosition{0.f}, stairboxCastSize{0.f};

    static void Reflect(engine::Reflection<BounceEffect>& r);

    // Both casts hit, as of the last frame with stick input.
    bool IsBouncing() const { return isBouncing; }
    engine::Vector3 Normal() const { return normal; }
    float horizontal() const { return joystick ? joystick->horizontal() : 0.f; }
    float vertical() const { return joystick ? joystick->vertical() : 0.f; }
    engine::Vector3 Axis() const { return {horizontal(), 0.f, vertical()}; }
    engine::Vector3 position() const;
    // The walker's capsule, or null without a walker.
    engine::CapsuleCollider* capsule() const;

    bool BoxCast();
    bool StairBoxCast();

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
