#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// Switches the bodies of a character's bones between animated (kinematic, asleep, colliders off as triggers)
// and ragdoll (simulated, awake, solid). Bones need a collider beside their body; one without is left alone.
class RagdollTransitions : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> boneParent;  // the root of the bones, shown when the ragdoll goes limp
    std::vector<engine::Ref<engine::GameObject>> excludeExternalModels;
    bool useAutoRootObject = true;

    static void Reflect(engine::Reflection<RagdollTransitions>& r);

    void DisableRagdoll();
    // Also a message and an animation event.
    void EnableRagdoll();

    // A body made limp on the spot (a fresh death) stays limp.
    void Start() override;

private:
    template <class F>
    void ForEachBone(F change);

    bool limp_ = false;
};

}  // namespace game
