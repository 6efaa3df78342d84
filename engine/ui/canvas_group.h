#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

class GameObject;

// Fades and locks a whole subtree: alpha multiplies every graphic under it; non-interactable groups make
// their controls ignore presses; non-blocking groups let pointers through.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Reflect(Reflection<CanvasGroup>& r);

    // What the groups above (and on) an object add up to.
    static float AlphaAt(const GameObject* go);
    static bool InteractableAt(const GameObject* go);
    static bool BlocksRaycastsAt(const GameObject* go);
};

}  // namespace engine
