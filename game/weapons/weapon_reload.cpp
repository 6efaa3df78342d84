// The weapon's clip and reserve: reloads by magazine or shell by shell and how they are cut short, the
// lowered pose while the player sprints, the empty click and the ammunition on the HUD.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/ui/text.h"
#include "game/core/locator.h"
#include "game/frontend/i_game_play_hud.h"
#include "game/frontend/ui_manager.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/input_control.h"
#include "game/weapons/ironsights.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_clips.h"

namespace game {

using engine::Time;

namespace {
const char* const kCameraReloads[] = {"CameraReloadMP5", "CameraReloadAK47", "CameraReloadPistol",
                                      "CameraReloadSingle", "CameraSwitch"};
}  // namespace

void Weapon::ReadReloadInput() {
    if (!InputComponent || !InputComponent->reloadPress || reloading || ammo <= 0 || bulletsLeft >= bulletsPerClip ||
        Time::time() - shootStartTime < fireRate() || InputComponent->fireHold)
        return;
    sprintReloadState = true;
    StartRoutine("Reload", Reload());
}

bool Weapon::SprintingTooHard() const {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    return walker && walker->sprintActive && !walker->cancelSprint &&
           std::hypot(walker->inputX, walker->inputY) > 0.75f;
}

// One reload: a whole magazine after reloadTime, or one shell step that starts the next. A shell reload's
// first step loads at once.
engine::Routine Weapon::Reload() {
    if (Time::timeSinceLevelLoad() < 2.f || SprintingTooHard() || ammo <= 0) co_return;
    if (FPSWalkerComponent && FPSWalkerComponent->hideWeapon) co_return;
    if (player) player->zoomed = false;
    if (!ShellByShell()) PlayMagazineReload();
    SetReloading(true);
    reloadStartTime = Time::time();
    burstState = false;
    burstShotsFired = 0;
    if (!ShellByShell() || bulletsReloaded > 0) {
        co_await engine::WaitForSeconds{reloadTime};
        if (heldProjectileMesh) heldProjectileMesh->SetActive(true);
    }
    bulletsNeeded = bulletsPerClip - bulletsLeft;
    if (!ShellByShell()) {
        SetReloading(false);
        FillClip();
    } else if (LoadStep()) {
        StartRoutine("Reload", Reload());
        FinishShellStep();
    }
}

void Weapon::PlayMagazineReload() {
    PlayOther(reloadSnd, Time::timeScale());
    const char* camera = PistolSprintAnim                                     ? "CameraReloadPistol"
                         : type == WeaponType::Pistols || type == WeaponType::Revolvers ? "CameraReloadAK47"
                                                                              : "CameraReloadMP5";
    WeaponClips::Replay(CameraClips(), camera, 1.f, 0.35f);
    WeaponClips::Replay(Model(), "Reload", reloadAnimSpeed, 0.35f);
}

// Whatever the reserve holds, up to what the clip misses.
void Weapon::FillClip() {
    const int moved = std::min(ammo, bulletsNeeded);
    bulletsLeft += moved;
    ammo -= moved;
}

// Loads one shell step; false once the clip was already full, which ends the reload.
bool Weapon::LoadStep() {
    const int load = std::min(bulletsNeeded, bulletsToReload);
    if (ammo < load) {
        bulletsLeft += ammo;
        ammo = 0;
    } else {
        bulletsLeft += load;
        ammo -= load;
        bulletsReloaded += bulletsToReload;
    }
    if (bulletsNeeded > 0) return true;
    SetReloading(false);
    bulletsReloaded = 0;
    return false;
}

// The last load plays the closing animation, during which the weapon cannot fire.
void Weapon::FinishShellStep() {
    const float now = Time::time();
    const bool more = bulletsToReload < bulletsNeeded && ammo > 0;
    if (!more) {
        reloadLastStartTime = now;
        SetReloading(false);
    }
    if (otherfx && reloadSnd) {
        const float ts = Time::timeScale();
        otherfx->clip = reloadSnd;
        otherfx->volume = 1.f;
        otherfx->pitch = engine::Random::Range(0.95f * ts, ts);
        otherfx->PlayOneShot(reloadSnd);
    }
    WeaponClips::Replay(Model(), "Reload", more ? shellRldAnimSpeed : 1.f, 0.35f);
    WeaponClips::Replay(CameraClips(), "CameraReloadSingle", 1.f, 0.35f);
    reloadEndTime = now;
}

void Weapon::StopReload() {
    if (ShellByShell() && reloading && WeaponClips::Find(Model(), "Neutral")) {
        WeaponClips::Replay(Model(), "Neutral", 1.5f, 0.35f);
        bulletsReloaded = 0;
    }
    SetReloading(false);
    StopRoutine("Reload");
}

void Weapon::AutoReload() {
    const float now = Time::time();
    if (bulletsLeft >= 1 || now - shootStartTime < fireRate() || !canShoot || ammo <= 0 || reloading || Switching() ||
        now - startTime < readyTime)
        return;
    StartRoutine("Reload", Reload());
    if (!ShellByShell()) WeaponClips::SetSpeed(Model(), "Reload", reloadAnimSpeed);
    WeaponClips::SetSpeed(Model(), "Ready", readyAnimSpeed);
}

// Sprinting, hiding the weapon, or firing into a shell reload that holds two loads ends the reload. A
// magazine past half way is filled at once; otherwise the reload is undone.
void Weapon::CutReloadShort() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const bool trigger = TriggerHeld();
    const bool sprint = walker && walker->sprintActive && !trigger && !lastReload && !walker->cancelSprint &&
                        walker->moving;
    const bool fireIntoShells = trigger && ShellByShell() && bulletsReloaded >= 2 * bulletsToReload;
    const bool hidden = walker && walker->hideWeapon;
    if (!reloading || !(sprint || fireIntoShells || hidden)) return;
    SetReloading(false);
    StopRoutine("Reload");
    if (ShellByShell()) {
        bulletsReloaded = 0;
        WeaponClips::Replay(Model(), "Neutral", 1.5f, 0.35f);
    }
    for (const char* clip : kCameraReloads) WeaponClips::SetNormalizedTime(CameraClips(), clip, 1.f);
    if (!ShellByShell() && Time::time() - reloadStartTime > reloadTime * 0.5f && !sprintReloadState) {
        bulletsNeeded = bulletsPerClip - bulletsLeft;
        FillClip();
        sprintReloadState = true;
        return;
    }
    if (otherfx) otherfx->clip = nullptr;
    if (!ShellByShell()) {
        WeaponClips::SetSpeed(Model(), "Reload", -1.5f * reloadAnimSpeed);
        WeaponClips::CrossFade(Model(), "Reload", 0.35f);
    }
}

void Weapon::UpdateReadiness() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    bool ready = true;
    if (walker && walker->hideWeapon) {
        if (walker->climbing && walker->lowerGunForClimb) {
            if (IronsightsComponent) IronsightsComponent->climbMove = Melee() ? -1.4f : -0.4f;
            canShoot = false;
            sprintState = false;
            return;
        }
    } else if (walker) {
        if (IronsightsComponent) IronsightsComponent->climbMove = 0.f;
        const bool gunZoomed = Zoomed() && !Melee();
        ready = (!walker->sprintActive && !walker->prone) || reloading || walker->crouched || gunZoomed ||
                walker->cancelSprint || (!walker->grounded && walker->jumping) || walker->fallingDistance > 0.75f ||
                (TriggerHeld() && !walker->prone);
        if (ready) {
            sprintReloadState = false;
        } else if (walker->inputY != 0.f || (walker->prone && walker->inputX != 0.f)) {
            sprintState = false;
            canShoot = gunZoomed && !reloading;
            return;
        }
    }
    if (!sprintState) {
        recoveryTime = Time::time();
        sprintState = true;
    }
    canShoot = true;
}

// The sprint clip plays forwards once when the lowered pose begins and backwards once when it ends.
void Weapon::UpdateSprintClip() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!walker) return;
    const bool lowered = !canShoot && !walker->hideWeapon && !walker->crouched && !walker->prone && !reloading &&
                         !walker->cancelSprint && walker->moving;
    if (lowered == sprintAnimState) return;
    const float speed = PistolSprintAnim ? 4.f : 2.f;
    engine::Animation* model = Model();
    const float at = WeaponClips::NormalizedTime(model, SprintClip());
    WeaponClips::SetSpeed(model, SprintClip(), lowered ? speed : -speed);
    WeaponClips::SetNormalizedTime(model, SprintClip(), lowered ? std::max(at, 0.f) : std::min(at, 1.f));
    WeaponClips::CrossFade(model, SprintClip(), 0.35f);
    if (playerWeapons) playerWeapons->sprintSwitchTime = Time::time();
    sprintAnimState = lowered;
    if (lowered && Switching() && reloading) WeaponClips::CrossFade(model, "Reload", 0.35f);
}

// One click per press on an empty weapon; releasing the trigger also lifts the refusal under water.
void Weapon::UpdateEmptyClick() {
    if (!RawTrigger()) {
        cantFireState = true;
        waterFireState = false;
        return;
    }
    if (!cantFireState || !canShoot || bulletsLeft > 0 || ammo > 0 || SprintClipPast(0.35f)) return;
    PlayOther(noammoSnd, 1.f);
    shooting = false;
    cantFireState = false;
}

// Also for bare hands, which show their own counts.
void Weapon::ShowAmmo() {
    auto* hud = dynamic_cast<IGamePlayHud*>(Locator::GetByTypeName("UIGamePlay"));
    if (engine::Text* text = hud ? hud->ammoText() : nullptr)
        text->text = std::to_string(bulletsLeft) + "/" + std::to_string(ammo);
    if (managerUI) managerUI->SetAmmo(static_cast<float>(bulletsLeft), static_cast<float>(bulletsPerClip));
}

}  // namespace game
