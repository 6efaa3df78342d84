/*
 * Picks the first listed slot whose upgrade is not yet bought and points one shared button at it.
 * The shop screen calls CheckUnlockedSlots after refreshing the slots, because the choice and the
 * price shown are read from the slots themselves. A release then goes to the screen's
 * ToggleUpgrade, which does the buying.
 */
#include "game/frontend/ui_upgrade_slot_manager.h"

#include "engine/core/game_object.h"
#include "game/core/finder.h"
#include "game/frontend/ui_button.h"
#include "game/frontend/ui_upgrade_slot.h"
#include "game/frontend/ui_weapon.h"
#include "game/frontend/ui_weapon_upgrade_screen.h"

namespace game {

void UIUpgradeSlotManager::Reflect(engine::Reflection<UIUpgradeSlotManager>& r) {
    r.Field("slots", &UIUpgradeSlotManager::slots)
        .Field("buyUpgradeButtonCostText", &UIUpgradeSlotManager::buyUpgradeButtonCostText)
        .Field("blockIcon", &UIUpgradeSlotManager::blockIcon)
        .Field("buyUpgradeButton", &UIUpgradeSlotManager::buyUpgradeButton)
        .Field("wuScreen", &UIUpgradeSlotManager::wuScreen);
}

void UIUpgradeSlotManager::CheckUnlockedSlots(const UIWeapon& weapon) {
    if (weapon.unlocked) {
        // With slots bought, unbought, unbought, the second is offered and the third waits for a
        // later refresh.
        for (const auto& slot : slots) {
            if (slot && !slot->Unlocked()) {
                SetBuyUpgradeButton(*slot);
                return;
            }
        }
    }
    ShowButton(false);
}

void UIUpgradeSlotManager::SetBuyUpgradeButton(const UIUpgradeSlot& slot) {
    if (!wuScreen) wuScreen = Finder::Get<UIWeaponUpgradeScreen>();
    ShowButton(true);
    if (buyUpgradeButtonCostText) buyUpgradeButtonCostText->text = slot.CostLabel();
    if (blockIcon) blockIcon->SetEnabled(true);
    if (!buyUpgradeButton) return;
    // Old handlers go first, otherwise one release would also ask for upgrades offered earlier.
    buyUpgradeButton->ClearOnUp();
    // The id is copied into the handler, so the slot reference need not outlive this call.
    buyUpgradeButton->AddOnUp([screen = wuScreen, id = slot.id()] {
        if (screen) screen->ToggleUpgrade(id, true);
    });
}

void UIUpgradeSlotManager::ShowButton(bool value) {
    if (buyUpgradeButton) buyUpgradeButton->gameObject()->SetActive(value);
}

ENGINE_REGISTER_COMPONENT(UIUpgradeSlotManager);

}  // namespace game
