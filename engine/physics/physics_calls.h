#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine::physics_detail {

// Calls f on every behaviour of an active object that is awake and not being destroyed. A call may
// deactivate or destroy anything; later receivers are checked again.
template <class F>
void SendTo(GameObject* go, F&& f) {
    if (!go || !go->activeInHierarchy()) return;
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : go->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
    for (auto& r : receivers)
        if (r && !r->IsDestroying() && r->awoken() && go->activeInHierarchy()) f(r.get());
}

}  // namespace engine::physics_detail
