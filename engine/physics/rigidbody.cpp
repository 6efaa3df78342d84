/*
 * Wraps a Bullet rigid body as a component whose settings and pushes are gathered between physics
 * steps and handed over in bulk. The force and torque calls add to four accumulators, and the move
 * calls store a target; BeginStep passes both to Bullet and clears them. ApplySettings compares
 * the public fields with the last applied values and touches Bullet only where they differ.
 * Velocity setters act on the body at once and do nothing without one, while ApplySettings and
 * BeginStep need an existing body.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Reflect(Reflection<Rigidbody>& r) {
    r.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("Sleep", &Rigidbody::Sleep);
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnComponentEnable() { Runtime::Current().Module<PhysicsWorld>().AddBody(this); }

void Rigidbody::OnComponentDisable() {
    // Unlike enabling, disabling accepts that there is no physics world and then has nothing to
    // unregister.
    if (auto* world = Runtime::Current().FindModule<PhysicsWorld>()) world->RemoveBody(this);
}

void Rigidbody::SetFreezeRotation(bool value) {
    constraints = value ? constraints | kFreezeRotation : constraints & ~kFreezeRotation;
}

Vector3 Rigidbody::velocity() const { return body() ? bt::FromBt(body()->getLinearVelocity()) : Vector3(0.f); }

void Rigidbody::SetVelocity(Vector3 value) {
    if (!body()) return;
    body()->setLinearVelocity(bt::ToBt(value));
    // A sleeping body is not integrated, so without waking it the new velocity would have no
    // effect.
    body()->activate();
}

Vector3 Rigidbody::angularVelocity() const {
    return body() ? bt::FromBt(body()->getAngularVelocity()) : Vector3(0.f);
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (!body()) return;
    body()->setAngularVelocity(bt::ToBt(value));
    body()->activate();
}

// Reads Bullet's pose while a body exists, so a transform write shows here only after PhysicsWorld
// has synced it.
Vector3 Rigidbody::position() const {
    return body() ? bt::FromBt(body()->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return body() ? bt::FromBt(body()->getWorldTransform().getRotation()) : transform()->rotation();
}

// The mass-independent modes are turned into force or impulse with the mass at call time:
// acceleration 5 on mass 2 queues force 10. A later mass change does not rescale what is queued.
void Rigidbody::AddLinear(Vector3 value, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: force_ += value; break;
        case ForceMode::Acceleration: force_ += value * mass; break;
        case ForceMode::Impulse: impulse_ += value; break;
        case ForceMode::VelocityChange: impulse_ += value * mass; break;
    }
}

void Rigidbody::AddAngular(Vector3 value, ForceMode mode) {
    if (!body()) return;
    // Acceleration and velocity-change torques scale by the world inertia tensor.
    btMatrix3x3 inverse = body()->getInvInertiaTensorWorld();
    bool scales = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // A near-zero determinant, as with the zero inverse inertia of a kinematic body, cannot be
    // inverted, so the request is dropped.
    if (scales && std::abs(inverse.determinant()) < 1e-12f) return;
    Vector3 v = scales ? bt::FromBt(inverse.inverse() * bt::ToBt(value)) : value;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) torque_ += v;
    else torqueImpulse_ += v;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { AddLinear(force, mode); }
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddLinear(rotation() * force, mode); }
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) { AddAngular(torque, mode); }
void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddAngular(rotation() * torque, mode); }

// The lever arm from the centre of mass gives the torque: in Force mode, (0,0,10) applied at
// offset (1,0,0) adds torque (0,-10,0).
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    AddLinear(force, mode);
    AddAngular(glm::cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    Vector3 center = worldCenterOfMass();
    float distance = glm::length(center - explosionPosition);
    if (explosionRadius > 0.f && distance >= explosionRadius) return;
    // Strength falls linearly to zero at the radius: distance 4 of 10 leaves 0.6. A radius of zero
    // or less means no limit and full strength.
    float falloff = explosionRadius > 0.f ? 1.f - distance / explosionRadius : 1.f;
    // Lowering the origin tilts the push upwards; it changes direction only, since the falloff
    // above used the real distance.
    Vector3 away = center - (explosionPosition - Vector3(0.f, upwardsModifier, 0.f));
    float len = glm::length(away);
    // A centre practically on the lowered origin has no usable direction, so it is pushed straight
    // up instead of dividing by zero.
    Vector3 direction = len > 1e-6f ? away / len : Vector3(0.f, 1.f, 0.f);
    AddLinear(direction * (explosionForce * falloff), mode);
}

// Only stores the target, so the last call before a step wins.
void Rigidbody::MovePosition(Vector3 position) {
    moveTarget_ = position;
    hasMoveTarget_ = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    rotateTarget_ = rotation;
    hasRotateTarget_ = true;
}

void Rigidbody::Sleep() {
    if (isKinematic) {
        // Kinematic sleep is just a flag here; BeginStep imposes it on the body.
        kinematicAsleep_ = true;
        return;
    }
    if (!body()) return;
    body()->setLinearVelocity(btVector3(0, 0, 0));
    body()->setAngularVelocity(btVector3(0, 0, 0));
    body()->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    kinematicAsleep_ = false;
    if (!body()) return;
    // Kinematic bodies return to the never-deactivate state ApplySettings gave them, which must be
    // forced to replace any current state.
    if (isKinematic) body()->forceActivationState(DISABLE_DEACTIVATION);
    else body()->activate(true);
}

bool Rigidbody::IsSleeping() const { return body() && !body()->isActive(); }

namespace {
// Bullet scales velocity by (1 - damping)^dt; the game's drag divides it by (1 + dt * drag) each step.
float Damping(float drag, float dt) {
    // Example: drag 1 at dt 0.02 should scale velocity by 1/1.02 per step; raised to the power 50
    // that is about 0.372, so damping is about 0.628. The guard also avoids dividing by a zero dt.
    if (drag <= 0.f || dt <= 0.f) return 0.f;
    return 1.f - std::pow(1.f / (1.f + dt * drag), 1.f / dt);
}
float Free(int constraints, int flag) { return (constraints & flag) ? 0.f : 1.f; }
}  // namespace

// Returns true only when a body already in the world switched between kinematic and dynamic, so
// the caller can react to the switch.
bool Rigidbody::ApplySettings(float dt, Vector3 gravity) {
    btRigidBody* rb = body();
    // Bullet treats zero mass as immovable, so a dynamic body gets a tiny positive mass at least.
    float m = std::max(mass, 1e-7f);
    bool kinematicChanged = isKinematic != appliedKinematic_;
    bool massChanged = m != appliedMass_ || kinematicChanged;
    if (massChanged) {
        btVector3 inertia(0, 0, 0);
        if (isKinematic) {
            rb->setMassProps(0.f, inertia);
            rb->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            rb->getCollisionShape()->calculateLocalInertia(m, inertia);
            rb->setMassProps(m, inertia);
            // Leaving kinematic mode must lift the never-deactivate state, or the dynamic body
            // could never fall asleep.
            if (rb->getActivationState() == DISABLE_DEACTIVATION) rb->forceActivationState(ACTIVE_TAG);
        }
        // Bullet marks zero-mass bodies static; a kinematic body must stay kinematic to meet statics' triggers.
        int flags = rb->getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        rb->setCollisionFlags(flags | (isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
        rb->updateInertiaTensor();
        appliedMass_ = m;
        appliedKinematic_ = isKinematic;
    }
    Vector3 wantedGravity = useGravity ? gravity : Vector3(0.f);
    // Bullet stores gravity as a force scaled by mass, so a mass change needs it set again even
    // when the acceleration is the same.
    if (massChanged || wantedGravity != appliedGravityValue_) {
        rb->setGravity(bt::ToBt(wantedGravity));
        appliedGravityValue_ = wantedGravity;
    }
    // The damping value depends on the step length, so a new dt recomputes it even with unchanged
    // drag.
    if (drag != appliedDrag_ || angularDrag != appliedAngularDrag_ || dt != appliedDt_) {
        rb->setDamping(Damping(drag, dt), Damping(angularDrag, dt));
        appliedDrag_ = drag, appliedAngularDrag_ = angularDrag, appliedDt_ = dt;
    }
    if (constraints != appliedConstraints_) {
        int c = constraints;
        rb->setLinearFactor({Free(c, kFreezePositionX), Free(c, kFreezePositionY), Free(c, kFreezePositionZ)});
        rb->setAngularFactor({Free(c, kFreezeRotationX), Free(c, kFreezeRotationY), Free(c, kFreezeRotationZ)});
        appliedConstraints_ = c;
    }
    return kinematicChanged && rb->isInWorld();
}

void Rigidbody::BeginStep() {
    // Taken before queued impulses are applied, so it holds the velocity from before this step's
    // pushes.
    stepStartVelocity_ = velocity();
    movedKinematic_ = false;
    if (hasMoveTarget_ || hasRotateTarget_) {
        // Starting from the current pose keeps the position when only a rotation was requested,
        // and the reverse.
        btTransform pose = body()->getWorldTransform();
        if (hasMoveTarget_) pose.setOrigin(bt::ToBt(moveTarget_));
        if (hasRotateTarget_) pose.setRotation(bt::ToBt(glm::normalize(rotateTarget_)));
        body()->setWorldTransform(pose);
        // A kinematic body keeps its previous pose as the interpolation start, so Bullet gives it the
        // velocity that carries it there and it pushes what it meets.
        if (!isKinematic) body()->setInterpolationWorldTransform(pose);
        body()->activate(true);
        movedKinematic_ = isKinematic;
        hasMoveTarget_ = hasRotateTarget_ = false;
        // Must run before the check below, which would otherwise put the moved kinematic body back
        // to sleep.
        if (kinematicAsleep_) WakeUp();
    }
    if (isKinematic) {
        // Bullet keeps kinematic bodies awake to follow their poses; one put to sleep is held asleep here.
        if (kinematicAsleep_ && body()->getActivationState() != ISLAND_SLEEPING)
            body()->forceActivationState(ISLAND_SLEEPING);
        // Pushes on a kinematic body are discarded, so they cannot burst out if it later turns
        // dynamic.
        force_ = torque_ = impulse_ = torqueImpulse_ = Vector3(0.f);
        return;
    }
    // With nothing queued the body is left alone; activating it every step would keep it from ever
    // sleeping.
    if (force_ == Vector3(0.f) && torque_ == Vector3(0.f) && impulse_ == Vector3(0.f) &&
        torqueImpulse_ == Vector3(0.f))
        return;
    body()->activate(true);
    body()->applyCentralForce(bt::ToBt(force_));
    body()->applyTorque(bt::ToBt(torque_));
    body()->applyCentralImpulse(bt::ToBt(impulse_));
    body()->applyTorqueImpulse(bt::ToBt(torqueImpulse_));
    force_ = torque_ = impulse_ = torqueImpulse_ = Vector3(0.f);
}

// A kinematic body counts only in a step that consumed a move target, a dynamic one whenever it is
// awake.
bool Rigidbody::MovedByStep() const { return (!isKinematic && body()->isActive()) || movedKinematic_; }

}  // namespace engine
