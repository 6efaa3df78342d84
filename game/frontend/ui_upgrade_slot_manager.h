#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class UIButton;
class UIUpgradeSlot;
class UIWeapon;
class UIWeaponUpgradeScreen;

// The shop's buy-upgrade button: it offers the first upgrade slot, in buying order, not yet bought.
class UIUpgradeSlotManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIUpgradeSlot>> slots;  // in buying order
    engine::Ref<engine::Text> buyUpgradeButtonCostText;
    engine::Ref<engine::Image> blockIcon;
    engine::Ref<UIButton> buyUpgradeButton;
    engine::Ref<UIWeaponUpgradeScreen> wuScreen;  // from the scene's finder when first needed

    static void Reflect(engine::Reflection<UIUpgradeSlotManager>& r);

    // Shows the button for an unlocked weapon with a slot left to buy, hides it otherwise.
    void CheckUnlockedSlots(const UIWeapon& weapon);
    // The button shows the slot's price and buys that slot when released.
    void SetBuyUpgradeButton(const UIUpgradeSlot& slot);

private:
    void ShowButton(bool value);
};

}  // namespace game
