#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine::physics_detail {

// Calls f on each of the given behaviours of an active object that is awake and not being destroyed.
// A call may deactivate or destroy anything; later receivers are checked again.
template <class F>
void SendToEach(GameObject* go, const std::vector<Ref<Behaviour>>& receivers, F&& f) {
    if (!go || !go->activeInHierarchy()) return;
    for (const Ref<Behaviour>& r : receivers)
        if (r && !r->IsDestroying() && r->awoken() && go->activeInHierarchy()) f(r.get());
}

// The same for every behaviour the object has now.
template <class F>
void SendTo(GameObject* go, F&& f) {
    if (!go || !go->activeInHierarchy()) return;
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : go->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
    SendToEach(go, receivers, f);
}

}  // namespace engine::physics_detail
