/*
 * Gives the name of an attachment kind, or its number as text when the value has no name.
 */
#include "game/weapons/weapon_attach_type.h"

#include <array>

namespace game {

std::string ToString(WeaponAttachType type) {
    static constexpr std::array<const char*, 5> kNames = {"None", "Clip", "Scope", "Muzzle", "Other"};
    const auto n = static_cast<int32_t>(type);
    return n >= 0 && n < static_cast<int32_t>(kNames.size()) ? kNames[n] : std::to_string(n);
}

}  // namespace game
