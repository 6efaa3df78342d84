#pragma once
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/render/sprite.h"
#include "game/weapons/power_up.h"

namespace game {

// One power-up's picture: in colour when the player owns it, grey when not.
class PowerUpSwapScript : public engine::Behaviour {
public:
    PowerUp::Type m_Type = PowerUp::Type::none;
    std::shared_ptr<engine::Sprite> m_Colour, m_Grey;

    static void Reflect(engine::Reflection<PowerUpSwapScript>& r);

    void OnEnable() override;
};

}  // namespace game
