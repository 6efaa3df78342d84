#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

// Holds a set of button objects for the scene; it does nothing itself.
class ToggleUIButton : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> m_Buttons;

    static void Reflect(engine::Reflection<ToggleUIButton>& r) { r.Field("m_Buttons", &ToggleUIButton::m_Buttons); }
};

}  // namespace game
