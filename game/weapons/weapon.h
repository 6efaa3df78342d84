#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "game/weapons/weapon_attachment_manager.h"
#include "game/weapons/weapon_id.h"
#include "game/weapons/weapon_values.h"

namespace game {

class WeaponStats;

// A weapon the player holds: guns, bows, wands, blades and bare hands. Here its identity and current values;
// the bought upgrades are folded into the editor's base values when the weapon starts.
class Weapon : public engine::Behaviour {
public:
    using Values = WeaponValues;

    WeaponID id = WeaponID::Unarmed;
    std::shared_ptr<WeaponStats> stats;
    Values _values;  // the base values in the editor; the upgraded ones once the weapon started
    WeaponAttachmentManager attachmentManager;

    static void Reflect(engine::Reflection<Weapon>& r);

    int32_t damage() const { return _values.damage; }
    float fireRate() const { return _values.fireRate; }
    float range() const { return _values.range; }
    float fov() const { return _values.fov; }
    const Values& values() const { return _values; }
    void values(const Values& value) { _values = value; }
    WeaponStats* Stats() const { return stats.get(); }
    WeaponAttachmentManager& AttachmentManager() { return attachmentManager; }

    // Folds the upgrades that are bought and switched on into the values; without stats they stay as set.
    void SetCurrentValues();
    // Takes the identifier from the object's name: the last one, in number order, whose name equals the
    // object's name or contains it, ignoring case. For setting weapons up in the editor.
    void SetID();
};

}  // namespace game
