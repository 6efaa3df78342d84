/*
 * Works out the combined effect of the canvas groups on an object and its ancestors. The three
 * queries share one upward walk and differ in how they combine: alphas are multiplied, the two
 * switches must be on in every group visited. An object with no groups gets 1 and true.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

namespace engine {
namespace {

// Visits the enabled groups from the object up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* go, F&& visit) {
    for (Transform* t = go->transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            visit(*g);
            // Checked after the visit, so the group that ignores its parents still counts itself.
            if (g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

void CanvasGroup::Reflect(Reflection<CanvasGroup>& r) {
    r.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}
ENGINE_REGISTER_COMPONENT(CanvasGroup);

float CanvasGroup::AlphaAt(const GameObject* go) {
    float a = 1.f;
    // A group at 0.5 inside another at 0.5 gives 0.25.
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace engine
