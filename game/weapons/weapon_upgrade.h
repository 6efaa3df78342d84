#pragma once
#include <cstdint>
#include <string>

#include "engine/core/reflection.h"
#include "game/weapons/weapon_values.h"

namespace game {

// One upgrade of a weapon, as set in its stats asset: the slot, its price in cubes and what it adds.
struct WeaponUpgrade {
    // The three upgrade slots; None is never saved or loaded.
    enum class ID : int32_t { None, Upgrade1, Upgrade2, Upgrade3 };

    ID id = ID::None;
    int32_t cost = 0;
    WeaponValues values;

    int32_t Cost() const { return cost; }

    static void Reflect(engine::Reflection<WeaponUpgrade>& r) {
        r.Field("id", &WeaponUpgrade::id, {"None", "Upgrade1", "Upgrade2", "Upgrade3"})
            .Field("cost", &WeaponUpgrade::cost)
            .Field("values", &WeaponUpgrade::values);
    }
};

std::string ToString(WeaponUpgrade::ID id);

}  // namespace game
