#include "engine/physics/character_joint.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

ENGINE_REGISTER_COMPONENT(CharacterJoint);

namespace {
// Bullet starts holding a limit only once it is passed; starting at 90% of the range keeps a hard hit
// from carrying a limb far past it in one step, and the limb still reaches the limit itself.
constexpr float kSoftness = 0.9f;
}  // namespace

void CharacterJoint::Reflect(Reflection<CharacterJoint>& r) {
    r.Base<Joint>()
        .Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit);
}

std::string CharacterJoint::Validate() const {
    if (!(lowTwistLimit >= -180.f && highTwistLimit <= 180.f && lowTwistLimit <= highTwistLimit))
        return "twist limits must satisfy -180 <= lowTwistLimit <= highTwistLimit <= 180, got " +
               std::to_string(lowTwistLimit) + " and " + std::to_string(highTwistLimit);
    if (!(swing1Limit >= 0.f && swing1Limit <= 180.f)) return "swing1Limit must be 0..180, got " + std::to_string(swing1Limit);
    if (!(swing2Limit >= 0.f && swing2Limit <= 180.f)) return "swing2Limit must be 0..180, got " + std::to_string(swing2Limit);
    return {};
}

btMatrix3x3 CharacterJoint::Axes() const { return AxesFrom(axis, swingAxis); }

std::unique_ptr<btTypedConstraint> CharacterJoint::MakeConstraint(btRigidBody& a, btRigidBody& b,
                                                                  const btTransform& frameA,
                                                                  const btTransform& frameB) const {
    float middle = glm::radians((lowTwistLimit + highTwistLimit) * 0.5f);
    float span = glm::radians((highTwistLimit - lowTwistLimit) * 0.5f);
    // Bullet measures the connected frame against this one: the turn by -middle makes its symmetric span
    // cover lowTwistLimit..highTwistLimit of this body against the connected one.
    btTransform turned = frameA * btTransform(btQuaternion(btVector3(1, 0, 0), -middle));
    auto joint = std::make_unique<btConeTwistConstraint>(a, b, turned, frameB);
    joint->setLimit(glm::radians(swing1Limit), glm::radians(swing2Limit), span, kSoftness);
    return joint;
}

}  // namespace engine
