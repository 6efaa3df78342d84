#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class FPSPlayer;
class UIManager;

// A kill volume: enemies that enter it die; the player who falls in is offered the save-me, health unchanged.
class Death : public engine::Behaviour {
public:
    engine::Ref<UIManager> UI;
    engine::Ref<FPSPlayer> player;

    static void Reflect(engine::Reflection<Death>& r);

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
