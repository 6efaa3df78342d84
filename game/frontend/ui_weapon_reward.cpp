/*
 * Turns a level number into a picture by way of the settings' list of unlockable weapons, choosing
 * the locked or unlocked sprite from the saved state at each call.
 */
#include "game/frontend/ui_weapon_reward.h"

#include "game/core/data.h"
#include "game/core/index_utility.h"

namespace game {

std::shared_ptr<engine::Sprite> UIWeaponReward::Element::GetSprite() const {
    return Data::WeaponUnlocked(id) ? sprUnlock : sprLock;
}

UIWeaponReward::Element UIWeaponReward::GetElement(int level) const {
    if (!settings || IndexUtility::OutOfBounds(settings->Unlockables(), level)) return {};
    const WeaponID reward = settings->Unlockables()[level];
    for (const Element& e : element)
        if (e.id == reward) return e;
    return {};
}

// With no match the element's sprites are both null, so the result is null whatever the unlock
// state.
std::shared_ptr<engine::Sprite> UIWeaponReward::GetSprite(int level) const { return GetElement(level).GetSprite(); }

void UIWeaponReward::SetWeaponsID(const std::vector<WeaponID>& ids) {
    for (size_t i = 0; i < ids.size() && i < element.size(); ++i) element[i].id = ids[i];
}

}  // namespace game
