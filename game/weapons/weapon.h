#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/content/layer_mask.h"
#include "engine/content/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "engine/math/types.h"
#include "engine/render/sprite.h"
#include "game/weapons/weapon_attachment_manager.h"
#include "game/weapons/weapon_id.h"
#include "game/weapons/weapon_type.h"
#include "game/weapons/weapon_values.h"

namespace engine {
class Animation;
class AudioSource;
class CapsuleCollider;
struct RaycastHit;
class Transform;
}  // namespace engine

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;
class UIManager;
class WeaponEffects;
class WeaponStats;

// A weapon the player holds: guns, bows, wands, blades and bare hands. It turns the fire input into shots
// (semi-automatic, automatic or bursts) cast from the camera, hurts what they hit by its physics layer, and
// keeps its clip and reserve: magazine or shell-by-shell reloads, cut short by sprinting, and the lowered
// pose while the player sprints. Only the selected weapon of the weapon set is active.
class Weapon : public engine::Behaviour {
public:
    using Values = WeaponValues;

    // Layers whose objects a hit can hurt; water lets a second ray through.
    static constexpr int kAppleLayer = 9, kCharacterLayer = 13, kWaterLayer = 18, kVehicleLayer = 29,
                         kPropLayer = 30;

    WeaponType type = WeaponType::None;
    WeaponID id = WeaponID::Unarmed;
    bool startedWeapon = false;
    bool unlocked = false;
    std::shared_ptr<WeaponStats> stats;
    engine::Ref<engine::GameObject> weaponMesh;  // the animated model
    engine::Ref<engine::Transform> muzzleFlash;  // where shots leave the barrel; its renderer is the flash
    float muzzleFlashReduction = 6.5f;           // flash alpha lost per second
    engine::Color muzzleFlashColor{1.f, 1.f, 1.f, 0.f};
    engine::Ref<engine::GameObject> muzzleLightObj;
    float muzzleLightDelay = 0.1f;               // seconds the light holds before it dims
    float muzzleLightReduction = 100.f;          // light intensity lost per second

    int ammo = 150;  // reserve outside the clip
    int bulletsPerClip = 30;
    int bulletsLeft = 0;  // in the clip
    int bulletsToReload = 50;  // per reload step; equal to the clip for magazine weapons
    int maxAmmo = 999;
    int bulletsNeeded = 0, bulletsReloaded = 0;
    float force = 200.f;  // push on loose bodies
    int projectileCount = 1;  // pellets per shot
    int hitCount = 0;  // flesh hits of the current shot

    bool fireModeSelectable = false, fireModeState = false;
    bool semiAuto = false, semiState = false;
    bool burstFire = false, burstAndAuto = false;
    int burstShots = 3;
    bool burstState = false, burstHold = false;
    int burstShotsFired = 0;

    bool silentShots = false;  // way-point soldiers do not hear these
    bool fireableUnderwater = true, waterFireState = false;
    bool unarmed = false;
    float meleeSwingDelay = 0.f;  // not 0: a melee weapon
    bool oneSided = false, swingSide = false;

    float shootStartTime = -1.f;
    bool canShoot = true, shooting = false;
    float recoveryTime = 0.f, recoveryTimeAmt = 0.f;
    float startTime = 0.f, readyTime = 0.6f;
    bool cantFireState = false;

    float reloadTime = 1.75f;
    float reloadStartTime = 0.f, reloadEndTime = 0.f;
    float reloadAnimSpeed = 1.15f, shellRldAnimSpeed = 0.7f;
    float reloadLastTime = 1.2f, reloadLastStartTime = -10.f;
    bool lastReload = false, sprintReloadState = false;
    bool reloading = false;  // a reload runs; the sight reads it too
    float readyAnimSpeed = 1.f;
    bool sprintState = false, sprintAnimState = false, PistolSprintAnim = false;
    float horizontal = 0.f, vertical = 0.f;

    float shotSpread = 0.f, shotSpreadAmt = 0.f;
    float kickUp = 7.f, kickSide = 2.f, kickUpAmt = 0.f, kickSideAmt = 0.f;
    engine::Quaternion kickRotation{1.f, 0.f, 0.f, 0.f};
    float kickBackAmtUnzoom = -0.025f, kickBackAmtZoom = -0.0175f;
    bool useViewClimb = false;
    float viewClimbUp = 1.f, viewClimbSide = 1.f, viewClimbRight = 0.75f;
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    float viewKickIncrease = 1.75f, aimDirRecoilIncrease = 2.f;
    int bulletsJustFired = 0;  // shots in the current string of fire

    engine::LayerMask bulletMask = 0;
    engine::LayerMask liquidMask = 0;  // bulletMask without water

    bool shootsArrows = false;
    engine::Ref<engine::GameObject> heldProjectileMesh;  // the arrow shown on the bow
    bool ThrowAnim = false;
    engine::Template projectileObj;  // the flying visual
    float projectileSpeed = 1.f;     // units per frame
    engine::Template impactObj;
    float impactDuration = 0.5f;

    std::shared_ptr<engine::AudioClip> fireSnd, reloadSnd, reloadLastSnd, noammoSnd, readySnd;
    float fireAnimSpeed = 1.f;

    // Poses and zoom, read by the sight.
    engine::Vector3 weaponNormalPosition{0.f}, weaponZoomPosition{0.f}, weaponSprintPosition{0.f};
    bool canZoom = true;
    float zoomFOVScope = 55.f, zoomFOV = 55.f;
    float swayAmountUnzoomed = 1.f, swayAmountZoomed = 1.f;
    float sprintBobAmountX = 1.f, sprintBobAmountY = 1.f, walkBobAmountX = 1.f, walkBobAmountY = 1.f;
    float proneBobAmountX = 1.f, proneBobAmountY = 1.f;
    engine::Vector3 gunAnglesTarget{0.f}, gunAngles{0.f}, gunAngleVel{0.f};

    // Carrying, read by the weapon set.
    bool showAimingCrosshair = true, droppable = true, addsToTotalWeaps = true, dropWillDupe = false;
    engine::Template weaponDropObj;
    std::shared_ptr<engine::Sprite> mySprite;  // the weapon's picture on the pause panel

    Values _values;  // the base values in the editor; the upgraded ones once the weapon started
    WeaponAttachmentManager attachmentManager;

    static void Reflect(engine::Reflection<Weapon>& r);
    std::string Validate() const;

    int32_t damage() const { return _values.damage; }
    float fireRate() const { return _values.fireRate; }
    float range() const { return _values.range; }
    float fov() const { return _values.fov; }
    const Values& values() const { return _values; }
    void values(const Values& value) { _values = value; }
    WeaponStats* Stats() const { return stats.get(); }
    WeaponAttachmentManager& AttachmentManager() { return attachmentManager; }

    bool Melee() const { return meleeSwingDelay != 0.f; }
    bool ShellByShell() const { return bulletsToReload != bulletsPerClip; }
    const char* SprintClip() const { return PistolSprintAnim ? "PistolSprinting" : "RifleSprinting"; }
    engine::Animation* Model() const;

    // Folds the upgrades that are bought and switched on into the values; without stats they stay as set.
    void SetCurrentValues();
    // Takes the identifier from the object's name: the last one, in number order, whose name equals the
    // object's name or contains it, ignoring case. For setting weapons up in the editor.
    void SetID();

    // One shot now, if every gate lets it through.
    void Fire();
    // The world direction of one pellet: the spread around the weapon's forward axis.
    engine::Vector3 SprayDirection();
    void HitObject(const engine::RaycastHit& hit, engine::Vector3 direction);
    void WeaponKick();
    // Shows the flash and light of one shot (guns only).
    void MuzzFlash();
    void FireProjectile(engine::Vector3 target, engine::Vector3 direction);
    void ShowImpact(engine::Vector3 position);
    // Ends a running reload without loading (a switch or a raise); a shell reload returns to its rest pose.
    void StopReload();

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void TakeReferences();
    void SetUpFiring();
    void SetUpAmmunition();
    void CollectBankedAmmo();

    bool RawTrigger() const;
    bool TriggerHeld() const;
    bool CanBurst() const;
    void ReadFireInput();
    void SwitchFireMode();
    bool ReloadAllowsShot() const;
    bool Recovered();
    engine::Routine FireOneShot();
    void SwingMelee();
    void PlayShotClip();
    void CastPellet(engine::Vector3 direction);
    void CastMelee(engine::Vector3 direction);
    void DamageByLayer(engine::GameObject* target, engine::Vector3 direction);
    float KickFactor() const;
    engine::Routine _FireProjectile(engine::Vector3 target, engine::Vector3 direction);
    engine::Routine HideProjectile();

    // The sight keeps the reload state too.
    void SetReloading(bool value);
    void SetClimbMove(float value);
    void ReadReloadInput();
    bool SprintingTooHard() const;
    engine::Routine Reload();
    void PlayMagazineReload();
    bool LoadStep();
    void FillClip();
    void FinishShellStep();
    void AutoReload();
    void CutReloadShort();
    void UpdateReadiness();
    void UpdateSprintClip();
    void UpdateEmptyClick();
    void ShowAmmo();
    void FollowGunAngles();

    engine::Animation* CameraClips() const;
    bool SprintClipPast(float normalized) const;
    bool Switching() const;
    bool Zoomed() const;
    bool Submerged() const;  // the player is under water
    // Less alpha lost per second for pellets and single shots, whose flashes would otherwise vanish unseen.
    float FlashReduction(bool singleShots) const;
    void FadeMuzzleFlash();
    void HideMuzzleFlash();
    bool Alive() const;
    void PlayOther(const std::shared_ptr<engine::AudioClip>& clip, float pitch);

    engine::Ref<UIManager> managerUI;
    engine::Ref<PlayerWeapons> playerWeapons;
    engine::Ref<FPSPlayer> player;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<SmoothMouseLook> MouseLookComponent, aimingSmoothmouseLook;  // both take the view climb
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<WeaponEffects> WeaponEffectsComponent;
    engine::Ref<engine::Transform> mainCamTransform;
    engine::Ref<engine::AudioSource> firefx, otherfx;
    engine::Ref<engine::CapsuleCollider> capsule;
};

}  // namespace game
