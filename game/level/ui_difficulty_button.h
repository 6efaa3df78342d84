#pragma once
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/frontend/ui_button.h"

namespace game {

// One range button of the difficulty popup; its toggle shares a group with the other two in content, so
// selecting one turns the others off.
class UIDifficultyButton : public UIButton {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Toggle> toggle;
    std::shared_ptr<engine::Sprite> unselected;
    std::shared_ptr<engine::Sprite> selected;

    static void Reflect(engine::Reflection<UIDifficultyButton>& r);

    void Select();
    void Unselect();
    void SetSpriteSelected();
    void SetSpriteUnselected();
    // Bound to the toggle's change event in content.
    void ToggleValueChange();
};

}  // namespace game
