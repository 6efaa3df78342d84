#pragma once
#include "engine/physics/joint.h"

namespace engine {

// A ball joint with limits for ragdoll limbs, in degrees from the pose the joint was made in: twist about
// axis between lowTwistLimit and highTwistLimit, swing about swingAxis up to swing1Limit either way and
// about the axis square to both up to swing2Limit. On Bullet's cone-twist constraint: its twist runs about
// the frame's x (axis), swing 1 about z (swingAxis) and swing 2 about y. Its twist range is symmetric, so
// the frame is turned to the middle of the low and high limits. Bullet enforces a limit from the step after
// it is passed, so a hard hit can carry a limb a few degrees past it for a step.
class CharacterJoint : public Joint {
public:
    Vector3 swingAxis{0.f, 1.f, 0.f};
    float lowTwistLimit = -20.f;
    float highTwistLimit = 70.f;
    float swing1Limit = 40.f;
    float swing2Limit = 40.f;

    static void Reflect(Reflection<CharacterJoint>& r);
    std::string Validate() const override;

protected:
    btMatrix3x3 Axes() const override;
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const override;
};

}  // namespace engine
