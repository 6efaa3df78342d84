/*
 * Chooses the sprite of the Image on its own object each time the component is enabled; a flag
 * that changes while the component stays enabled shows only at the next enable.
 */
#include "game/weapons/power_up_swap_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

void PowerUpSwapScript::Reflect(engine::Reflection<PowerUpSwapScript>& r) {
    r.Field("m_Type", &PowerUpSwapScript::m_Type, {"bullet", "bulletRIP", "armor", "speed", "none"})
        .Field("m_Colour", &PowerUpSwapScript::m_Colour)
        .Field("m_Grey", &PowerUpSwapScript::m_Grey);
}

void PowerUpSwapScript::OnEnable() {
    const int* flag = PowerUp::Flag(m_Type);
    auto* picture = GetComponent<engine::Image>();
    // Without a flag for the type, or without an Image, the picture stays as it was; a flag value
    // other than 1 gives grey.
    if (flag && picture) picture->sprite = *flag == 1 ? m_Colour : m_Grey;
}

ENGINE_REGISTER_COMPONENT(PowerUpSwapScript);

}  // namespace game
