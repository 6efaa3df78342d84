#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

// Applies the balance percentages to one level's pickups, enemies and player as the level is created, so the
// enemies' own difficulty scaling on their first frame works on the balanced values.
//
// The pickups, enemy weapons, enemy health and the walker belong to other subsystems; each list accepts
// components of the class named in kTargets and changes the field named there, both by reflected name.
class LevelBalanceManager : public engine::Behaviour {
public:
    // What one list holds and which of its fields a percentage changes.
    struct Target {
        const char* className;
        const char* field;
    };
    static constexpr Target kAmmoPickup{"AmmoPickupC17", "ammoToAdd"};
    static constexpr Target kEnemyWeapon{"EnemyWeapon", "damage"};
    static constexpr Target kEnemyHealth{"Stats", "maxHealth"};
    static constexpr Target kHealthPickup{"HealthPickup", "healthToAdd"};
    static constexpr const char* kWalker = "FPSRigidBodyWalker";

    engine::Ref<engine::GameObject> ammoPickupsParent;
    engine::Ref<engine::GameObject> enemiesParent;
    engine::Ref<engine::GameObject> healthPacksParent;
    engine::Ref<engine::GameObject> FPSPlayer;
    std::vector<engine::Ref<engine::Behaviour>> ammoPickupsC17;
    std::vector<engine::Ref<engine::Behaviour>> enemiesWeapon;
    std::vector<engine::Ref<engine::Behaviour>> enemiesStats;
    std::vector<engine::Ref<engine::Behaviour>> healthPickups;
    engine::Ref<engine::Behaviour> ridigBodyWalker;

    // Fills the references from the scene's named groups; a set-up step for building levels.
    void FindParents();

    static void Reflect(engine::Reflection<LevelBalanceManager>& r);

    void Awake() override;

private:
    // Each listed component's field becomes v + the integer part of percent / 100 × v.
    void Raise(const std::vector<engine::Ref<engine::Behaviour>>& list, Target target, float percent) const;
    // Walk and sprint speed change by the whole p / 100 × v.
    void RaiseSpeeds(float percent) const;
    void Change(engine::Behaviour& component, Target target, float percent,
                float (*rule)(float value, float percent)) const;
    // False, logged, when the component is not of the class the list is for or lacks the field.
    bool Fits(const engine::Behaviour& component, Target target) const;
};

}  // namespace game
