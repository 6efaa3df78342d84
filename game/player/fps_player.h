#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "game/level/i_level_player.h"

namespace engine {
class Sprite;
class Texture2D;
class Transform;
}  // namespace engine

namespace game {

class FPSRigidBodyWalker;
class IGamePlayHud;
class InputControl;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;
class UIManager;
class Weapon;

// The player's vitals: hit points with their feedback on screen, the save-me hook on a lethal hit, pause and
// bullet time, zoom, the use ray, the level clock and death (a fade to black and a reload of the level).
class FPSPlayer : public engine::Behaviour, public ILevelPlayer {
public:
    float hitPoints = 100.f;
    float maximumHitPoints = 200.f;
    bool regenerateHealth = false;
    float maxRegenHealth = 100.f;
    float healthRegenDelay = 7.f;
    float healthRegenRate = 25.f;
    bool usePlayerHunger = false;
    bool usePlayerThirst = false;
    float maxHungerPoints = 100.f;
    float maxThirstPoints = 100.f;
    float hungerInterval = 7.f;
    float thirstInterval = 7.f;
    float starveInterval = 3.f;
    float thirstDamInterval = 3.f;
    float starveAmt = -5.f;
    float thirstDamAmt = -5.f;
    bool allowBulletTime = true;
    float bulletTimeSpeed = 0.35f;
    bool showHelpText = true;
    engine::Color PainColor{0.221f, 0.f, 0.f, 0.44f};
    float painScreenKickAmt = 0.016f;
    float zoomDelay = 0.4f;
    bool useSwapReticle = true;
    float gotHitTimer = -1.f;
    float zoomStart = -2.f;
    bool zoomBtnState = true, crosshairEnabled = true, crosshairVisibleState = true, pickUpBtnState = true;

    engine::Ref<engine::GameObject> weaponObj;
    // Templates copied for the pain overlay, the level fade and the help, hunger and thirst overlays.
    engine::Template painFadeObj, levelLoadFadeObj, helpGuiObj, hungerGuiObj, thirstGuiObj;
    std::vector<engine::Ref<engine::GameObject>> children;  // their behaviours stop on restart
    std::shared_ptr<engine::Texture2D> painTexture;
    std::shared_ptr<engine::AudioClip> painLittle, painBig, painDrown, gasp, catchBreath, die, dieDrown, jumpfx;
    std::shared_ptr<engine::AudioClip> enterBulletTimeFx, exitBulletTimeFx;

    // Run-time state read by the walker, the weapons and the level flow.
    float timeLastDamaged = 0.f;
    bool bulletTimeActive = false;
    float pausedTime = 1.f;
    bool zoomed = false, zoomStartState = false, zoomEndState = false;
    float zoomEnd = 0.f, zoomStopTime = 0.f;
    bool crosshairTextureState = false;
    bool restarting = false;
    float hungerPoints = 0.f, thirstPoints = 0.f;
    float lastHungerTime = 0.f, lastStarveTime = 0.f, lastThirstTime = 0.f, lastThirstDamTime = 0.f;
    int m_CurrentMinutes = 0, m_CurrentSeconds = 0, countingDownMinutes = 0, countingDownSeconds = 0;
    // The current weapon's behaviour component, set by the weapon set.
    engine::Ref<Weapon> WeaponBehaviorComponent;

    static void Reflect(engine::Reflection<FPSPlayer>& r);
    std::string Validate() const;

    // The one damage entry of the player; raw damage that would be lethal opens the save-me panel.
    void ApplyDamage(int damage);
    // The one healing entry; negative amounts hurt. Health stays within 0 and maximumHitPoints.
    void HealPlayer(float healAmt);
    void Die();
    void Respawn();
    void ReturnToStart();
    void ReenableCamera();
    float HitPoints() const override { return hitPoints; }
    void StopClock() override;
    int GetMinutes() const override { return m_CurrentMinutes; }
    int GetSeconds() const override { return m_CurrentSeconds; }
    int CountingDownMinutes() const override { return countingDownMinutes; }
    int CountingDownSeconds() const override { return countingDownSeconds; }
    void UISetTapElement(bool activeTap, bool activeLabel, std::shared_ptr<engine::Sprite> sprite);
    void UpdateReticle(bool reticleType);
    void UpdateHunger(float amount);
    void UpdateThirst(float amount);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    struct Meter {
        engine::Ref<engine::GameObject> overlay;
        std::vector<engine::Color> ownColors;  // the overlay's text colours as made
    };

    // One meter's state, by reference into the fields of hunger or thirst.
    struct MeterTick {
        float& points;
        float maximum, interval;
        float& lastTime;
        float damageInterval, damage;
        float& lastDamageTime;
        Meter& display;
    };

    void RefreshHealth();
    void PainOverlay(float alpha);
    void PlayPainSound(int damage);
    void JoltCamera(int damage);
    void OpenSaveMe();
    void FadeLevel(bool fadeIn);
    void TogglePause();
    bool PressPauseButton();
    void UpdateBulletTime();
    void UpdateZoomDelay();
    void UpdateMeters();
    MeterTick Hunger();
    MeterTick Thirst();
    void TickMeter(const MeterTick& m);
    void FillMeter(const MeterTick& m, float amount);
    void Restart();
    void UpdateZoom();
    void UpdateCrosshair();
    void UseRay();
    void ShowUseHint();
    bool CanUse() const;
    void ShowMeter(Meter& meter, float value);
    Meter MakeMeter(const engine::Template& overlay, float value);
    IGamePlayHud* Hud() const;
    engine::Transform* CameraTransform() const;
    void PlayAtCamera(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.f) const;
    engine::Routine LevelClock();
    void ShowClock(bool timeUp);

    engine::Ref<UIManager> ui_;
    engine::Ref<engine::Behaviour> gameplay_;
    engine::Ref<engine::Object> pausePanel_;  // the popup the P key opened
    engine::Ref<engine::Transform> camera_;
    engine::Ref<Ironsights> ironsights_;
    engine::Ref<PlayerWeapons> playerWeapons_;
    engine::Ref<InputControl> input_;
    engine::Ref<FPSRigidBodyWalker> walker_;
    engine::Ref<SmoothMouseLook> look_;
    Meter hungerMeter_, thirstMeter_;
    bool restartHeld_ = false;
};

}  // namespace game
