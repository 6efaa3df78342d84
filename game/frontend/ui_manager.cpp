/*
 * Keeps one UI root alive across scene loads and switches its canvases to suit the scene that has
 * just loaded. Awake decides whether this object becomes the shared instance; the one that does
 * registers with Locator and subscribes to sceneLoaded, which leads through OnSceneLoaded to the
 * level, level-select or menu setup. The static LoadScene calls reach the loading screen through
 * that instance. Sensitivity lives both in the sliders and in PlayerPrefs: the slider handlers
 * copy it one way, InitSensitivity the other.
 */
#include "game/frontend/ui_manager.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/image.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/i_game_play_hud.h"
#include "game/frontend/i_loading_screen.h"
#include "game/level/launch_controller.h"
#include "game/player/joystick.h"
#include "game/player/ui_movement_touch.h"

namespace game {

namespace {
// The function-local static is built on first use, so it is ready whatever the order of static
// initialisation across the program.
engine::Ref<UIManager>& Instance() {
    static engine::Ref<UIManager> instance;
    return instance;
}
// Exists for its initialiser, which registers the reset at start-up. A reference left in place
// would make the next Awake treat its own object as a copy.
const bool kReset = engine::Runtime::RegisterStaticReset([] { Instance().reset(); });

void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}

// The cast drops the fraction, so 7.8 is stored as 7. Without a slider the stored value stays
// untouched.
void Store(const char* key, const engine::Ref<engine::Slider>& slider) {
    if (slider) engine::PlayerPrefs::SetInt(key, static_cast<int>(slider->value()));
}

// The share a bar shows; an empty bar for a maximum of 0, so a weapon without a clip shows no ammunition.
float Share(float current, float max) { return max > 0.f ? std::min(current / max, 1.f) : 0.f; }

// A live slider wins over the stored value and keeps its fraction: 7.8 gives 0.78, while the
// stored 7 gives 0.7. With neither slider nor stored value, the fallback of 10 gives 1.0.
float Sensitivity(const engine::Ref<engine::Slider>& slider, const char* key) {
    float steps = slider ? slider->value() : static_cast<float>(engine::PlayerPrefs::GetInt(key, 10));
    return steps * 0.1f;
}
}  // namespace

UIManager* UIManager::instance() { return Instance().get(); }

void UIManager::Reflect(engine::Reflection<UIManager>& r) {
    r.Field("m_GamePlayCanvas", &UIManager::m_GamePlayCanvas)
        .Field("m_MenuCanvas", &UIManager::m_MenuCanvas)
        .Field("m_PowerUpCanvas", &UIManager::m_PowerUpCanvas)
        .Field("m_LevelCompleteCanvas", &UIManager::m_LevelCompleteCanvas)
        .Field("saveMe", &UIManager::saveMe)
        .Field("m_SaveLifeButton", &UIManager::m_SaveLifeButton)
        .Field("m_EarnAmmoButton", &UIManager::m_EarnAmmoButton)
        .Field("m_HealthBar", &UIManager::m_HealthBar)
        .Field("m_AmmoBar", &UIManager::m_AmmoBar)
        .Field("m_StaminaBar", &UIManager::m_StaminaBar)
        .Field("m_GamePlayButtons", &UIManager::m_GamePlayButtons)
        .Field("m_CameraMovement", &UIManager::m_CameraMovement)
        .Field("m_MovementSlider", &UIManager::m_MovementSlider)
        .Field("m_CameraSlider", &UIManager::m_CameraSlider)
        .Field("m_TipSlider", &UIManager::m_TipSlider)
        .Field("m_LoadingText", &UIManager::m_LoadingText)
        .Field("m_CubeUIManager", &UIManager::m_CubeUIManager)
        .Field("gameplay", &UIManager::gameplay)
        .Field("loader", &UIManager::loader)
        .Field("rateUs", &UIManager::rateUs)
        .Method("MovementChange", &UIManager::MovementChange)
        .Method("CameraChange", &UIManager::CameraChange)
        .Method("InitSensitivity", &UIManager::InitSensitivity)
        .Method("RestoreDefaults", &UIManager::RestoreDefaults)
        .Method("OpenPowerUpScreen", &UIManager::OpenPowerUpScreen);
}

// Static, so callers need no manager: a missing instance and a missing loading screen both end in
// the plain load.
void UIManager::LoadScene(const std::string& sceneName) {
    UIManager* ui = instance();
    if (ILoadingScreen* screen = ui ? ui->Loader() : nullptr) screen->LoadAsync(sceneName);
    else SceneManagement::LoadAsync(sceneName);
}

void UIManager::LoadScene(const std::string& sceneName, std::function<void()> call) {
    UIManager* ui = instance();
    if (ILoadingScreen* screen = ui ? ui->Loader() : nullptr) screen->LoadAsync(sceneName, std::move(call));
    else SceneManagement::LoadAsync(sceneName);
}

// The field holds a plain Behaviour, so the cast crosses to the interface at run time. It gives
// null both for an empty reference and for a component that is not an IGamePlayHud, so callers
// must check.
IGamePlayHud* UIManager::Hud() const { return dynamic_cast<IGamePlayHud*>(gameplay.get()); }

ILoadingScreen* UIManager::Loader() const { return dynamic_cast<ILoadingScreen*>(loader.get()); }

// The bar gets a fraction, not points: 50 of 200 sets 0.25, and 120 of 100 is capped at 1.
void UIManager::SetHealth(float current, float healthMax) {
    if (m_HealthBar) m_HealthBar->SetValue(Share(current, healthMax));
}

void UIManager::SetAmmo(float current, float clipMax) {
    if (m_AmmoBar) m_AmmoBar->SetValue(Share(current, clipMax));
}

void UIManager::SetStamina(float current, float max) {
    if (m_StaminaBar) m_StaminaBar->SetValue(Share(current, max));
}

void UIManager::MovementChange() { Store("Movement", m_MovementSlider); }

void UIManager::CameraChange() { Store("Camera", m_CameraSlider); }

// Moves the stored whole steps back into the sliders, the reverse of MovementChange and
// CameraChange.
void UIManager::InitSensitivity() {
    SetSlider(m_MovementSlider, static_cast<float>(engine::PlayerPrefs::GetInt("Movement")));
    SetSlider(m_CameraSlider, static_cast<float>(engine::PlayerPrefs::GetInt("Camera")));
}

void UIManager::RestoreDefaults() {
    SetSlider(m_MovementSlider, kDefaultSensitivity);
    SetSlider(m_CameraSlider, kDefaultSensitivity);
}

float UIManager::GetMovementSensitivity() const { return Sensitivity(m_MovementSlider, "Movement"); }

float UIManager::GetCameraSensitivity() const { return Sensitivity(m_CameraSlider, "Camera"); }

// The canvas itself stays hidden; only its first child is switched on.
void UIManager::OpenPowerUpScreen() {
    if (!m_PowerUpCanvas) return;
    m_PowerUpCanvas->SetActive(false);
    // GetChild(0) needs at least one child, hence the count check.
    if (m_PowerUpCanvas->transform()->childCount() > 0)
        m_PowerUpCanvas->transform()->GetChild(0)->gameObject()->SetActive(true);
}

// The first-run check comes first: a copy is freed by its immediate destroy, so nothing may follow that.
void UIManager::Awake() {
    WriteFirstRunDefaults();
    if (instance()) {
        // A later root gives way to the surviving one before it registers anything, so Locator
        // keeps the first manager and scene loads are handled once.
        engine::Object::DestroyImmediate(gameObject());
    } else {
        if (gameplay) Locator::Add(gameplay.get());
        Locator::Add(this);
        Instance() = engine::Ref<UIManager>(this);
        // The root must outlive its scene, because the instance and the subscription below both
        // refer to this object.
        engine::Object::DontDestroyOnLoad(gameObject());
        if (IGamePlayHud* hud = Hud(); hud && hud->joystick()) hud->joystick()->CreateVirtualAxes();
        engine::SceneManager::sceneLoaded().Add(
            this, [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
    }
}

// Runs its writes once per set of stored preferences: the FirstTime flag keeps later starts from
// overwriting the player's choice. The values go straight to PlayerPrefs because Store skips a
// missing slider; RestoreDefaults then brings the sliders into line.
void UIManager::WriteFirstRunDefaults() {
    if (engine::PlayerPrefs::GetInt("FirstTime") == 1) return;
    engine::PlayerPrefs::SetInt("FirstTime", 1);
    engine::PlayerPrefs::SetInt("Movement", static_cast<int>(kDefaultSensitivity));
    engine::PlayerPrefs::SetInt("Camera", static_cast<int>(kDefaultSensitivity));
    RestoreDefaults();
}

void UIManager::OnSceneLoaded(engine::Scene&) {
    // The lookup repeats on each load until a controller is found, then the cached reference
    // serves.
    if (!launchController_) launchController_ = engine::Ref<LaunchController>(Locator::Get<LaunchController>());
    const std::string name = SceneManagement::Name();
    // Without a controller the count is 0, so no scene passes for a level.
    const int levels = launchController_ ? launchController_->levelCount() : 0;
    // Matches whole names: with 3 levels, "Level3" shows the level canvas and "Level4" does not. A
    // scene that fits none of the cases here leaves the canvases as they were.
    for (int i = 1; i <= levels; ++i)
        if (name == "Level" + std::to_string(i)) ShowLevelCanvas();
    if (name == scenes::kLevelSelect) {
        EnterLevelSelect();
    } else if (name == scenes::kMenu) {
        SetActive(m_MenuCanvas, true);
        SetActive(m_GamePlayCanvas, false);
        SetActive(m_PowerUpCanvas, false);
    }
}

void UIManager::ShowLevelCanvas() {
    SetActive(m_PowerUpCanvas, false);
    SetActive(m_GamePlayCanvas, true);
    IGamePlayHud* hud = Hud();
    if (!hud) return;
    if (Joystick* joystick = hud->joystick()) joystick->SetEnabled(true);
    engine::Image* tapIcon = hud->tapIcon();
    // The crosshairs are switched on here only in exchange for a tap icon that is still enabled.
    // Once the icon is off, later calls leave label and crosshairs alone.
    if (!tapIcon || !tapIcon->enabled()) return;
    tapIcon->SetEnabled(false);
    if (engine::Text* label = hud->tapLabel()) label->SetEnabled(false);
    if (engine::Image* crosshairs = hud->crosshairs()) crosshairs->SetEnabled(true);
}

// The power-up screen waits for a loading screen that is still up.
void UIManager::EnterLevelSelect() {
    SetActive(m_MenuCanvas, false);
    SetActive(m_GamePlayCanvas, false);
    ILoadingScreen* screen = Loader();
    // A non-null screen was cast from loader, so loader can be dereferenced here.
    if (screen && loader->gameObject()->activeSelf()) {
        // The callback may run much later, so it holds a Ref and checks it instead of trusting a
        // raw this.
        screen->AddOnClose([self = engine::Ref<UIManager>(this)] {
            if (self) self->OpenPowerUpScreen();
        });
        // Opening now as well would show the power-up screen under the loading screen and then
        // open it a second time.
        return;
    }
    OpenPowerUpScreen();
}

ENGINE_REGISTER_COMPONENT(UIManager);

}  // namespace game
