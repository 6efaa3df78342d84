#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// Adds the point system and result screen scene to the level it sits in.
class LoadLevelAdditive : public engine::Behaviour {
public:
    static constexpr const char* kPointSystemScene = "UIPointSystem";

    static void Reflect(engine::Reflection<LoadLevelAdditive>&) {}

    void Start() override;
};

}  // namespace game
