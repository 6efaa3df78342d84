#pragma once
#include "engine/physics/joint.h"

namespace engine {

// Degrees of turn about a hinge, from the pose the joint was made in.
struct JointLimits {
    float min = 0.f;
    float max = 0.f;

    static void Reflect(Reflection<JointLimits>& r);
};

// Lets the body turn only about axis through anchor (doors, hanging signs, knees). With useLimits the
// turn stays within limits, positive by the right-hand rule about axis as seen in the world.
class HingeJoint : public Joint {
public:
    bool useLimits = false;
    JointLimits limits;

    static void Reflect(Reflection<HingeJoint>& r);
    std::string Validate() const override;

protected:
    // Bullet's hinge turns about the frame's z axis.
    btMatrix3x3 Axes() const override;
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const override;
};

}  // namespace engine
