/*
 * Keeps a range button's picture in step with its toggle, whether the state is set from code
 * through Select and Unselect or arrives through the toggle's change event.
 */
#include "game/level/ui_difficulty_button.h"

namespace game {

void UIDifficultyButton::Reflect(engine::Reflection<UIDifficultyButton>& r) {
    r.Base<UIButton>()
        .Field("image", &UIDifficultyButton::image)
        .Field("toggle", &UIDifficultyButton::toggle)
        .Field("unselected", &UIDifficultyButton::unselected)
        .Field("selected", &UIDifficultyButton::selected)
        .Method("Select", &UIDifficultyButton::Select)
        .Method("Unselect", &UIDifficultyButton::Unselect)
        .Method("ToggleValueChange", &UIDifficultyButton::ToggleValueChange);
}

void UIDifficultyButton::Select() {
    if (toggle) toggle->SetIsOn(true);
    // Set here as well as in ToggleValueChange, so the picture is right even when no toggle is
    // assigned.
    SetSpriteSelected();
}

void UIDifficultyButton::Unselect() {
    if (toggle) toggle->SetIsOn(false);
    SetSpriteUnselected();
}

void UIDifficultyButton::SetSpriteSelected() {
    if (image) image->sprite = selected;
}

void UIDifficultyButton::SetSpriteUnselected() {
    if (image) image->sprite = unselected;
}

void UIDifficultyButton::ToggleValueChange() {
    // A missing toggle counts as off and gets the unselected sprite.
    if (toggle && toggle->isOn()) SetSpriteSelected();
    else SetSpriteUnselected();
}

ENGINE_REGISTER_COMPONENT(UIDifficultyButton);

}  // namespace game
