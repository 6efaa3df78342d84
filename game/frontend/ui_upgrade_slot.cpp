/*
 * Shows one weapon upgrade and lets a tap buy it or switch it on and off. Set copies the state of
 * an attachment into the slot; OnPointerUp changes that state, redraws text and sprite, then tells
 * the listeners.
 */
#include "game/frontend/ui_upgrade_slot.h"

#include "engine/core/assets.h"

namespace game {

namespace {
// Switches the whole object, not just the component, and accepts null for an unassigned part.
void SetShown(engine::Component* part, bool value) {
    if (part) part->gameObject()->SetActive(value);
}
}  // namespace

void UIUpgradeSlot::Reflect(engine::Reflection<UIUpgradeSlot>& r) {
    r.Field("icon", &UIUpgradeSlot::icon)
        .Field("playBuyable", &UIUpgradeSlot::playBuyable)
        .Field("_type", &UIUpgradeSlot::_type, {"None", "Upgrade1", "Upgrade2", "Upgrade3"})
        .Field("titleLabel", &UIUpgradeSlot::titleLabel)
        .Field("costLabel", &UIUpgradeSlot::costLabel)
        .Field("infoLabel", &UIUpgradeSlot::infoLabel)
        .Field("cubeIcon", &UIUpgradeSlot::cubeIcon)
        .Field("image", &UIUpgradeSlot::image)
        .Field("spriteOn", &UIUpgradeSlot::spriteOn)
        .Field("spriteOff", &UIUpgradeSlot::spriteOff)
        .Method("Toggle", &UIUpgradeSlot::Toggle)
        .Method("BuyAndEquip", &UIUpgradeSlot::BuyAndEquip);
}

void UIUpgradeSlot::Awake() {
    button = GetComponent<engine::Button>();
    // Seeds the comparison in SetIcon, so a first Set of this kind leaves the icon objects as they
    // are.
    if (!icon.empty()) activeIcon = icon[0];
}

void UIUpgradeSlot::interactable(bool value) {
    if (button) button->interactable = value;
}

void UIUpgradeSlot::Set(const WeaponAttachment& attach) {
    SetIcon(attach.type());
    if (titleLabel) titleLabel->text = ToString(attach.type());
    // Both flags must be in place before SetInfo and SetSprite, which read them.
    on = attach.on;
    unlocked = attach.unlocked;
    SetInfo();
    SetSprite();
}

void UIUpgradeSlot::SetIcon(WeaponAttachType attType) {
    if (activeIcon.type == attType) return;
    // The old icon is hidden first, because activeIcon is about to be replaced.
    if (activeIcon.gameObject) activeIcon.gameObject->SetActive(false);
    const Icon* shown = GetIcon(attType);
    activeIcon = shown ? *shown : Icon{attType, {}};  // a kind without an icon shows none
    if (activeIcon.gameObject) activeIcon.gameObject->SetActive(true);
}

// The first entry wins if a kind is listed twice; null means it has no icon.
const UIUpgradeSlot::Icon* UIUpgradeSlot::GetIcon(WeaponAttachType attType) const {
    for (const Icon& i : icon)
        if (i.type == attType) return &i;
    return nullptr;
}

void UIUpgradeSlot::SetInfo() {
    if (!infoLabel) return;
    // The lock is tested first, so a locked slot shows its type even when on is set.
    infoLabel->text = !unlocked ? ToString(_type) : on ? "Equipped" : "Unequipped";
}

void UIUpgradeSlot::SetSprite() {
    if (image) image->sprite = on ? spriteOn : spriteOff;
}

void UIUpgradeSlot::SetCost(const std::string& text) {
    if (costLabel) costLabel->text = text;
}

void UIUpgradeSlot::SetCost(int cost) { SetCost(std::to_string(cost)); }

void UIUpgradeSlot::SetActiveCostAndIcon(bool value) {
    SetShown(costLabel.get(), value);
    SetShown(cubeIcon.get(), value);
}

void UIUpgradeSlot::Toggle() {
    on = !on;
    SetInfo();
    SetSprite();
}

void UIUpgradeSlot::BuyAndEquip() {
    unlocked = true;
    playBuyable = false;
    // Toggle flips on, so a slot that was off ends up equipped by the purchase.
    Toggle();
}

void UIUpgradeSlot::OnPointerUp(engine::PointerEventData&) {
    if (!interactable()) return;
    if (unlocked) Toggle();
    else BuyAndEquip();
    // Comes last, so listeners receive the new state.
    onToggle.Invoke(_type, on);
}

ENGINE_REGISTER_COMPONENT(UIUpgradeSlot);

}  // namespace game
