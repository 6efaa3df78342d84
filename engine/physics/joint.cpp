#include "engine/physics/joint.h"

#include "engine/core/runtime.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Joint::Reflect(Reflection<Joint>& r) {
    r.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("breakForce", &Joint::breakForce)
        .Field("breakTorque", &Joint::breakTorque);
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnComponentEnable() { Runtime::Current().Module<PhysicsWorld>().AddJoint(this); }

void Joint::OnComponentDisable() {
    if (auto* world = Runtime::Current().FindModule<PhysicsWorld>()) world->RemoveJoint(this);
}

Vector3 Joint::currentForce() const {
    return slot_.constraint ? bt::FromBt(slot_.feedback->m_appliedForceBodyA) : Vector3(0.f);
}

// Bullet gives the torque about the body's center; the joint's own torque is taken about its anchor,
// so a body hanging off center strains its joint by its weight times the lever.
Vector3 Joint::currentTorque() const {
    if (!slot_.constraint) return Vector3(0.f);
    Vector3 lever = slot_.body->rotation() * (anchor * transform()->lossyScale());
    return bt::FromBt(slot_.feedback->m_appliedTorqueBodyA) - glm::cross(lever, currentForce());
}

btMatrix3x3 Joint::Axes() const { return AxesFrom(axis, Vector3(0.f, 0.f, 1.f)); }

btMatrix3x3 Joint::AxesFrom(Vector3 x, Vector3 zHint) {
    float len = glm::length(x);
    x = len > 1e-6f ? x / len : Vector3(1.f, 0.f, 0.f);
    Vector3 z = zHint - x * glm::dot(zHint, x);
    if (glm::length(z) < 1e-4f) z = glm::cross(x, std::abs(x.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0));
    z = glm::normalize(z);
    Vector3 y = glm::cross(z, x);
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

}  // namespace engine
