#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "game/weapons/weapon_id.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class CameraKick;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class PlayerWeaponSettings;
class Weapon;

// The player's weapons: built when a level starts from the weapon settings and the saved unlocks, each an
// inactive child of this object with exactly one shown. Switching lowers the old weapon and raises the new
// one; a dropped weapon is thrown into the world and stays in the list, locked, so every selection skips it.
class PlayerWeapons : public engine::Behaviour {
public:
    static constexpr float kSwitchDuration = 0.87f;  // no firing, switching or dropping meanwhile
    static constexpr float kSprintSwitchDuration = 0.44f;

    WeaponID backupWeaponID = WeaponID::Machete;  // taken after a drop when no counted weapon remains
    engine::Ref<InputControl> InputComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<CameraKick> CameraKickComponent;
    engine::Ref<Weapon> activeWeapon;
    int maxWeapons = 10;
    int totalWeapons = 0;
    WeaponID currentWeaponID = WeaponID::Unarmed;
    std::shared_ptr<engine::AudioClip> changesnd;
    std::shared_ptr<PlayerWeaponSettings> settings;
    std::vector<engine::Ref<Weapon>> weapons;  // index 0 is the bare hands
    engine::Ref<engine::GameObject> playerObj, cameraObj, weaponObj;
    engine::Ref<engine::Transform> mainCamTransform;
    engine::Color waterMuzzleFlashColor{1.f, 1.f, 1.f, 1.f};
    float switchTime = -10.f, sprintSwitchTime = -10.f;
    bool switching = false, sprintSwitching = false;
    bool deadDropped = false, audioPaused = false;
    std::vector<engine::Ref<engine::AudioSource>> aSources;  // the weapons fire on the first, the rest on the second

    static void Reflect(engine::Reflection<PlayerWeapons>& r);

    int Count() const { return static_cast<int>(weapons.size()); }
    Weapon* Item(int index) const;
    // The first weapon of that id; null when none.
    Weapon* Item(WeaponID id) const;
    int CurrentWeaponIndex() const;
    const std::vector<engine::Ref<Weapon>>& Weapons() const { return weapons; }

    void SelectWeapon(WeaponID id);
    void SelectWeapon(int index);
    void StartWeaponSelect(int index);
    // The next or previous unlocked weapon, wrapping round.
    void SwitchToNext();
    void SwitchToPrevious();
    void DropWeapon(WeaponID id);
    void UpdateTotalWeapons();
    // The weapon of that id in the list, or made from its template and added locked-in; null without one.
    Weapon* SpawnWeapon(WeaponID id);
    bool WeaponExists(WeaponID id) const { return Item(id) != nullptr; }
    bool IsUnlockable(WeaponID id) const;
    bool IsUnlocked(WeaponID id) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SpawnInitialWeapons();
    void SetAmmoPrefs();
    Weapon* AddWeapon(engine::GameObject* copy);
    bool InputAllowed() const;
    void ReadInput();
    void ReadSelection();
    void SwitchStep(int step);
    void PauseAudio();
    float ThrowStrength() const;
    void Throw(const Weapon& weapon);
    engine::Routine SwitchWeapon(int index);
    void PrepareSwitch(Weapon* current, bool quiet);
    void Unset(Weapon* current);
    void Set(Weapon* next, bool quiet);
    bool RunsOrCrawls() const;
};

}  // namespace game
