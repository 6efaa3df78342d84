/*
 * Switches a whole skeleton in one pass: both public methods run the same walk over the child
 * bodies and set opposite values on each body and its collider. The limp_ flag remembers which was
 * called last, so that Start poses the bones for animation only when no ragdoll has been asked for
 * yet.
 */
#include "game/enemies/ragdoll_transitions.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/messages.h"

namespace game {

void RagdollTransitions::Reflect(engine::Reflection<RagdollTransitions>& r) {
    r.Field("boneParent", &RagdollTransitions::boneParent)
        .Field("excludeExternalModels", &RagdollTransitions::excludeExternalModels)
        .Field("useAutoRootObject", &RagdollTransitions::useAutoRootObject)
        .Method("DisableRagdoll", &RagdollTransitions::DisableRagdoll)
        .Method(messages::kEnableRagdoll, &RagdollTransitions::EnableRagdoll);
}

void RagdollTransitions::Start() {
    if (!limp_) DisableRagdoll();
}

// Defined in this source file because both of its callers are here.
template <class F>
void RagdollTransitions::ForEachBone(F change) {
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true))
        if (auto* collider = body->gameObject()->GetComponent<engine::Collider>()) change(*body, *collider);
}

void RagdollTransitions::DisableRagdoll() {
    limp_ = false;
    ForEachBone([](engine::Rigidbody& body, engine::Collider& collider) {
        body.isKinematic = true;
        body.Sleep();
        collider.SetEnabled(false);
        collider.isTrigger = true;
    });
}

void RagdollTransitions::EnableRagdoll() {
    limp_ = true;
    // The bone root is switched on before the walk, so its bodies are active by the time they are
    // woken.
    if (boneParent) boneParent->SetActive(true);
    ForEachBone([](engine::Rigidbody& body, engine::Collider& collider) {
        body.isKinematic = false;
        body.WakeUp();
        collider.SetEnabled(true);
        collider.isTrigger = false;
    });
}

ENGINE_REGISTER_COMPONENT(RagdollTransitions);

}  // namespace game
