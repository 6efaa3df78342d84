/*
 * Finds the weapon in hand by walking the holder's children, then raises its reserve to an amount
 * worked out from its clip. RewardAmmo is reflected by name, so it can be invoked without a direct
 * call. The holder is looked up on first need and kept in m_WeaponList, while the weapon itself is
 * searched for afresh on each reward.
 */
#include "game/weapons/earn_ammo_script.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "game/core/locator.h"
#include "game/frontend/ui_manager.h"
#include "game/level/balance_central.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"

namespace game {

namespace {
constexpr int kSingleShotReserve = 4;
}  // namespace

void EarnAmmoScript::Reflect(engine::Reflection<EarnAmmoScript>& r) {
    r.Field("m_WeaponList", &EarnAmmoScript::m_WeaponList)
        .Field("watchVideoText", &EarnAmmoScript::watchVideoText)
        .Method("RewardAmmo", &EarnAmmoScript::RewardAmmo);
}

void EarnAmmoScript::Start() { UI = Locator::Get<UIManager>(); }

// Asks the locator first and searches the scene only if that has none. Null means no PlayerWeapons
// was found, and the next call tries again.
engine::GameObject* EarnAmmoScript::WeaponHolder() {
    if (!m_WeaponList) {
        PlayerWeapons* set = Locator::Get<PlayerWeapons>();
        if (!set) set = engine::Object::FindObjectOfType<PlayerWeapons>();
        if (set) m_WeaponList = engine::Ref<engine::GameObject>(set->gameObject());
    }
    return m_WeaponList.get();
}

// The reward comes without a video: the offer's label goes, and the reward is counted.
void EarnAmmoScript::RewardAmmo() {
    engine::GameObject* holder = WeaponHolder();
    if (watchVideoText) engine::Object::Destroy(watchVideoText.get());
    if (UI) UI->SetAdsCount(UI->AdsCount() + 1);
    if (!holder) return;
    m_WeaponToReward = nullptr;
    for (int i = 0; i < holder->transform()->childCount(); ++i) {
        engine::GameObject* child = holder->transform()->GetChild(i)->gameObject();
        // If several active children carry a Weapon, the last one wins.
        if (Weapon* weapon = child->activeSelf() ? child->GetComponent<Weapon>() : nullptr) m_WeaponToReward = weapon;
    }
    // Taking the larger value means a reward never lowers a reserve that is already fuller.
    if (m_WeaponToReward) m_WeaponToReward->ammo = std::max(m_WeaponToReward->ammo, RewardFor(*m_WeaponToReward));
}

// A clip and the balance's share of one more; a single-shot weapon gets four rounds.
int EarnAmmoScript::RewardFor(const Weapon& weapon) {
    const int clip = weapon.bulletsPerClip;
    if (clip == 1) return kSingleShotReserve;
    const BalanceCentral* balance = BalanceCentral::instance();
    if (!balance) return clip;
    // The share is a percentage and the cast drops the fraction: a clip of 7 at 50 gives 7 + 3.5,
    // so 10 rounds.
    return static_cast<int>(static_cast<float>(clip) + balance->NumberOfAmmoPerClip() * static_cast<float>(clip) / 100.f);
}

ENGINE_REGISTER_COMPONENT(EarnAmmoScript);

}  // namespace game
