/*
 * Names an upgrade slot for text, and prints a value outside the enum, such as 7, as its number.
 */
#include "game/weapons/weapon_upgrade.h"

#include <array>

namespace game {

std::string ToString(WeaponUpgrade::ID id) {
    static constexpr std::array<const char*, 4> kNames = {"None", "Upgrade1", "Upgrade2", "Upgrade3"};
    const auto n = static_cast<int32_t>(id);
    return n >= 0 && n < static_cast<int32_t>(kNames.size()) ? kNames[n] : std::to_string(n);
}

}  // namespace game
