#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class UIManager;

// The volume around the level: a player who leaves it has fallen off the world and is offered the save-me.
class KillOnExit : public engine::Behaviour {
public:
    engine::Ref<UIManager> UI;

    static void Reflect(engine::Reflection<KillOnExit>& r);

    void Start() override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
