/*
 * Moves an upright capsule with up to three slides per try: up, sideways, then down. Move runs a
 * try with the step lift, repeats it without the lift after a steep landing, and stores position,
 * velocity and flags before it sends the hit calls. SimpleMove adds gravity on top and relies on
 * the grounded state that the previous Move left behind.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_calls.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CharacterController);

namespace {
constexpr Vector3 kUp{0.f, 1.f, 0.f};
// Bounds the sweeps of one slide; motion still left after the last one is dropped.
constexpr int kSlideIterations = 4;
}  // namespace

void CharacterController::Reflect(Reflection<CharacterController>& r) {
    r.Base<Collider>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance);
}

std::unique_ptr<physics_detail::Shape> CharacterController::MakeShape(Vector3) const {
    // The scale is ignored, so radius and height hold in world units. The total height counts the
    // caps and never falls below a sphere's.
    float r = std::max(radius, 1e-3f);
    return physics_detail::Single(std::make_unique<btCapsuleShape>(r, std::max(0.f, height - 2.f * r)));
}

// Only the fields that size the capsule are hashed; the slope, step and skin settings are read
// during each move.
size_t CharacterController::ShapeKey() const { return physics_detail::HashFloats({radius, height}); }

// One try at a move: where the capsule center ends up and what it met on the way.
struct CharacterController::Attempt {
    const btConvexShape* shape;
    PhysicsWorld* world;
    QueryFilter filter;
    Vector3 center;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits;
    std::vector<Ref<Collider>> hitColliders;  // a hit call may destroy what later hits name
    // Stays set even if the downward slide goes on to reach walkable ground; Move then repeats the
    // try without the step lift.
    bool landedSteep = false;
};

bool CharacterController::Walkable(Vector3 normal) const {
    // Expects a unit normal. At 45 degrees the bound is about 0.707, and the small tolerance lets
    // a slope of exactly the limit pass.
    return normal.y >= std::cos(glm::radians(slopeLimit)) - 1e-4f;
}

// The sweep's normal at an edge leans toward the capsule; the surface just past the contact, away from
// the capsule, tells a step from a slope.
Vector3 CharacterController::SurfaceNormalBelow(const Attempt& at, Vector3 point, Vector3 fallback) const {
    Vector3 outward = point - at.center;
    outward.y = 0.f;
    float len = glm::length(outward);
    // The ray starts 0.05 above the contact and 0.02 beyond it, and ends 0.1 below it. A contact
    // straight under the center has no outward direction and is probed in place.
    Vector3 probe = point + kUp * 0.05f + (len > 1e-5f ? outward / len * 0.02f : Vector3(0.f));
    RaycastHit hit;
    return at.world->RayClosest(probe, probe - kUp * 0.15f, at.filter, hit) ? hit.normal : fallback;
}

void CharacterController::Slide(Attempt& at, Vector3 move, CollisionFlags flagOnHit) const {
    Vector3 remaining = move;
    float moveLength = glm::length(move);
    Vector3 moveDirection = moveLength > 0.f ? move / moveLength : Vector3(0.f);
    for (int i = 0; i < kSlideIterations; ++i) {
        float len = glm::length(remaining);
        if (len < 1e-6f) break;
        Vector3 dir = remaining / len;
        btTransform from(btQuaternion::getIdentity(), bt::ToBt(at.center));
        // The sweep looks skinWidth further than the move so that the capsule can stop short of
        // the surface.
        btTransform to(btQuaternion::getIdentity(), bt::ToBt(at.center + dir * (len + skinWidth)));
        auto hits = at.world->Sweep(*at.shape, from, to, at.filter, {false, false, true});
        if (hits.empty()) {
            at.center += remaining;
            break;
        }
        const SweepHit& h = hits[0];
        // With len 1, skin 0.08 and a hit at fraction 0.5, travel is 0.54 - 0.08 = 0.46. A capsule
        // already within the skin stays put instead of backing off.
        float travel = std::clamp(h.fraction * (len + skinWidth) - skinWidth, 0.f, len);
        at.center += dir * travel;
        at.flags = at.flags | flagOnHit;
        at.hits.emplace_back(const_cast<CharacterController*>(this), h.collider, h.point, h.normal, moveDirection,
                             moveLength);
        at.hitColliders.emplace_back(h.collider);
        // A ceiling ends the rise; there is no sliding along it.
        if (flagOnHit == CollisionFlags::Above) break;
        Vector3 n = h.normal;
        if (flagOnHit == CollisionFlags::Below) {
            // Walkable ground ends the drop here, so the capsule does not creep downhill; steep
            // ground lets it slide on.
            if (Walkable(SurfaceNormalBelow(at, h.point, n))) break;
            at.landedSteep = true;
        }
        if (flagOnHit == CollisionFlags::Sides && !Walkable(n)) {
            // Too steep to walk: it acts as a wall, so the slide never climbs it.
            n.y = 0.f;
            // A normal pointing straight up or down has no horizontal part, which leaves no wall
            // to slide along.
            if (glm::length(n) < 1e-4f) break;
            n = glm::normalize(n);
        }
        Vector3 leftover = dir * (len - travel);
        // Removes the part of the motion that runs into the surface: (1, 0, 0) against normal
        // (-0.6, 0, 0.8) leaves (0.64, 0, 0.48).
        remaining = leftover - n * glm::dot(leftover, n);
    }
}

CharacterController::Attempt CharacterController::Try(Vector3 start, Vector3 motion, float stepUp) const {
    PhysicsWorld& w = Runtime::Current().Module<PhysicsWorld>();
    // The cast holds because MakeShape builds a capsule, and shape() needs the collider in the
    // world, which Move checks first.
    Attempt at{static_cast<const btConvexShape*>(shape().root.get()), &w,
               QueryFilter{static_cast<int>(w.layerMatrix()[gameObject()->layer & 31]), false, this}, start,
               CollisionFlags::None, {}, {}, false};
    Vector3 horizontal(motion.x, 0.f, motion.z);
    // Without horizontal motion there is nothing to step onto, so no step lift is added.
    float step = glm::length(horizontal) > 1e-6f ? stepUp : 0.f;
    float lift = step + std::max(motion.y, 0.f);
    float lifted = 0.f;
    if (lift > 0.f) {
        float before = at.center.y;
        Slide(at, kUp * lift, CollisionFlags::Above);
        lifted = at.center.y - before;
    }
    Slide(at, horizontal, CollisionFlags::Sides);
    // Takes back the step lift but not the upward motion: step 0.38 and motion.y 0.2, fully risen,
    // drop 0.38 and keep 0.2. Under a low ceiling only the height really gained is returned. With
    // no drop there is no downward sweep, so Below stays unset and the move ends ungrounded.
    float drop = std::min(step, lifted) + std::max(-motion.y, 0.f);
    if (drop > 0.f) Slide(at, -kUp * drop, CollisionFlags::Below);
    return at;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!inWorld()) {
        Debug::LogError("CharacterController.Move called on an inactive or disabled controller", this);
        return CollisionFlags::None;
    }
    // A tiny move changes nothing: flags, grounded state and velocity stay those of the last full
    // move.
    if (glm::length(motion) < minMoveDistance) return flags_;
    PhysicsWorld& w = Runtime::Current().Module<PhysicsWorld>();
    w.SyncTransforms();
    Vector3 start = bt::FromBt(physics_detail::ColliderPose(*this).getOrigin());
    // Stepping up is tried first; when it lands on ground too steep to stand on, the move goes without it.
    float stepUp = grounded_ && stepOffset > 0.f ? stepOffset + skinWidth : 0.f;
    Attempt at = Try(start, motion, stepUp);
    // The second try begins again at start and replaces the whole result, so hits from the
    // abandoned one are not reported.
    if (stepUp > 0.f && at.landedSteep) at = Try(start, motion, 0.f);
    Transform* t = transform();
    // start is the capsule center, which may be offset from the object, so the displacement is
    // added rather than the center assigned.
    t->SetPosition(t->position() + (at.center - start));
    float dt = Time::deltaTime();
    velocity_ = dt > 0.f ? (at.center - start) / dt : Vector3(0.f);
    flags_ = at.flags;
    grounded_ = HasFlag(flags_, CollisionFlags::Below);
    w.MoveOwnObject(this);
    // Hit calls come last so that they see the finished move, and self stops the loop once one of
    // them destroys the controller.
    Ref<CharacterController> self(this);
    for (size_t i = 0; i < at.hits.size() && self; ++i) {
        if (!at.hitColliders[i]) continue;
        physics_detail::SendTo(gameObject(), [&](Behaviour* b) {
            // Checked again for each receiver, since an earlier one may have destroyed the
            // collider.
            if (at.hitColliders[i]) b->OnControllerColliderHit(at.hits[i]);
        });
    }
    return flags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    float dt = Time::deltaTime();
    float gravity = Runtime::Current().Module<PhysicsWorld>().gravity().y;
    // On the ground the speed restarts at one frame of gravity, which keeps a small downward sweep
    // touching the floor. With gravity -10 and dt 0.02 it is -0.2 while grounded, then -0.4 and
    // -0.6 in the air.
    fallSpeed_ = grounded_ ? gravity * dt : fallSpeed_ + gravity * dt;
    Move(Vector3(speed.x, 0.f, speed.z) * dt + Vector3(0.f, fallSpeed_ * dt, 0.f));
    return grounded_;
}

}  // namespace engine
