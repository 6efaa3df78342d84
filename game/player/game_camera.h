#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// Marks the game's camera so others find it in the registry.
class GameCamera : public engine::Behaviour {
public:
    static void Reflect(engine::Reflection<GameCamera>&) {}

    void Awake() override;
};

}  // namespace game
