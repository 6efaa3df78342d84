/*
 * Declares the canvas as a set of scene references grouped into two reflected structs, with
 * getters that hand the parts out. Some getters implement the HUD interface, so code that knows
 * only IGamePlayHud can use them; the others need this class. Most read the canvas's own fields,
 * but the health, timer and ammunition texts are fetched from the information manager. Object
 * getters return plain pointers that can be null, and sprite getters return shared ownership.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/button_up_listener.h"
#include "game/frontend/i_game_play_hud.h"
#include "game/player/joystick.h"

namespace game {

class UIButton;

// The in-game canvas: it holds the canvas's parts for the UI manager, the player and the weapons, and wires
// the two weapon-switch buttons while it shows.
class UIGamePlay : public engine::Behaviour, public IGamePlayHud {
public:
    // The crosshair, the tap prompt with its sprites, and the cube panel. It has its own Reflect,
    // so it can be a nested field of the canvas.
    struct Normal {
        engine::Ref<engine::GameObject> cubePanel;
        engine::Ref<engine::Image> crosshairs;
        engine::Ref<engine::Image> tapIcon;
        engine::Ref<engine::Text> tapLabel;
        std::shared_ptr<engine::Sprite> tapSprite;
        std::shared_ptr<engine::Sprite> swapSprite;
        std::shared_ptr<engine::Sprite> noPickupSprite;

        static void Reflect(engine::Reflection<Normal>& r);
    };

    // The parts the player touches: the fire panel and button picture, the joystick and the pause
    // button.
    struct Controls {
        engine::Ref<engine::GameObject> firePanel;
        engine::Ref<engine::Image> fireButtonImage;
        engine::Ref<Joystick> joystick;
        engine::Ref<engine::GameObject> pauseButton;

        static void Reflect(engine::Reflection<Controls>& r);
    };

    engine::Ref<UIButton> prevButton;
    engine::Ref<UIButton> nextButton;
    // Switched together by ActiveAllPopups.
    std::vector<engine::Ref<engine::GameObject>> popup;
    Normal _normal;
    Controls _controls;

    static void Reflect(engine::Reflection<UIGamePlay>& r);

    // Returned by reference, so it stays valid only as long as this component does.
    const Normal& normal() const { return _normal; }
    const Controls& controls() const { return _controls; }
    engine::GameObject* cubePanel() const { return _normal.cubePanel.get(); }
    std::shared_ptr<engine::Sprite> noPickupSprite() const { return _normal.noPickupSprite; }
    engine::GameObject* firePanel() const { return _controls.firePanel.get(); }
    engine::Image* fireButtonImage() const { return _controls.fireButtonImage.get(); }
    engine::GameObject* pauseButton() const override { return _controls.pauseButton.get(); }

    Joystick* joystick() const override { return _controls.joystick.get(); }
    engine::Image* crosshairs() const override { return _normal.crosshairs.get(); }
    engine::Image* tapIcon() const override { return _normal.tapIcon.get(); }
    engine::Text* tapLabel() const override { return _normal.tapLabel.get(); }
    std::shared_ptr<engine::Sprite> tapSprite() const override { return _normal.tapSprite; }
    // The spelling has to match the base class's virtual function, so rename both together. It
    // returns swapSprite.
    std::shared_ptr<engine::Sprite> sawpSprite() const override { return _normal.swapSprite; }
    // The information manager's texts.
    engine::Text* healthText() const override;
    // Defined in the source file, because it needs the full type of the information manager.
    engine::Text* timerText() const override;
    engine::Text* ammoText() const override;

    // Ask the registered player weapon set to switch forward or back.
    void SwitchNextWeapon();
    void SwitchPreviousWeapon();
    void ActiveAllPopups(bool value);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Hold the button subscriptions that OnEnable adds and OnDisable removes.
    ButtonUpListener next_;
    ButtonUpListener previous_;
};

}  // namespace game
