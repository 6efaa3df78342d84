#pragma once
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/i_popup.h"

namespace game {

// The settings popup, opened from the menu and from the pause screen. It carries the switch of the frame counter.
class SettingsManager : public engine::Behaviour, public IPopup {
public:
    // A two-sided switch: the left image shows the on sprite while on, the right one while off.
    struct ToggleButton {
        bool on = false;
        engine::Ref<engine::Image> left;
        engine::Ref<engine::Image> right;
        std::shared_ptr<engine::Sprite> onSprite;
        std::shared_ptr<engine::Sprite> offSprite;

        static void Reflect(engine::Reflection<ToggleButton>& r);
        bool On() const { return on; }
        void Initialize() { TurnOn(false); }
        void Press() { TurnOn(!on); }
        void TurnOn(bool value);
    };

    bool m_RateUsClicked = false;
    engine::Ref<engine::GameObject> m_CameraMoveTouch;  // the touch-look area
    engine::Ref<engine::GameObject> MyPauseCanvas;
    ToggleButton toggleButton;

    static void Reflect(engine::Reflection<SettingsManager>& r);

    // Hides the popup; in a level the pause screen it was opened from shows again.
    void CloseButtonClicked();
    void RemovePopup() override { CloseButtonClicked(); }
    void RateUsClicked() { m_RateUsClicked = true; }
    // Switches the start-up controller's frame counter, when it carries one.
    void ToggleFPS();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace game
