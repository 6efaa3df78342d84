/*
 * Registers the hinge joint and its limits, checks the limits, and builds a Bullet hinge from the
 * frames that Axes orients.
 */
#include "engine/physics/hinge_joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/math/types.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HingeJoint);

void JointLimits::Reflect(Reflection<JointLimits>& r) {
    r.Field("min", &JointLimits::min).Field("max", &JointLimits::max);
}

void HingeJoint::Reflect(Reflection<HingeJoint>& r) {
    r.Base<Joint>().Field("useLimits", &HingeJoint::useLimits).Field("limits", &HingeJoint::limits);
}

std::string HingeJoint::Validate() const {
    // Written as a negated condition so that a NaN limit is refused too. The check runs even when
    // useLimits is off.
    if (!(limits.min >= -180.f && limits.max <= 180.f && limits.min <= limits.max))
        return "limits must satisfy -180 <= min <= max <= 180, got " + std::to_string(limits.min) + " and " +
               std::to_string(limits.max);
    return {};
}

btMatrix3x3 HingeJoint::Axes() const {
    // z along the hinge axis, x and y square to it.
    btMatrix3x3 m = AxesFrom(axis, Vector3(0.f, 0.f, 1.f));
    // Reorders the columns from (x, y, z) to (y, z, x), which moves the axis to z and keeps the
    // frame right-handed. For axis (0, 1, 0) the columns become (-1, 0, 0), (0, 0, 1), (0, 1, 0).
    return btMatrix3x3(m[0][1], m[0][2], m[0][0], m[1][1], m[1][2], m[1][0], m[2][1], m[2][2], m[2][0]);
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                              const btTransform& frameB) const {
    auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
    // Limits are stored in degrees, while Bullet takes radians.
    if (useLimits) hinge->setLimit(glm::radians(limits.min), glm::radians(limits.max));
    return hinge;
}

}  // namespace engine
