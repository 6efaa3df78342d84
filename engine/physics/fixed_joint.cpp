/*
 * Registers the fixed joint and supplies its Bullet constraint; fields, frames and lifetime
 * handling come from Joint.
 */
#include "engine/physics/fixed_joint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

ENGINE_REGISTER_COMPONENT(FixedJoint);

void FixedJoint::Reflect(Reflection<FixedJoint>& r) { r.Base<Joint>(); }

std::unique_ptr<btTypedConstraint> FixedJoint::MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                              const btTransform& frameB) const {
    // The constraint refers to both bodies without owning them, so they must outlive it.
    return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

}  // namespace engine
