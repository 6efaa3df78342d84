#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "game/core/i_popup.h"

namespace game {

class SaveLifeScript;
class UIManager;

// The save-me panel: the game freezes, the death is counted, and a real-time countdown declines by itself
// unless the player continues (SaveLifeScript on the same object).
class UISaveMe : public engine::Behaviour, public IPopup {
public:
    static constexpr int kDefaultCloseSeconds = 15;

    int closeSeconds = -1;
    int deaths = 0;
    engine::Ref<UIManager> UI;
    engine::Ref<engine::GameObject> touchController;
    engine::Ref<SaveLifeScript> saveLife;
    engine::Ref<engine::GameObject> continueButton;
    engine::Ref<engine::GameObject> noConnection;
    engine::Ref<engine::Text> selfDestructLabel;

    static void Reflect(engine::Reflection<UISaveMe>& r);

    void Open();
    // The back key declines.
    void RemovePopup() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Close();
    void ShowTouch(bool value);

    bool touchWasShown_ = false;
};

}  // namespace game
