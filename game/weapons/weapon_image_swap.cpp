/*
 * Shows one weapon's picture by picking the colour or grey sprite list from the unlocked flag and
 * putting the entry at m_Index on the object's Image.
 */
#include "game/weapons/weapon_image_swap.h"

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/ui/image.h"

namespace game {

void WeaponImageSwap::Reflect(engine::Reflection<WeaponImageSwap>& r) {
    r.Field("m_Index", &WeaponImageSwap::m_Index)
        .Field("m_WeaponUnlocked", &WeaponImageSwap::m_WeaponUnlocked)
        .Field("m_Grey", &WeaponImageSwap::m_Grey)
        .Field("m_Colour", &WeaponImageSwap::m_Colour)
        .Method("SetWeapon", &WeaponImageSwap::SetWeapon);
}

void WeaponImageSwap::SetWeapon() {
    const auto& sprites = m_WeaponUnlocked ? m_Colour : m_Grey;
    // Only the chosen list is measured, and an empty one refuses even index 0.
    const bool outside = m_Index < 0 || m_Index >= static_cast<int32_t>(sprites.size());
    if (engine::FailIf(outside, this, "SetWeapon", m_WeaponUnlocked ? "m_Index is outside m_Colour" : "m_Index is outside m_Grey",
                       m_Index))
        return;
    // An object without an Image is passed over with no error.
    if (auto* image = GetComponent<engine::Image>()) image->sprite = sprites[m_Index];
}

ENGINE_REGISTER_COMPONENT(WeaponImageSwap);

}  // namespace game
