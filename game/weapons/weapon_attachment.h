#pragma once
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "game/weapons/weapon_attach_type.h"
#include "game/weapons/weapon_id.h"
#include "game/weapons/weapon_upgrade.h"

namespace game {

// One visible part an upgrade adds to a weapon model, with its two saved flags: bought and switched on.
struct WeaponAttachment {
    WeaponUpgrade::ID _upgradeID = WeaponUpgrade::ID::None;
    WeaponAttachType _type = WeaponAttachType::None;
    bool unlocked = false;
    bool on = false;
    engine::Ref<engine::GameObject> _gameObject{};  // the part on the model; may be absent

    WeaponUpgrade::ID upgradeID() const { return _upgradeID; }
    int32_t upgradeIDToInt() const { return static_cast<int32_t>(_upgradeID); }
    WeaponAttachType type() const { return _type; }
    engine::GameObject* gameObject() const { return _gameObject.get(); }
    bool activeSelf() const { return _gameObject && _gameObject->activeSelf(); }

    void Set(bool value) { on = value; }
    void Set(bool isUnlocked, bool value) {
        unlocked = isUnlocked;
        on = value;
    }
    // Both flags under the weapon's key; an attachment without a slot keeps them only in memory.
    void Save(WeaponID id) const;
    void Load(WeaponID id);
    void SetActive(bool value);

    static void Reflect(engine::Reflection<WeaponAttachment>& r);
};

}  // namespace game
