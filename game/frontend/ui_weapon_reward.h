#pragma once
#include <memory>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/reflection.h"
#include "engine/render/sprite.h"
#include "game/weapons/player_weapon_settings.h"
#include "game/weapons/weapon_id.h"

namespace game {

// The reward weapon of each level as a picture, locked or not; held by the pause menu and the difficulty popup.
struct UIWeaponReward {
    struct Element {
        WeaponID id = WeaponID::Unarmed;
        std::shared_ptr<engine::Sprite> sprUnlock;
        std::shared_ptr<engine::Sprite> sprLock;

        // sprUnlock once the weapon is unlocked, else sprLock.
        std::shared_ptr<engine::Sprite> GetSprite() const;

        static void Reflect(engine::Reflection<Element>& r) {
            r.Field("id", &Element::id).Field("sprUnlock", &Element::sprUnlock).Field("sprLock", &Element::sprLock);
        }
    };

    std::shared_ptr<PlayerWeaponSettings> settings;
    std::vector<Element> element;

    // The element of the level's reward weapon; an empty one when the level has none or no element matches.
    Element GetElement(int level) const;
    std::shared_ptr<engine::Sprite> GetSprite(int level) const;
    // ids[i] into element[i] for the elements there are.
    void SetWeaponsID(const std::vector<WeaponID>& ids);

    static void Reflect(engine::Reflection<UIWeaponReward>& r) {
        r.Field("settings", &UIWeaponReward::settings).Field("element", &UIWeaponReward::element);
    }
};

}  // namespace game
