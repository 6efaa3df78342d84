#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class UIButton;
class UIManager;

// The main menu: Play, Tutorial, Weapons and Credits.
class UIMenu : public engine::Behaviour {
public:
    engine::Ref<UIButton> playButton;
    engine::Ref<UIButton> weaponButton;
    engine::Ref<UIButton> tutorialButton;
    engine::Ref<engine::GameObject> trailerButton;
    engine::Ref<engine::GameObject> trailerText;

    static void Reflect(engine::Reflection<UIMenu>& r);

    // The start power-up offer waits until Play was pressed; it hands over its mark at start-up.
    static void SetPlayMark(void (*mark)());

    void PlayButton();
    void LoadTutorial();
    void LoadWeaponUpgrade();
    void InternalLoadWeaponUpgrade();
    void CreditButton();
    void CreatePrefsForLevelSelect();
    void MoreGamesButton() {}
    void TrailerButton() {}

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitializeButtons();
    void UnsetButtons();

    engine::Ref<UIManager> UI_;
    engine::Event<>::Token playToken_ = 0, tutorialToken_ = 0, weaponToken_ = 0;
};

}  // namespace game
