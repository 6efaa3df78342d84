/*
 * Connects the in-game canvas to two systems it reaches indirectly. A press on a weapon button
 * goes through the switch methods to AskWeaponSet, which finds the weapon set and its method by
 * name, while the text getters borrow their texts from the information manager at each call. The
 * button listeners exist only between OnEnable and OnDisable.
 */
#include "game/level/ui_game_play.h"

#include "game/core/locator.h"
#include "game/frontend/ui_button.h"
#include "game/level/ui_information_manager.h"

namespace game {

namespace {
// The weapon set lives with the player, a subsystem this one does not name.
void AskWeaponSet(const char* method) {
    // Both the type and the method are looked up by string, so renaming either one has to be
    // matched here; the compiler will not notice. With no weapon set registered the press does
    // nothing.
    if (engine::Behaviour* weapons = Locator::GetByTypeName("PlayerWeapons"))
        engine::TypeRegistry::Call(*weapons, method, {});
}

// Takes a pointer to member so that one null check serves all three getters. The result is null
// when there is no information manager or its text is not assigned, so callers must check it.
engine::Text* InformationText(engine::Ref<engine::Text> UIInformationManager::*text) {
    UIInformationManager* info = UIInformationManager::Instance();
    return info ? (info->*text).get() : nullptr;
}
}  // namespace

void UIGamePlay::Normal::Reflect(engine::Reflection<Normal>& r) {
    r.Field("cubePanel", &Normal::cubePanel)
        .Field("crosshairs", &Normal::crosshairs)
        .Field("tapIcon", &Normal::tapIcon)
        .Field("tapLabel", &Normal::tapLabel)
        .Field("tapSprite", &Normal::tapSprite)
        .Field("swapSprite", &Normal::swapSprite)
        .Field("noPickupSprite", &Normal::noPickupSprite);
}

void UIGamePlay::Controls::Reflect(engine::Reflection<Controls>& r) {
    r.Field("firePanel", &Controls::firePanel)
        .Field("fireButtonImage", &Controls::fireButtonImage)
        .Field("joystick", &Controls::joystick)
        .Field("pauseButton", &Controls::pauseButton);
}

void UIGamePlay::Reflect(engine::Reflection<UIGamePlay>& r) {
    r.Field("prevButton", &UIGamePlay::prevButton)
        .Field("nextButton", &UIGamePlay::nextButton)
        .Field("popup", &UIGamePlay::popup)
        .Field("_normal", &UIGamePlay::_normal)
        .Field("_controls", &UIGamePlay::_controls)
        .Method("SwitchNextWeapon", &UIGamePlay::SwitchNextWeapon)
        .Method("SwitchPreviousWeapon", &UIGamePlay::SwitchPreviousWeapon)
        .Method("ActiveAllPopups", &UIGamePlay::ActiveAllPopups);
}

engine::Text* UIGamePlay::healthText() const { return InformationText(&UIInformationManager::m_HealthText); }

engine::Text* UIGamePlay::timerText() const { return InformationText(&UIInformationManager::m_TimerText); }

engine::Text* UIGamePlay::ammoText() const { return InformationText(&UIInformationManager::m_AmmoText); }

void UIGamePlay::SwitchNextWeapon() { AskWeaponSet("SwitchToNext"); }

void UIGamePlay::SwitchPreviousWeapon() { AskWeaponSet("SwitchToPrevious"); }

void UIGamePlay::ActiveAllPopups(bool value) {
    // Empty entries in the list are skipped.
    for (const auto& go : popup)
        if (go) go->SetActive(value);
}

void UIGamePlay::OnEnable() {
    next_.Add(nextButton, [this] { SwitchNextWeapon(); });
    previous_.Add(prevButton, [this] { SwitchPreviousWeapon(); });
}

void UIGamePlay::OnDisable() {
    // Pairs with the Add calls in OnEnable, so disabling and enabling the canvas again does not
    // leave a press with two handlers.
    next_.Remove();
    previous_.Remove();
}

ENGINE_REGISTER_COMPONENT(UIGamePlay);

}  // namespace game
