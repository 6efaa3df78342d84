#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// Marks the player's object as the one that carries the player's presets; it has no behaviour of its own.
class PlayerPresets : public engine::Behaviour {
public:
    static void Reflect(engine::Reflection<PlayerPresets>&) {}
};

}  // namespace game
