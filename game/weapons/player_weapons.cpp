/*
 * Builds the list of weapons the player carries and moves the player between them. Awake copies
 * the started and unlocked templates into the list, and Start finds the player's components and
 * shows the bare hands. From then on Update turns input into calls that end in the SwitchWeapon
 * routine, which lowers the old weapon in PrepareSwitch, hides it in Unset and shows the new one
 * in Set. PrepareSwitch also stamps switchTime, from which Update derives the flag that holds back
 * further input. A position in the list serves as the key number and as the switch target, so the
 * order of the list matters throughout.
 */
#include "game/weapons/player_weapons.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/content/data_assets.h"
#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/services/player_prefs.h"
#include "game/core/data.h"
#include "game/core/index_utility.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/level/time_manager.h"
#include "game/player/camera_kick.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/input_control.h"
#include "game/weapons/ironsights.h"
#include "game/weapons/player_weapon_settings.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_clips.h"

namespace game {

using engine::Time;

namespace {
// Within the first seconds of a level switches are instant and silent, and the weapon keys are not read.
bool LevelJustLoaded() { return Time::timeSinceLevelLoad() <= 2.f; }

// Banks of the classic weapons start every level empty; the others wait for their weapon to collect them.
constexpr WeaponID kResetBanks[] = {
    WeaponID::AK47,      WeaponID::WandArcane, WeaponID::Bow,          WeaponID::WandEarth, WeaponID::WandFire,
    WeaponID::WandIce,   WeaponID::WandLife,   WeaponID::WandLight,    WeaponID::WandLightning, WeaponID::M4,
    WeaponID::M1911,     WeaponID::MP5,        WeaponID::WandShadow,   WeaponID::Shotgun,   WeaponID::Sniper,
    WeaponID::WandWater, WeaponID::WandWind,
};

// The sprint clip doubles as the lowering and raising motion: 0 is the normal pose and 1 the
// lowered one. Forward from 0 lowers the weapon, backward from 1 raises it, and forward from 1
// leaves it lowered. The fade is so short that it acts as a cut.
void PlaySprintClip(Weapon* weapon, float normalizedTime, float speed) {
    WeaponClips::SetNormalizedTime(weapon->Model(), weapon->SprintClip(), normalizedTime);
    WeaponClips::SetSpeed(weapon->Model(), weapon->SprintClip(), speed);
    WeaponClips::CrossFade(weapon->Model(), weapon->SprintClip(), 0.00025f);
}

// Read from the template, so a weapon the player does not get is never made.
bool StartedWeapon(const engine::Template& weapon) {
    std::optional<engine::Json> fields = weapon.RootFields("Weapon");
    if (!fields) return false;
    // A missing field or one that is not a boolean counts as not started, so such a weapon depends
    // on its saved unlock.
    auto started = fields->find("startedWeapon");
    return started != fields->end() && started->is_boolean() && started->get<bool>();
}

// A spin of 7 about the axis, either way.
engine::Vector3 RandomSpin(engine::Vector3 axis) { return axis * (engine::Random::value() > 0.5f ? 7.f : -7.f); }
}  // namespace

void PlayerWeapons::Reflect(engine::Reflection<PlayerWeapons>& r) {
    // The list and the component references are left out because Awake and Start fill them.
    // StartWeaponSelect is registered rather than SelectWeapon, whose two overloads would make the
    // bare member pointer ambiguous.
    r.Field("backupWeaponID", &PlayerWeapons::backupWeaponID)
        .Field("maxWeapons", &PlayerWeapons::maxWeapons)
        .Field("changesnd", &PlayerWeapons::changesnd)
        .Field("settings", &PlayerWeapons::settings)
        .Field("playerObj", &PlayerWeapons::playerObj)
        .Field("cameraObj", &PlayerWeapons::cameraObj)
        .Field("weaponObj", &PlayerWeapons::weaponObj)
        .Field("waterMuzzleFlashColor", &PlayerWeapons::waterMuzzleFlashColor)
        .Field("switching", &PlayerWeapons::switching)
        .Method("SwitchToNext", &PlayerWeapons::SwitchToNext)
        .Method("SwitchToPrevious", &PlayerWeapons::SwitchToPrevious)
        .Method("StartWeaponSelect", &PlayerWeapons::StartWeaponSelect)
        .Method("UpdateTotalWeapons", &PlayerWeapons::UpdateTotalWeapons);
}

void PlayerWeapons::Awake() {
    Locator::Add(this);
    // The tutorial gets the bare hands alone, and its early return also leaves the saved ammo
    // banks as they are.
    if (SceneManagement::IsTutorial()) {
        SpawnWeapon(WeaponID::Unarmed);
        return;
    }
    SpawnInitialWeapons();
    SetAmmoPrefs();
}

void PlayerWeapons::SpawnInitialWeapons() {
    if (!settings) return;
    // List positions follow the order of the templates, with skipped ones closing up: if the
    // second of three templates is locked, the third lands at index 1. The bare hands must come
    // first and be started or unlocked, since other methods take index 0 for them.
    for (const engine::Template& weapon : settings->weapons) {
        std::optional<WeaponID> id = PlayerWeaponSettings::IdOf(weapon);
        if (!id || !(StartedWeapon(weapon) || Data::WeaponUnlocked(*id))) continue;
        engine::GameObject* copy = weapon.Instantiate();
        Weapon* added = copy ? copy->GetComponent<Weapon>() : nullptr;
        if (!added) continue;
        AddWeapon(copy);
        // A weapon that cannot be dropped does not count towards the total, whatever its template
        // says. maxWeapons grows from its configured value, so 10 with four droppable weapons
        // becomes 14.
        added->addsToTotalWeaps = added->droppable;
        if (added->droppable) ++maxWeapons;
    }
}

// Inactive, under this object where it was made, without the copy's suffix, unlocked and last in the list.
Weapon* PlayerWeapons::AddWeapon(engine::GameObject* copy) {
    // Both callers have checked that the copy carries a Weapon, which is used here without a test.
    // Adding at the end keeps the existing indices valid. addsToTotalWeaps is left alone, so a
    // weapon from SpawnWeapon keeps its own value.
    copy->SetActive(false);
    copy->transform()->SetParent(transform(), true);
    const std::string suffix = "(Clone)";
    if (copy->name.size() >= suffix.size() && copy->name.ends_with(suffix)) copy->name.resize(copy->name.size() - suffix.size());
    Weapon* weapon = copy->GetComponent<Weapon>();
    weapon->unlocked = true;
    weapons.emplace_back(weapon);
    return weapon;
}

void PlayerWeapons::SetAmmoPrefs() {
    for (WeaponID id : kResetBanks) engine::PlayerPrefs::SetInt(ToString(id), 0);
}

Weapon* PlayerWeapons::SpawnWeapon(WeaponID id) {
    // An entry already in the list is returned as it stands, so a dropped weapon comes back still
    // locked.
    if (Weapon* existing = Item(id)) return existing;
    engine::Template weapon = settings ? settings->Item(id) : engine::Template();
    engine::GameObject* copy = weapon ? weapon.Instantiate() : nullptr;
    if (!copy || !copy->GetComponent<Weapon>()) return nullptr;
    return AddWeapon(copy);
}

// The references are filled before the first selection because the switch reads the walker, the
// sights and the camera kick. Each one stays empty when its object or component is missing, and
// the methods that use them test for that.
void PlayerWeapons::Start() {
    if (engine::Camera* camera = engine::Camera::main()) {
        mainCamTransform = engine::Ref<engine::Transform>(camera->transform());
        CameraKickComponent = engine::Ref<CameraKick>(camera->GetComponent<CameraKick>());
    }
    engine::GameObject* body = playerObj.get();
    InputComponent = engine::Ref<InputControl>(body ? body->GetComponent<InputControl>() : nullptr);
    FPSWalkerComponent = engine::Ref<FPSRigidBodyWalker>(body ? body->GetComponent<FPSRigidBodyWalker>() : nullptr);
    FPSPlayerComponent = engine::Ref<FPSPlayer>(body ? body->GetComponent<FPSPlayer>() : nullptr);
    IronsightsComponent = engine::Ref<Ironsights>(body ? body->GetComponent<Ironsights>() : nullptr);
    // Set ahead of the selection so that the switch has a current weapon to lower and hide, here
    // the same one it then raises.
    activeWeapon = engine::Ref<Weapon>(Item(WeaponID::Unarmed));
    SelectWeapon(WeaponID::Unarmed);
    if (TimeManager* times = TimeManager::Instance(); times && settings)
        for (size_t i = 0; i < settings->unlockables.size(); ++i)
            times->SetWeaponWonID(static_cast<int>(i), settings->unlockables[i]);
    UpdateTotalWeapons();
    for (engine::AudioSource* source : GetComponents<engine::AudioSource>()) aSources.emplace_back(source);
}

Weapon* PlayerWeapons::Item(int index) const {
    return index >= 0 && index < Count() ? weapons[index].get() : nullptr;
}

Weapon* PlayerWeapons::Item(WeaponID id) const {
    for (const auto& weapon : weapons)
        if (weapon && weapon->id == id) return weapon.get();
    return nullptr;
}

int PlayerWeapons::CurrentWeaponIndex() const {
    // The test for an empty slot matters: without it, a slot whose weapon is gone would match an
    // activeWeapon that is empty too. The result -1 is a valid argument for Item, which answers
    // null.
    for (int i = 0; i < Count(); ++i)
        if (weapons[i] && weapons[i] == activeWeapon) return i;
    return -1;
}

void PlayerWeapons::SelectWeapon(WeaponID id) {
    // An identifier that is not in the list starts no switch. With duplicates the first one is
    // taken, even if it is locked and SwitchWeapon then refuses it.
    for (int i = 0; i < Count(); ++i)
        if (weapons[i] && weapons[i]->id == id) return StartWeaponSelect(i);
}

void PlayerWeapons::SelectWeapon(int index) { StartWeaponSelect(index); }

void PlayerWeapons::StartWeaponSelect(int index) { StartRoutine("SwitchWeapon", SwitchWeapon(index)); }

void PlayerWeapons::SwitchToNext() { SwitchStep(1); }

void PlayerWeapons::SwitchToPrevious() { SwitchStep(-1); }

void PlayerWeapons::SwitchStep(int step) {
    if (Count() <= 1) return;
    const int current = CurrentWeaponIndex();
    int index = current;
    // Walks past empty and locked slots, at most once round the list, so it ends even when nothing
    // is unlocked. With index 1 locked, a step forward from 0 tries 1 and stops at 2.
    for (int tries = 0; tries < Count(); ++tries) {
        index = step > 0 ? IndexUtility::Add(index, weapons) : IndexUtility::Remove(index, weapons);
        if (weapons[index] && weapons[index]->unlocked) break;
    }
    // When the current weapon is the only unlocked one, the walk comes back to it and no switch
    // starts.
    if (index != current && weapons[index] && weapons[index]->unlocked) StartWeaponSelect(index);
}

void PlayerWeapons::UpdateTotalWeapons() {
    totalWeapons = 0;
    // Starts at 1 to leave out the bare hands. The total is a stored count, so it has to be taken
    // again after a weapon is locked, unlocked or added.
    for (int i = 1; i < Count(); ++i)
        if (weapons[i] && weapons[i]->unlocked && weapons[i]->addsToTotalWeaps) ++totalWeapons;
}

bool PlayerWeapons::IsUnlockable(WeaponID id) const {
    if (!settings) return false;
    for (WeaponID unlockable : settings->unlockables)
        if (unlockable == id) return true;
    return false;
}

// Answers from the settings and the saved unlocks, not from the unlocked flag of a carried weapon.
// One that was dropped can still be unlocked here, and a started weapon outside the unlockables is
// not.
bool PlayerWeapons::IsUnlocked(WeaponID id) const { return IsUnlockable(id) && Data::WeaponUnlocked(id); }

bool PlayerWeapons::RunsOrCrawls() const {
    return FPSWalkerComponent && (FPSWalkerComponent->canRun || FPSWalkerComponent->proneMove);
}

// A locked weapon is never raised, whichever way it was asked for.
engine::Routine PlayerWeapons::SwitchWeapon(int index) {
    Weapon* next = Item(index);
    if (!next || !next->unlocked || (FPSWalkerComponent && FPSWalkerComponent->hideWeapon)) co_return;
    // Read once, so that both halves of the switch agree: the sight offset set below is put back
    // in Set under the same condition. A quiet switch has no wait and runs through in one go.
    const bool quiet = LevelJustLoaded();
    Weapon* current = activeWeapon.get();
    PrepareSwitch(current, quiet);
    if (!quiet) {
        if (IronsightsComponent) IronsightsComponent->switchMove = current && current->Melee() ? -1.2f : -0.4f;
        // Keeps the old weapon visible while its clip lowers it, before the models are exchanged.
        co_await engine::WaitForSeconds{0.2f};
    }
    engine::Ref<Weapon> raised(next);
    Unset(activeWeapon.get());  // the one shown now, should another switch have finished meanwhile
    if (raised) Set(raised.get(), quiet);
}

void PlayerWeapons::PrepareSwitch(Weapon* current, bool quiet) {
    if (FPSPlayerComponent) FPSPlayerComponent->zoomed = false;
    if (current) current->StopReload();
    // Set back by one frame. At time 10 with a frame of 0.02 the stamp is 9.98, and switching
    // lasts until 10.85.
    switchTime = Time::time() - Time::deltaTime();
    if (!quiet) {
        if (changesnd && mainCamTransform) engine::AudioSource::PlayClipAtPoint(changesnd, mainCamTransform->position());
        engine::Animation* camera = mainCamTransform ? mainCamTransform->gameObject()->GetComponent<engine::Animation>() : nullptr;
        WeaponClips::Replay(camera, "CameraSwitch", 1.f, 0.35f);
    }
    if (!current) return;
    // A running or crawling player already holds the weapon lowered, so the clip starts at its end
    // instead of lowering it a second time.
    if (RunsOrCrawls()) PlaySprintClip(current, 1.f, 1.5f);
    else PlaySprintClip(current, 0.f, 1.5f);
}

void PlayerWeapons::Unset(Weapon* current) {
    if (!current) return;
    // Takes back the 0.3 that Set moved the weapon down; without this it would sink further each
    // time it was raised.
    current->transform()->SetPosition(transform()->position());
    // Leaves the weapon in the lowered pose, with sprintState to match, which is where Set begins
    // when it is shown again.
    WeaponClips::SetNormalizedTime(current->Model(), current->SprintClip(), 1.f);
    current->sprintState = true;
    current->gameObject()->SetActive(false);
}

void PlayerWeapons::Set(Weapon* next, bool quiet) {
    next->gameObject()->SetActive(true);
    currentWeaponID = next->id;
    engine::Vector3 at = next->transform()->localPosition();
    // The weapon starts a little below its resting height, so it comes up into view.
    next->transform()->SetLocalPosition(engine::Vector3(at.x, at.y - 0.3f, at.z));
    engine::Ref<Weapon> shown(next);
    if (IronsightsComponent) {
        if (!quiet) IronsightsComponent->switchMove = 0.f;
        // These three fields describe the same weapon and have to change together, as do
        // currentWeaponID and activeWeapon in this method.
        IronsightsComponent->weapon = shown;
        IronsightsComponent->gun = next->transform();
        IronsightsComponent->gunObj = next->gameObject();
    }
    // Backward from the end raises the weapon. While the player runs or crawls the speed is
    // positive instead, which keeps it lowered until that movement ends.
    PlaySprintClip(next, 1.f, RunsOrCrawls() ? 1.5f : -1.5f);
    if (FPSPlayerComponent) FPSPlayerComponent->WeaponBehaviorComponent = shown;
    if (CameraKickComponent) CameraKickComponent->gun = engine::Ref<engine::GameObject>(next->gameObject());
    activeWeapon = shown;
}

void PlayerWeapons::Update() {
    // Input is judged by the flags of the frame before. They are worked out afterwards, so a
    // switchTime stamped while reading input already counts in this frame's flags.
    if (!LevelJustLoaded() && InputAllowed()) ReadInput();
    const float now = Time::time();
    switching = now < switchTime + kSwitchDuration;
    sprintSwitching = now < sprintSwitchTime + kSprintSwitchDuration;
    PauseAudio();
}

// ReadInput and ReadSelection rely on this check for the input and walker components, which they
// use without testing. A sprinting player must be on the ground, and a dead one may act even
// though the weapon still counts as shooting.
bool PlayerWeapons::InputAllowed() const {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const bool dead = FPSPlayerComponent && FPSPlayerComponent->hitPoints <= 0.f;
    return InputComponent && walker && (walker->grounded || !walker->sprintActive) && !switching &&
           (!(activeWeapon && activeWeapon->shooting) || dead) && !walker->holdingObject && !sprintSwitching &&
           !InputComponent->zoomHold;
}

void PlayerWeapons::ReadInput() {
    const InputControl& input = *InputComponent;
    Weapon* active = activeWeapon.get();
    if ((input.dropPress || input.xboxDpadDownPress) && currentWeaponID != WeaponID::Unarmed &&
        !FPSWalkerComponent->sprintActive && active && active->droppable && !active->dropWillDupe)
        DropWeapon(currentWeaponID);
    // Runs once, at the first input read after death. It makes the held weapon droppable, even one
    // that normally is not, and deadDropped then weakens throws and sends every later drop to the
    // bare hands.
    if (FPSPlayerComponent && FPSPlayerComponent->hitPoints < 1.f && !deadDropped) {
        if (active) active->droppable = true;
        deadDropped = true;
    }
    const float wheel = input.mouseWheel();
    // Previous wins when both directions arrive in the same frame.
    if (input.xboxDpadLeftPress || input.selectPrevPress || wheel < 0.f) SwitchToPrevious();
    else if (input.xboxDpadRightPress || input.selectNextPress || wheel > 0.f) SwitchToNext();
    ReadSelection();
}

// The holster key (or 0), then 1 to 9: the first pressed names the list index to show.
void PlayerWeapons::ReadSelection() {
    const InputControl& input = *InputComponent;
    const bool keys[] = {input.holsterPress || input.selectWeap0Press, input.selectWeap1Press, input.selectWeap2Press, input.selectWeap3Press,
                         input.selectWeap4Press, input.selectWeap5Press, input.selectWeap6Press, input.selectWeap7Press,
                         input.selectWeap8Press, input.selectWeap9Press};
    for (int index = 0; index < 10; ++index) {
        if (!keys[index]) continue;
        // A key beyond the end of the list, or the one for the weapon in hand, still ends the
        // search: with five weapons, key 7 does nothing. Locked entries are refused later, in
        // SwitchWeapon.
        if (index < Count() && index != CurrentWeaponIndex()) StartWeaponSelect(index);
        return;
    }
}

void PlayerWeapons::PauseAudio() {
    engine::AudioSource* other = aSources.size() > 1 ? aSources[1].get() : nullptr;
    if (!other) return;
    // audioPaused records that the pause came from here, so when time runs again only a sound
    // stopped by this method is resumed.
    if (Time::timeScale() == 0.f && other->isPlaying()) {
        other->Pause();
        audioPaused = true;
    } else if (Time::timeScale() > 0.f && audioPaused) {
        other->UnPause();
        audioPaused = false;
    }
}

void PlayerWeapons::LateUpdate() {
    // The weapons are children of this object, so they follow the camera's position with it. Unset
    // also relies on this position.
    if (mainCamTransform) transform()->SetPosition(mainCamTransform->position());
}

float PlayerWeapons::ThrowStrength() const {
    const float forward = FPSWalkerComponent ? FPSWalkerComponent->inputY : 0.f;
    // After death the throw has half the strength it has for a living player who stands still or
    // moves forward.
    if (deadDropped) return forward > 0.f ? 4.f : 2.f;
    return forward > 0.f ? 8.f : forward < 0.f ? 2.f : 4.f;
}

void PlayerWeapons::Throw(const Weapon& weapon) {
    // A weapon without a drop object leaves nothing in the world, but DropWeapon has locked it by
    // then all the same.
    if (!weapon.weaponDropObj || !mainCamTransform) return;
    const engine::Transform* body = playerObj ? playerObj->transform() : transform();
    // A quarter unit ahead of the camera and a quarter below it, measured along the body's axes,
    // so looking up or down does not shift the point.
    const engine::Vector3 at = mainCamTransform->position() + body->forward() * 0.25f - body->up() * 0.25f;
    engine::GameObject* thrown = weapon.weaponDropObj.Instantiate(at, mainCamTransform->rotation());
    engine::Rigidbody* rb = thrown ? thrown->GetComponent<engine::Rigidbody>() : nullptr;
    if (!rb) return;
    rb->AddForce(body->forward() * ThrowStrength(), engine::ForceMode::Impulse);
    rb->AddRelativeTorque(RandomSpin(engine::Vector3(0.f, 1.f, 0.f)), engine::ForceMode::Impulse);
    rb->AddRelativeTorque(RandomSpin(engine::Vector3(1.f, 0.f, 0.f)), engine::ForceMode::Impulse);
}

// A missing backup weapon counts as locked: the bare hands are taken instead.
void PlayerWeapons::DropWeapon(WeaponID id) {
    Weapon* dropped = Item(id);
    if (!dropped) return;
    // Locked before the recount, so the total leaves this weapon out: dropping the last counted
    // one gives 0 and leads on to the backup.
    dropped->unlocked = false;
    if (aSources.size() > 1 && aSources[1]) aSources[1]->Stop();
    UpdateTotalWeapons();
    Throw(*dropped);
    if (deadDropped) return StartWeaponSelect(0);
    if (totalWeapons > 0 || id == WeaponID::Unarmed || id == backupWeaponID) return;
    const Weapon* backup = Item(backupWeaponID);
    // The backup is checked here because SwitchWeapon silently refuses a locked weapon, which
    // would leave the dropped one in hand.
    if (backup && backup->unlocked && FPSPlayerComponent && FPSPlayerComponent->hitPoints > 1.f) SelectWeapon(backupWeaponID);
    else StartWeaponSelect(0);
}

ENGINE_REGISTER_COMPONENT(PlayerWeapons);

}  // namespace game
