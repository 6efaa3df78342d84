#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/i_popup.h"
#include "game/frontend/button_up_listener.h"
#include "game/frontend/ui_weapon_reward.h"

namespace game {

class DynamicDifficultyManager;
class UIButton;
class UIDifficultyButton;

// The difficulty popup offered before the next level: its mission, the permanent weapon it can win, three
// range buttons whose toggles share one group, Play and Close. The back key closes it.
class UIDifficultySelection : public engine::Behaviour, public IPopup {
public:
    static constexpr int kLevels = 6;

    int level = -1;  // the slot of the level to play next
    engine::Ref<DynamicDifficultyManager> manager;
    engine::Ref<engine::Text> title, content1, content2;
    engine::Ref<engine::Image> imageWeapon;
    engine::Ref<UIButton> playButton, closeButton;
    std::vector<engine::Ref<UIDifficultyButton>> difficultyButton;  // index = range
    UIWeaponReward weaponReward;

    static void Reflect(engine::Reflection<UIDifficultySelection>& r);

    // Shows the popup for the level after the current one; outside a level it logs and stays closed.
    void Open();
    // Chooses the range on the ladder, selects its button and saves the choice.
    void SetMode(int mode);
    void Play();
    void Close();
    void RemovePopup() override { Close(); }
    void SetTitle();
    void SetContent1();
    void SetContent2();
    void SetWeaponSprite();
    const UIWeaponReward& WeaponReward() const { return weaponReward; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    ButtonUpListener play_;
    ButtonUpListener close_;
};

}  // namespace game
