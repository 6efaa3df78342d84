/*
 * Scales number fields of a level's pickups, enemies and player by the percentages of the balance
 * holder. FindParents fills the lists from the scene's groups, while Awake only reads them, so an
 * object missing from the lists keeps its value. Raise and RaiseSpeeds both end in Change, which
 * checks the component through Fits and then replaces the number by its reflected name.
 */
#include "game/level/level_balance_manager.h"

#include "engine/core/guard.h"
#include "game/level/balance_central.h"
#include "game/level/reflected_fields.h"

namespace game {

namespace {
// A null parent yields an empty list, so a scene lacking one of the groups simply has nothing of
// that kind to change.
std::vector<engine::Ref<engine::Behaviour>> ComponentsIn(engine::GameObject* parent, const char* className) {
    std::vector<engine::Ref<engine::Behaviour>> out;
    if (!parent) return out;
    // Inactive ones too: a pickup switched on later in the level is still part of its balance.
    for (engine::Behaviour* c : parent->GetComponentsInChildren<engine::Behaviour>(true))
        if (ReflectedFields::IsA(*c, className)) out.emplace_back(c);
    return out;
}

engine::Ref<engine::GameObject> Named(const char* name) {
    return engine::Ref<engine::GameObject>(engine::GameObject::Find(name));
}
}  // namespace

void LevelBalanceManager::Reflect(engine::Reflection<LevelBalanceManager>& r) {
    r.Field("ammoPickupsParent", &LevelBalanceManager::ammoPickupsParent)
        .Field("enemiesParent", &LevelBalanceManager::enemiesParent)
        .Field("healthPacksParent", &LevelBalanceManager::healthPacksParent)
        .Field("FPSPlayer", &LevelBalanceManager::FPSPlayer)
        .Field("ammoPickupsC17", &LevelBalanceManager::ammoPickupsC17)
        .Field("enemiesWeapon", &LevelBalanceManager::enemiesWeapon)
        .Field("enemiesStats", &LevelBalanceManager::enemiesStats)
        .Field("healthPickups", &LevelBalanceManager::healthPickups)
        .Field("ridigBodyWalker", &LevelBalanceManager::ridigBodyWalker)
        .Method("FindParents", &LevelBalanceManager::FindParents);
}

// The lists are replaced whole, so running this step again picks up the current scene content
// without duplicates.
void LevelBalanceManager::FindParents() {
    ammoPickupsParent = Named("Ammo Pickups");
    ammoPickupsC17 = ComponentsIn(ammoPickupsParent.get(), kAmmoPickup.className);
    enemiesParent = Named("Enemies");
    enemiesWeapon = ComponentsIn(enemiesParent.get(), kEnemyWeapon.className);
    enemiesStats = ComponentsIn(enemiesParent.get(), kEnemyHealth.className);
    healthPacksParent = Named("Health Pickups");
    healthPickups = ComponentsIn(healthPacksParent.get(), kHealthPickup.className);
    FPSPlayer = Named("FPS Player");
    auto walkers = ComponentsIn(FPSPlayer.get(), kWalker);
    // Only the first walker found under the player counts; with none the reference is cleared and
    // RaiseSpeeds does nothing.
    ridigBodyWalker = walkers.empty() ? engine::Ref<engine::Behaviour>() : walkers.front();
}

// Works on the values already in the fields, so a second pass would compound: 100 raised by 10
// percent twice gives 121, not 120.
void LevelBalanceManager::Awake() {
    const BalanceCentral* balance = BalanceCentral::instance();
    if (!balance) return;
    Raise(ammoPickupsC17, kAmmoPickup, balance->AmmoDrops());
    Raise(enemiesWeapon, kEnemyWeapon, balance->AIDamage());
    Raise(enemiesStats, kEnemyHealth, balance->AIHealthPoints());
    Raise(healthPickups, kHealthPickup, balance->HealthPacks());
    RaiseSpeeds(balance->PlayerSpeed());
}

void LevelBalanceManager::Raise(const std::vector<engine::Ref<engine::Behaviour>>& list, Target target,
                                float percent) const {
    // With 25 percent, a damage of 30 gains 7, the integer part of 7.5, and becomes 37. Empty
    // entries are passed over.
    for (const auto& entry : list)
        if (entry) Change(*entry, target, percent, BalanceCentral::AddPercentTruncated);
}

void LevelBalanceManager::RaiseSpeeds(float percent) const {
    if (!ridigBodyWalker) return;
    // Unlike the listed values, speeds keep the fraction: 10 percent turns 4.5 into 4.95, where
    // truncation would leave it unchanged.
    for (const char* field : {"walkSpeed", "sprintSpeed"})
        Change(*ridigBodyWalker, {kWalker, field}, percent, BalanceCentral::AddPercent);
}

void LevelBalanceManager::Change(engine::Behaviour& component, Target target, float percent,
                                 float (*rule)(float value, float percent)) const {
    if (!Fits(component, target)) return;
    // Fits has already found this number, so the dereference has a value.
    const auto value = static_cast<float>(*ReflectedFields::Number(component, target.field));
    ReflectedFields::SetNumber(component, target.field, rule(value, percent));
}

bool LevelBalanceManager::Fits(const engine::Behaviour& component, Target target) const {
    const std::string what = engine::ObjectPath(&component);
    // The class is tested before the field, as another component could own a number of the same
    // name.
    if (engine::FailIf(!ReflectedFields::IsA(component, target.className), this, "Awake",
                       std::string("a list for ") + target.className + " holds another component, left as it is",
                       what))
        return false;
    return !engine::FailIf(!ReflectedFields::Number(component, target.field), this, "Awake",
                           std::string(target.className) + " has no number field '" + target.field + "'", what);
}

ENGINE_REGISTER_COMPONENT(LevelBalanceManager);

}  // namespace game
