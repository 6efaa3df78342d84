#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/image.h"

namespace game {

class FPSPlayer;
class Stats;
class TextOrImageFader;
class UIGamePlay;
class UIInformationManager;
class UIManager;

// Runs the tutorial scene: look around, move, pick up the gun, shoot the targets. Each stage starts acting
// three seconds after the previous one ended, fades its hint once the player has done what it asks and shows
// the next; the HUD's parts come on as they become useful. It ends when every target is dead (the closing
// animation, then the next scene), on the HUD's skip button, or on the back key.
class TutorialManager : public engine::Behaviour {
public:
    enum class TutorialStage { Look, Movement, Pickup, Shoot, Finished };

    static constexpr float kStageDelay = 3.f;
    static constexpr float kTimerCap = 3.5f;
    static constexpr float kSaveRotationAt = 2.f;
    static constexpr float kLookYaw = 10.f;     // degrees
    static constexpr float kLookPitch = 1.5f;   // degrees
    static constexpr float kMoveSquared = 10.f;

    std::vector<engine::Ref<engine::GameObject>> OriginalDeactivate;  // switched on at the start and the end
    engine::Ref<FPSPlayer> player;
    std::vector<engine::Ref<Stats>> enemies;  // the targets
    engine::Ref<engine::GameObject> TutorialCanvas;
    engine::Ref<engine::GameObject> TutorialGun;
    engine::Ref<TextOrImageFader> LookTutorial, MovementTutorial;
    std::vector<engine::Ref<engine::GameObject>> GrabWeaponTutorial, ShootTutorial;
    engine::Ref<engine::Image> EndTutorialObj;  // the closing animation
    TutorialStage stage = TutorialStage::Look;
    engine::Vector3 originalrot{0.f};  // the player's Euler angles two seconds in
    engine::Vector3 originalpos{0.f};  // where the player stood when the movement stage began
    float fTimer = 0.f;
    bool bSavedRotation = false;
    bool finished = false;
    bool bFlag1 = false;
    engine::Ref<UIManager> UI;
    engine::Ref<UIGamePlay> gameplay;
    engine::Ref<UIInformationManager> infomngr;
    bool enter = true;
    bool skipped = false;

    static void Reflect(engine::Reflection<TutorialManager>& r);
    std::string Validate() const;

    // Every target has died and its object is gone.
    bool EnemiesDied() const;
    void StateMachine();
    void State_Look();
    void State_Move();
    void State_Pickup();
    void State_Shoot();
    void State_Finished();
    void NextStage();
    void ForceEndTutorial();
    // The end of the closing animation.
    void FinishedTutorial();
    // The HUD's skip button.
    void Skip();
    // The back key; the key itself then leaves the scene.
    void SkipWithBackButton();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // True while the loading screen shows; otherwise the HUD, the hints and the skip button show.
    bool WaitForLoadingScreen();
    bool Looked() const;
    void BeginMovement();
    void BeginPickup();
    void BeginShoot();
    // Jumps to the end when every target is dead.
    void CheckTargets();
    void WatchTargets();
    void ShowLevelTexts(bool show) const;
    void ShowCrosshair(bool show) const;
    void TintJoystick(engine::Color color) const;
    // Ends the tutorial and loads the next scene: "LevelSelect" once finished, else "Menu" on a replay.
    void Leave();
    void SendEvent(const char* name) const;

    std::vector<bool> died_;
};

}  // namespace game
