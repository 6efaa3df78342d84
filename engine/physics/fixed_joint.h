#pragma once
#include "engine/physics/joint.h"

namespace engine {

// Holds two bodies (or a body and the world) in the pose they had when the joint was made.
class FixedJoint : public Joint {
public:
    static void Reflect(Reflection<FixedJoint>& r);

protected:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const override;
};

}  // namespace engine
