/*
 * Connects the main menu's buttons to scene loads. Enabling the component subscribes its handlers
 * to the play, tutorial and weapon buttons, and disabling it removes them by the saved tokens.
 * Play loads level select directly, while the tutorial and the weapon upgrade go through UIManager
 * and its loading screen. The menu hides itself at once for the tutorial, but for the upgrade only
 * when the loading callback runs.
 */
#include "game/frontend/ui_menu.h"

#include "engine/services/player_prefs.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_button.h"
#include "game/frontend/ui_manager.h"

namespace game {

namespace {
// A function set once at start-up by the piece that owns the mark, never per run.
void (*g_playMark)() = nullptr;

// A missing button yields token 0, and Unsubscribe skips such a button, so menus may leave buttons
// unassigned.
engine::Event<>::Token Subscribe(const engine::Ref<UIButton>& button, std::function<void()> call) {
    return button ? button->up.Add(std::move(call)) : 0;
}

void Unsubscribe(const engine::Ref<UIButton>& button, engine::Event<>::Token token) {
    if (button) button->up.Remove(token);
}
}  // namespace

void UIMenu::SetPlayMark(void (*mark)()) { g_playMark = mark; }

void UIMenu::Reflect(engine::Reflection<UIMenu>& r) {
    r.Field("playButton", &UIMenu::playButton)
        .Field("weaponButton", &UIMenu::weaponButton)
        .Field("tutorialButton", &UIMenu::tutorialButton)
        .Field("trailerButton", &UIMenu::trailerButton)
        .Field("trailerText", &UIMenu::trailerText)
        .Method("PlayButton", &UIMenu::PlayButton)
        .Method("LoadTutorial", &UIMenu::LoadTutorial)
        .Method("LoadWeaponUpgrade", &UIMenu::LoadWeaponUpgrade)
        .Method("InternalLoadWeaponUpgrade", &UIMenu::InternalLoadWeaponUpgrade)
        .Method("CreditButton", &UIMenu::CreditButton)
        .Method("CreatePrefsForLevelSelect", &UIMenu::CreatePrefsForLevelSelect)
        .Method("MoreGamesButton", &UIMenu::MoreGamesButton)
        .Method("TrailerButton", &UIMenu::TrailerButton);
}

void UIMenu::Awake() { Locator::Add(this); }

// UIManager registers itself in its Awake, so the lookup waits for Start. The result may be null,
// and the users of UI_ check it.
void UIMenu::Start() { UI_ = engine::Ref<UIManager>(Locator::Get<UIManager>()); }

void UIMenu::OnEnable() { InitializeButtons(); }

// The handlers capture a raw this, so they must not stay on the buttons after the menu is
// disabled. Removal also keeps a second enable from subscribing twice, which would run each action
// twice per press.
void UIMenu::OnDisable() { UnsetButtons(); }

void UIMenu::InitializeButtons() {
    playToken_ = Subscribe(playButton, [this] { PlayButton(); });
    tutorialToken_ = Subscribe(tutorialButton, [this] { LoadTutorial(); });
    weaponToken_ = Subscribe(weaponButton, [this] { LoadWeaponUpgrade(); });
}

void UIMenu::UnsetButtons() {
    Unsubscribe(playButton, playToken_);
    Unsubscribe(tutorialButton, tutorialToken_);
    Unsubscribe(weaponButton, weaponToken_);
}

void UIMenu::PlayButton() {
    // The mark is optional; it runs before the load begins, so the press is already noted when
    // level select arrives.
    if (g_playMark) g_playMark();
    engine::PlayerPrefs::SetInt("ComesFromMenu", 0);
    SceneManagement::Load(scenes::kLevelSelect);
}

void UIMenu::LoadTutorial() {
    UIManager::LoadScene(scenes::kTutorial);
    gameObject()->SetActive(false);
    // The in-game canvas object belongs to the manager and may have been switched off, so it is
    // switched on here.
    if (UI_ && UI_->gameplay) UI_->gameplay->gameObject()->SetActive(true);
}

void UIMenu::LoadWeaponUpgrade() {
    // The menu may be gone by the time the loading screen closes, so the callback checks a Ref.
    // Until then the menu stays active.
    UIManager::LoadScene(scenes::kWeaponUpgrade, [self = engine::Ref<UIMenu>(this)] {
        if (self) self->InternalLoadWeaponUpgrade();
    });
}

// The upgrade shop brings its own screen; its close shows the manager again.
void UIMenu::InternalLoadWeaponUpgrade() {
    gameObject()->SetActive(false);
    if (UI_) UI_->gameObject()->SetActive(false);
}

void UIMenu::CreditButton() { SceneManagement::Load("Credits"); }

void UIMenu::CreatePrefsForLevelSelect() {
    // Writes the 0 only where the key is absent, so a value already stored survives.
    if (!engine::PlayerPrefs::HasKey("ComesFromMenu")) engine::PlayerPrefs::SetInt("ComesFromMenu", 0);
    if (engine::PlayerPrefs::HasKey("LevelToZoom")) engine::PlayerPrefs::SetInt("LevelToZoom", 1);
}

ENGINE_REGISTER_COMPONENT(UIMenu);

}  // namespace game
