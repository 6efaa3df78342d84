/*
 * Sets a weapon up and drives its work frame by frame. Start and OnEnable find the player, sight,
 * camera and sound sources; Start then limits the ammunition, prepares the clips and folds in the
 * upgrades. Update reads the input and eases the gun's angles, while FixedUpdate refreshes the
 * ammo display and runs the reload, readiness and sprint steps. Both do nothing while time is
 * stopped. The small queries at the end give an answer even when the player, the sight or the
 * weapon set was not found.
 */
#include "game/weapons/weapon.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/camera.h"
#include "engine/services/player_prefs.h"
#include "game/core/format.h"
#include "game/core/locator.h"
#include "game/frontend/ui_manager.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/input_control.h"
#include "game/player/smooth_mouse_look.h"
#include "game/weapons/ironsights.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon_clips.h"
#include "game/weapons/weapon_effects.h"
#include "game/weapons/weapon_stats.h"

namespace game {

using engine::Time;

namespace {
// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

// Registers the fields under string names that are separate from the C++ identifiers, so renaming
// a member does not rename its entry. Running timers such as shootStartTime and recoveryTime are
// left out, as is liquidMask, which SetUpFiring derives. muzzleFlashReduction is registered, but
// SetUpFiring replaces it on an armed weapon.
void Weapon::Reflect(engine::Reflection<Weapon>& r) {
    r.Field("type", &Weapon::type,
            {"None", "Bullpup", "AssaultRifle", "BattleRifles", "MultipleBarrel", "Pistols", "Revolvers",
             "SubmachineGuns", "Carbines", "Shotguns", "SniperRifles", "MachineGuns", "RecoillessRifles",
             "GrenadeLaunchers", "BlowForward"})
        .Field("id", &Weapon::id)
        .Field("startedWeapon", &Weapon::startedWeapon)
        .Field("unlocked", &Weapon::unlocked)
        .Field("stats", &Weapon::stats)
        .Field("weaponMesh", &Weapon::weaponMesh)
        .Field("muzzleFlash", &Weapon::muzzleFlash)
        .Field("muzzleFlashReduction", &Weapon::muzzleFlashReduction)
        .Field("muzzleLightObj", &Weapon::muzzleLightObj)
        .Field("muzzleLightDelay", &Weapon::muzzleLightDelay)
        .Field("muzzleLightReduction", &Weapon::muzzleLightReduction)
        .Field("ammo", &Weapon::ammo)
        .Field("bulletsPerClip", &Weapon::bulletsPerClip)
        .Field("bulletsLeft", &Weapon::bulletsLeft)
        .Field("bulletsToReload", &Weapon::bulletsToReload)
        .Field("maxAmmo", &Weapon::maxAmmo)
        .Field("force", &Weapon::force)
        .Field("projectileCount", &Weapon::projectileCount)
        .Field("fireModeSelectable", &Weapon::fireModeSelectable)
        .Field("semiAuto", &Weapon::semiAuto)
        .Field("burstFire", &Weapon::burstFire)
        .Field("burstAndAuto", &Weapon::burstAndAuto)
        .Field("burstShots", &Weapon::burstShots)
        .Field("silentShots", &Weapon::silentShots)
        .Field("fireableUnderwater", &Weapon::fireableUnderwater)
        .Field("unarmed", &Weapon::unarmed)
        .Field("meleeSwingDelay", &Weapon::meleeSwingDelay)
        .Field("oneSided", &Weapon::oneSided)
        .Field("readyTime", &Weapon::readyTime)
        .Field("reloadTime", &Weapon::reloadTime)
        .Field("reloadAnimSpeed", &Weapon::reloadAnimSpeed)
        .Field("shellRldAnimSpeed", &Weapon::shellRldAnimSpeed)
        .Field("reloadLastTime", &Weapon::reloadLastTime)
        .Field("reloadLastStartTime", &Weapon::reloadLastStartTime)
        .Field("lastReload", &Weapon::lastReload)
        .Field("reloading", &Weapon::reloading)
        .Field("readyAnimSpeed", &Weapon::readyAnimSpeed)
        .Field("PistolSprintAnim", &Weapon::PistolSprintAnim)
        .Field("shotSpread", &Weapon::shotSpread)
        .Field("kickUp", &Weapon::kickUp)
        .Field("kickSide", &Weapon::kickSide)
        .Field("kickBackAmtUnzoom", &Weapon::kickBackAmtUnzoom)
        .Field("kickBackAmtZoom", &Weapon::kickBackAmtZoom)
        .Field("useViewClimb", &Weapon::useViewClimb)
        .Field("viewClimbUp", &Weapon::viewClimbUp)
        .Field("viewClimbSide", &Weapon::viewClimbSide)
        .Field("viewClimbRight", &Weapon::viewClimbRight)
        .Field("useRecoilIncrease", &Weapon::useRecoilIncrease)
        .Field("shotsBeforeRecoil", &Weapon::shotsBeforeRecoil)
        .Field("viewKickIncrease", &Weapon::viewKickIncrease)
        .Field("aimDirRecoilIncrease", &Weapon::aimDirRecoilIncrease)
        .Field("bulletMask", &Weapon::bulletMask)
        .Field("shootsArrows", &Weapon::shootsArrows)
        .Field("heldProjectileMesh", &Weapon::heldProjectileMesh)
        .Field("ThrowAnim", &Weapon::ThrowAnim)
        .Field("projectileObj", &Weapon::projectileObj)
        .Field("projectileSpeed", &Weapon::projectileSpeed)
        .Field("impactObj", &Weapon::impactObj)
        .Field("impactDuration", &Weapon::impactDuration)
        .Field("fireSnd", &Weapon::fireSnd)
        .Field("reloadSnd", &Weapon::reloadSnd)
        .Field("reloadLastSnd", &Weapon::reloadLastSnd)
        .Field("noammoSnd", &Weapon::noammoSnd)
        .Field("readySnd", &Weapon::readySnd)
        .Field("fireAnimSpeed", &Weapon::fireAnimSpeed)
        .Field("weaponNormalPosition", &Weapon::weaponNormalPosition)
        .Field("weaponZoomPosition", &Weapon::weaponZoomPosition)
        .Field("weaponSprintPosition", &Weapon::weaponSprintPosition)
        .Field("canZoom", &Weapon::canZoom)
        .Field("zoomFOVScope", &Weapon::zoomFOVScope)
        .Field("zoomFOV", &Weapon::zoomFOV)
        .Field("swayAmountUnzoomed", &Weapon::swayAmountUnzoomed)
        .Field("swayAmountZoomed", &Weapon::swayAmountZoomed)
        .Field("sprintBobAmountX", &Weapon::sprintBobAmountX)
        .Field("sprintBobAmountY", &Weapon::sprintBobAmountY)
        .Field("walkBobAmountX", &Weapon::walkBobAmountX)
        .Field("walkBobAmountY", &Weapon::walkBobAmountY)
        .Field("proneBobAmountX", &Weapon::proneBobAmountX)
        .Field("proneBobAmountY", &Weapon::proneBobAmountY)
        .Field("gunAnglesTarget", &Weapon::gunAnglesTarget)
        .Field("showAimingCrosshair", &Weapon::showAimingCrosshair)
        .Field("droppable", &Weapon::droppable)
        .Field("addsToTotalWeaps", &Weapon::addsToTotalWeaps)
        .Field("dropWillDupe", &Weapon::dropWillDupe)
        .Field("weaponDropObj", &Weapon::weaponDropObj)
        .Field("mySprite", &Weapon::mySprite)
        .Field("_values", &Weapon::_values)
        .Field("attachmentManager", &Weapon::attachmentManager)
        .Method("SetID", &Weapon::SetID);
}

// Returns the message of the first broken rule, or an empty string when all of them hold.
// SetUpAmmunition relies on the first one: std::clamp is undefined when its upper bound, here
// bulletsPerClip, lies below zero.
std::string Weapon::Validate() const {
    if (bulletsPerClip < 0) return "bulletsPerClip must not be negative, got " + std::to_string(bulletsPerClip);
    if (projectileCount < 1) return "projectileCount must be at least 1, got " + std::to_string(projectileCount);
    if (burstShots < 1) return "burstShots must be at least 1, got " + std::to_string(burstShots);
    // A shell step that loads nothing would start the next one at once, for ever.
    if (bulletsPerClip > 0 && bulletsToReload < 1)
        return "bulletsToReload must be at least 1 for a weapon with a clip, got " + std::to_string(bulletsToReload);
    // Written as a negated comparison so that NaN is refused too; a plain test for less than zero
    // would let it pass.
    if (!(reloadTime >= 0.f)) return "reloadTime must not be negative, got " + Format::Number(reloadTime);
    return {};
}

void Weapon::SetCurrentValues() {
    if (!stats) return;
    // The result overwrites the values that went in, so a second call hands GetValues the outcome
    // of the first.
    _values = stats->GetValues(_values, attachmentManager);
}

void Weapon::SetID() {
    const std::string object = Lower(gameObject()->name);
    if (object.empty()) return;  // every name contains the empty one; an unnamed weapon keeps its id
    for (int n = 0; n < kWeaponIDCount; ++n) {
        const std::string name = Lower(ToString(static_cast<WeaponID>(n)));
        // The object's name must lie inside the identifier's name, not the other way round, so an
        // extra suffix on the object prevents a match. The loop runs on after a match, which lets
        // a later identifier win; with no match the id stays.
        if (name.find(object) != std::string::npos) id = static_cast<WeaponID>(n);
    }
}

// Runs when the weapon is first raised: the weapon set has reset the banks of the classic weapons by then.
void Weapon::Start() {
    // The order matters. SetUpAmmunition clamps the reserve before SetUpFiring adds the banked
    // rounds: with 990 in reserve, 50 banked and a maximum of 999, the weapon starts with 1040.
    // The other way round, the clamp would cut it to 999.
    TakeReferences();
    SetUpAmmunition();
    SetUpFiring();
}

// Looks everything up afresh, at Start and at each enable. Whatever is not found becomes an empty
// reference, so code that uses these members has to test them first.
void Weapon::TakeReferences() {
    managerUI = engine::Ref<UIManager>(Locator::Get<UIManager>());
    // The weapon set above this object in the hierarchy comes first; the Locator is only the
    // fallback.
    playerWeapons = engine::Ref<PlayerWeapons>(GetComponentInParent<PlayerWeapons>());
    if (!playerWeapons) playerWeapons = engine::Ref<PlayerWeapons>(Locator::Get<PlayerWeapons>());
    player = engine::Ref<FPSPlayer>(Locator::Get<FPSPlayer>());
    engine::GameObject* body = player ? player->gameObject() : nullptr;
    FPSWalkerComponent = engine::Ref<FPSRigidBodyWalker>(body ? body->GetComponent<FPSRigidBodyWalker>() : nullptr);
    InputComponent = engine::Ref<InputControl>(body ? body->GetComponent<InputControl>() : nullptr);
    IronsightsComponent = engine::Ref<Ironsights>(body ? body->GetComponent<Ironsights>() : nullptr);
    WeaponEffectsComponent = engine::Ref<WeaponEffects>(engine::Object::FindObjectOfType<WeaponEffects>());
    capsule = engine::Ref<engine::CapsuleCollider>(body ? body->GetComponent<engine::CapsuleCollider>() : nullptr);
    engine::Camera* camera = engine::Camera::main();
    mainCamTransform = engine::Ref<engine::Transform>(camera ? camera->transform() : nullptr);
    // The mouse look is sought on the camera's parent, not on the camera itself.
    engine::Transform* rig = camera ? camera->transform()->parent() : nullptr;
    MouseLookComponent = engine::Ref<SmoothMouseLook>(rig ? rig->gameObject()->GetComponent<SmoothMouseLook>() : nullptr);
    // Taken from the sight, so IronsightsComponent must be set before this line.
    aimingSmoothmouseLook =
        IronsightsComponent ? IronsightsComponent->AimingSmoothMouseLookComponent : engine::Ref<SmoothMouseLook>();
    // The order of the audio sources on the weapon set's object decides their roles: the first
    // plays shots, the second the other sounds. Weapons of one set share them, so each weapon puts
    // its own fireSnd in when it takes its references.
    std::vector<engine::AudioSource*> sources;
    if (playerWeapons) sources = playerWeapons->gameObject()->GetComponents<engine::AudioSource>();
    firefx = engine::Ref<engine::AudioSource>(sources.size() > 0 ? sources[0] : nullptr);
    otherfx = engine::Ref<engine::AudioSource>(sources.size() > 1 ? sources[1] : nullptr);
    if (firefx) firefx->clip = fireSnd;
}

void Weapon::SetUpFiring() {
    if (unarmed) return;
    muzzleFlashReduction = FlashReduction(semiAuto);
    // Clears bit 18 and keeps the rest: a mask of layers 9 and 18, 262656, becomes 512.
    liquidMask = bulletMask.value & ~(1 << kWaterLayer);
    // One second before time zero, so the 0.4 and 0.75 second checks already count the last shot
    // as long past when the game clock is at zero.
    shootStartTime = -1.f;
    shotSpreadAmt = shotSpread;
    WeaponClips::SetSpeed(Model(), "Fire", fireAnimSpeed);
    // The attachment manager gets the id before it initialises, and both come before
    // SetCurrentValues, which passes the manager to the stats.
    attachmentManager.Set(id);
    attachmentManager.Initialize();
    SetCurrentValues();
    CollectBankedAmmo();
}

void Weapon::SetUpAmmunition() {
    // Bare hands leave before any clamp or clip speed, so their ammunition fields stay as set.
    if (unarmed) {
        canZoom = false;
        return;
    }
    if (!Melee()) HideMuzzleFlash();
    // A melee weapon starts with a full clip whatever was stored; a gun keeps its stored rounds
    // within the clip's size.
    bulletsLeft = Melee() ? bulletsPerClip : std::clamp(bulletsLeft, 0, bulletsPerClip);
    engine::Animation* model = Model();
    WeaponClips::SetSpeed(model, "RifleSprinting", -1.5f);
    if (PistolSprintAnim) WeaponClips::SetSpeed(model, "PistolSprinting", -1.5f);
    WeaponClips::SetSpeed(model, "Reload", reloadAnimSpeed);
    WeaponClips::SetSpeed(model, "Ready", readyAnimSpeed);
    ammo = std::clamp(ammo, 0, maxAmmo);
    // Must precede the ShellByShell test, which compares this value with the clip. The default 50
    // with a clip of 30 becomes 30, so the weapon reloads by magazine; 1 with a clip of 8 stays 1,
    // so it reloads shell by shell.
    bulletsToReload = std::clamp(bulletsToReload, 0, bulletsPerClip);
    if (ShellByShell()) WeaponClips::SetSpeed(model, "Neutral", 1.5f);
    if (Melee()) canZoom = false;
}

// Rounds picked up for a weapon the player did not carry wait under its name; they join the reserve after
// the clamp, so they may lift it above maxAmmo.
void Weapon::CollectBankedAmmo() {
    const std::string key = ToString(id);
    ammo += engine::PlayerPrefs::GetInt(key);
    // Emptied once taken, so a later Start does not add the same rounds again.
    engine::PlayerPrefs::SetInt(key, 0);
}

// A raise after the first seconds of a level, during a switch: a leftover reload ends and the ready clip plays.
void Weapon::OnEnable() {
    TakeReferences();
    if (unarmed || Time::timeSinceLevelLoad() <= 2.f || !Switching()) return;
    // The routine is stopped before the flag is cleared, so a reload left from before the switch
    // cannot go on and load rounds while the weapon counts as ready.
    StopRoutine("Reload");
    SetReloading(false);
    // The time scale serves as pitch, so slow motion lowers the sound along with the movement.
    PlayOther(readySnd, Time::timeScale());
    startTime = Time::time() - Time::deltaTime();
    // Jumps straight to the target pose, so a raised weapon does not swing in from its old angles.
    gunAngles = gunAnglesTarget;
    WeaponClips::SetSpeed(Model(), "Ready", readyAnimSpeed);
    WeaponClips::CrossFade(Model(), "Ready", 0.35f);
}

void Weapon::Update() {
    if (Time::timeScale() <= 0.f) return;
    // True while the closing part of a reload lasts: started at 20 with a length of 1.2 seconds,
    // it holds until 21.2. The initial start time of -10 keeps it false at the beginning.
    lastReload = reloadLastStartTime + reloadLastTime > Time::time();
    // The mode key is read with the other presses: a physics step does not come every frame, and would
    // miss a press that lasts one.
    if (!unarmed) SwitchFireMode();
    // A dead player can neither fire nor reload, but the gun angles below still settle.
    if (!unarmed && Alive()) {
        ReadFireInput();
        ReadReloadInput();
        FadeMuzzleFlash();
    }
    if (Time::time() - shootStartTime > 0.4f) shooting = false;
    FollowGunAngles();
}

void Weapon::FixedUpdate() {
    if (Time::timeScale() <= 0.f) return;
    // Stands ahead of the unarmed check so that the display is refreshed for bare hands too.
    ShowAmmo();
    if (unarmed) return;
    // A pause ends the string of fire, and with it the growing recoil.
    if (Time::time() - shootStartTime > 0.75f) bulletsJustFired = 0;
    AutoReload();
    // AutoReload above runs even for a dead player; the steps below need a living one.
    if (!Alive()) return;
    CutReloadShort();
    UpdateReadiness();
    UpdateSprintClip();
    UpdateEmptyClick();
}

void Weapon::FollowGunAngles() {
    const float dt = Time::smoothDeltaTime();
    // Each axis is eased separately, with its speed kept in gunAngleVel between frames. The angle
    // version takes the short way round: from 350 to 10 degrees it turns 20, not 340.
    for (int axis = 0; axis < 3; ++axis)
        gunAngles[axis] = engine::Mathf::SmoothDampAngle(gunAngles[axis], gunAnglesTarget[axis], gunAngleVel[axis],
                                                         0.14f, engine::Mathf::Infinity, dt);
    transform()->SetLocalEulerAngles(gunAngles);
}

// Change the state through here: writing the field alone would leave the sight with the old value.
void Weapon::SetReloading(bool value) {
    reloading = value;
    if (IronsightsComponent) IronsightsComponent->reloading = value;
}

void Weapon::SetClimbMove(float value) {
    if (IronsightsComponent) IronsightsComponent->climbMove = value;
}

engine::Animation* Weapon::Model() const {
    return weaponMesh ? weaponMesh->GetComponent<engine::Animation>() : nullptr;
}

engine::Animation* Weapon::CameraClips() const {
    return mainCamTransform ? mainCamTransform->gameObject()->GetComponent<engine::Animation>() : nullptr;
}

bool Weapon::SprintClipPast(float normalized) const {
    return WeaponClips::NormalizedTime(Model(), SprintClip()) > normalized;
}

// Without a weapon set this is false, so OnEnable then skips the ready sound and clip.
bool Weapon::Switching() const { return playerWeapons && playerWeapons->switching; }

bool Weapon::Zoomed() const { return player && player->zoomed; }

bool Weapon::Submerged() const { return FPSWalkerComponent && FPSWalkerComponent->holdingBreath; }

// A missing player counts as alive, so the weapon keeps working without one, whereas the queries
// above answer false when their object is missing.
bool Weapon::Alive() const { return !player || player->hitPoints > 0.f; }

// Volume and pitch are set on every call because the source is shared, and an earlier sound may
// have left other values on it.
void Weapon::PlayOther(const std::shared_ptr<engine::AudioClip>& clip, float pitch) {
    if (!otherfx || !clip) return;
    otherfx->clip = clip;
    otherfx->volume = 1.f;
    otherfx->pitch = pitch;
    otherfx->PlayOneShot(clip);
}

ENGINE_REGISTER_COMPONENT(Weapon);

}  // namespace game
