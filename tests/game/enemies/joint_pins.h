#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"

namespace enemies_test {

// Where each joint's anchor sits on the body it hangs from, taken while a ragdoll stands; afterwards, how far
// the joints have come apart (about 0 while the body holds together).
class JointPins {
public:
    explicit JointPins(std::vector<engine::CharacterJoint*> joints) : joints_(std::move(joints)) {
        for (const engine::CharacterJoint* j : joints_) {
            const engine::Vector3 anchor = j->transform()->TransformPoint(j->anchor);
            pins_.push_back(j->connectedBody->transform()->InverseTransformPoint(anchor));
        }
    }

    float WidestGap() const {
        float widest = 0.f;
        for (size_t i = 0; i < joints_.size(); ++i) {
            const engine::Vector3 own = joints_[i]->transform()->TransformPoint(joints_[i]->anchor);
            const engine::Vector3 theirs = joints_[i]->connectedBody->transform()->TransformPoint(pins_[i]);
            widest = std::max(widest, engine::VectorMath::Distance(own, theirs));
        }
        return widest;
    }

private:
    std::vector<engine::CharacterJoint*> joints_;
    std::vector<engine::Vector3> pins_;
};

}  // namespace enemies_test
