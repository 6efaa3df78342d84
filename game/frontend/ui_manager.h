#pragma once
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
class Scene;
}

namespace game {

class IGamePlayHud;
class ILoadingScreen;
class LaunchController;
class UIMovementTouch;

// The one UI root of the run: its canvases, bars, sliders and panels are its children and survive every
// scene load with it. After each load it picks the canvas that shows; scene loads go through its loading
// screen when it has one.
class UIManager : public engine::Behaviour {
public:
    static constexpr float kDefaultSensitivity = 10.f;

    engine::Ref<engine::GameObject> m_GamePlayCanvas;
    engine::Ref<engine::GameObject> m_MenuCanvas;
    engine::Ref<engine::GameObject> m_PowerUpCanvas;
    engine::Ref<engine::GameObject> m_LevelCompleteCanvas;
    // Pieces other screens reach through the manager; typed by what they are when those screens need them.
    engine::Ref<engine::Behaviour> saveMe;
    engine::Ref<engine::Behaviour> m_SaveLifeButton;
    engine::Ref<engine::Behaviour> m_EarnAmmoButton;
    engine::Ref<engine::Slider> m_HealthBar;
    engine::Ref<engine::Slider> m_AmmoBar;
    engine::Ref<engine::Slider> m_StaminaBar;
    engine::Ref<engine::GameObject> m_GamePlayButtons;
    engine::Ref<UIMovementTouch> m_CameraMovement;
    engine::Ref<engine::Slider> m_MovementSlider;
    engine::Ref<engine::Slider> m_CameraSlider;
    // Handed over by the loading screen for its own bar and label.
    engine::Ref<engine::Slider> m_TipSlider;
    engine::Ref<engine::Text> m_LoadingText;
    engine::Ref<engine::Behaviour> m_CubeUIManager;
    // The in-game canvas component (an IGamePlayHud), the loading popup (an ILoadingScreen), the rate-us prompt.
    engine::Ref<engine::Behaviour> gameplay;
    engine::Ref<engine::Behaviour> loader;
    engine::Ref<engine::Behaviour> rateUs;

    static UIManager* instance();

    static void Reflect(engine::Reflection<UIManager>& r);

    // Through the loading screen when there is one, else a plain asynchronous load.
    static void LoadScene(const std::string& sceneName);
    // call runs once the loading screen closes after the load; without a loading screen it never runs.
    static void LoadScene(const std::string& sceneName, std::function<void()> call);

    engine::Behaviour* GamePlay() const { return gameplay.get(); }
    IGamePlayHud* Hud() const;
    ILoadingScreen* Loader() const;
    engine::Behaviour* RateUs() const { return rateUs.get(); }
    // Rewards granted by the save-me continue and the ammunition offer this run.
    int AdsCount() const { return adsCount_; }
    void SetAdsCount(int value) { adsCount_ = value; }

    void SetHealth(float current, float healthMax);
    void SetAmmo(float current, float clipMax);
    void SetStamina(float current, float max);

    // Slider handlers: store the value, truncated toward zero.
    void MovementChange();
    void CameraChange();
    void InitSensitivity();
    void RestoreDefaults();
    float GetMovementSensitivity() const;
    float GetCameraSensitivity() const;

    void OpenPowerUpScreen();

    void Awake() override;

private:
    void OnSceneLoaded(engine::Scene& scene);
    void ShowLevelCanvas();
    void EnterLevelSelect();
    void WriteFirstRunDefaults();

    engine::Ref<LaunchController> launchController_;
    int adsCount_ = 0;
};

}  // namespace game
