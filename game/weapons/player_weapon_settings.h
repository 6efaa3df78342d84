#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/reflection.h"
#include "game/weapons/weapon_id.h"

namespace game {

// Every weapon the player can carry, as weapon templates, and the ones that a saved unlock makes available.
// A designer record in content/data, shared by the weapon set, the use ray, the level screen and the shop.
class PlayerWeaponSettings {
public:
    std::vector<WeaponID> unlockables;
    std::vector<engine::Template> weapons;

    static void Reflect(engine::Reflection<PlayerWeaponSettings>& r);
    // Every template named is a weapon: its root carries a Weapon.
    std::string Validate() const;

    const std::vector<WeaponID>& Unlockables() const { return unlockables; }
    const std::vector<engine::Template>& Weapons() const { return weapons; }
    // The first template whose weapon has that identifier; an empty template when none has.
    engine::Template Item(WeaponID id) const;
    // An empty template for an index outside the list.
    engine::Template Item(int index) const;
    // Slot i then holds the first template of identifier i, for as many slots as there are templates; a slot
    // without one stays empty and templates of higher identifiers drop out. For the content editor.
    void Sort();

    // The identifier a weapon template gives its Weapon; nothing for an empty template or another kind.
    static std::optional<WeaponID> IdOf(const engine::Template& weapon);
};

}  // namespace game
