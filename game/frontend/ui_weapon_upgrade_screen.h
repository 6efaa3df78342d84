#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/weapons/weapon_attachment_manager.h"
#include "game/weapons/weapon_upgrade.h"
#include "game/weapons/weapon_values.h"

namespace game {

class UIButton;
class UIUpgradeSlot;
class UIUpgradeSlotManager;
class UIWeapon;
class WeaponStats;
class WeaponWorldSpacePage;

// The weapon-upgrade shop: the carousel's weapon with its name, price, stat bars and upgrade slots; buys
// weapons and upgrades with cubes and offers a rewarded video when they run short.
class UIWeaponUpgradeScreen : public engine::Behaviour {
public:
    int rewardedCubes = 100;  // per rewarded video
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::Text> UICurrency;
    engine::Ref<engine::Text> UIWeaponCost;
    engine::Ref<UIButton> closeButton;
    engine::Ref<UIButton> freeCubesButton;
    engine::Ref<UIButton> buyWeaponButton;
    engine::Ref<UIButton> plusButton;
    engine::Ref<UIButton> magicButton;  // free cubes for testing; hidden outside debug builds
    engine::Ref<UIUpgradeSlotManager> upgradeSlotManager;
    engine::Ref<WeaponWorldSpacePage> page;
    engine::Ref<engine::Animator> buyWeaponAnimator;
    engine::Ref<engine::Animator> currencyAnimator;
    WeaponValues maxValues{100, 1.f, 500.f, 60.f};  // the stat bars' maxima
    std::vector<engine::Ref<UIUpgradeSlot>> toggleUpgrade;
    std::vector<engine::Ref<engine::Slider>> statsSlider;  // damage, fire rate, range

    static void Reflect(engine::Reflection<UIWeaponUpgradeScreen>& r);

    int RewardedCubes() const { return rewardedCubes; }

    void BuyWeapon();
    void BuyUpgrade(WeaponUpgrade::ID id, const WeaponStats& stats);
    void ToggleUpgrade(WeaponUpgrade::ID id, bool on);
    void UpdateSelectedWeapon(UIWeapon* selected);
    void OnWeaponSelected(UIWeapon* selected) { UpdateSelectedWeapon(selected); }
    void UpdateBlockCurrencyText();
    void UpdateFreeCubesButton();
    void SetSliders(const WeaponStats& stats);
    void ToggleUpdatePrice(WeaponUpgrade::ID type, WeaponAttachmentManager& attachManager);
    // Null when no slot has that id.
    UIUpgradeSlot* GetToggleButton(WeaponUpgrade::ID type) const;
    void OpenPopup();
    void FreeCubesAd();
    void PlusButtonAd();
    void WatchVideoResult();
    void AddCubes();
    void RemoveCubes();
    // Back to the menu, whose manager this scene hid.
    void Close();
    static void InternalClose();

    // A custom analytics event without parameters; nothing without an analytics manager.
    static void SendAnalytics(const std::string& name);
    // A rewarded video worth cubes: granted runs when the host reports the reward while the requester lives
    // (and adds them); once the requester is gone the cubes are added all the same.
    static void PlayCubeVideo(engine::Behaviour* requester, int cubes, std::function<void()> granted);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    UIWeapon* Selected() const;
    void ShowSlots(UIWeapon& selected, const WeaponStats* stats);
    void RefreshAfterCubes();

    std::vector<std::pair<engine::Ref<UIButton>, engine::Event<>::Token>> buttonTokens_;
    std::vector<std::pair<engine::Ref<UIUpgradeSlot>, int>> slotTokens_;
    engine::Event<UIWeapon*>::Token pageToken_ = 0;
};

}  // namespace game
