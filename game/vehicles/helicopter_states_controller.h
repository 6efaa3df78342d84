#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class HelicopterMovement;
class HelicopterChase;
class HelicopterAttack;
class HelicopterSecondaryAttack;
class HelicopterSearch;
class HelicopterAnimations;
class HelicopterDamage;

// Picks the helicopter's state each frame from its distance to the player and, once per change of state,
// stops the other behaviours and starts the new state's one. The attack and the search write the state
// back through the From... transitions.
class HelicopterStatesController : public engine::Behaviour {
public:
    enum class States : int32_t { FLYING = 0, CHASING = 1, ATTACKING = 2, SEARCHING = 3 };

    States currentState = States::FLYING;
    float chaseDistance = 60.f;
    float attackDistance = 40.f;
    float secondsToStopLooking = 12.f;  // the player is ignored this long after a search gives up
    float secondsToChangeAttackType = 10.f;
    engine::Ref<HelicopterMovement> helicopterMovement;
    engine::Ref<HelicopterChase> helicopterChase;
    engine::Ref<HelicopterAttack> helicopterAttack;
    engine::Ref<HelicopterSecondaryAttack> helicopterSecondaryAttack;
    engine::Ref<HelicopterSearch> helicopterSearch;
    engine::Ref<HelicopterAnimations> helicopterAnimations;
    engine::Ref<HelicopterDamage> helicopterDamage;
    // Entry flags: a state's entry actions run on its first frame and again only after another state ran its own.
    bool toFly = false;  // the patrol starts from the end of the take-off, not from here
    bool toChase = true;
    bool toAttack = true;
    bool toSearch = true;
    bool secondaryAttackActivated = false;  // a bombing run holds the state until the attack type changes
    engine::Ref<engine::Transform> playerTransform;
    int32_t attackType = 0;  // 0 turret bursts, 1 bombing run

    static void Reflect(engine::Reflection<HelicopterStatesController>& r);
    std::string Validate() const;

    HelicopterMovement* HelicopterMovementI() const { return helicopterMovement.get(); }
    HelicopterChase* HelicopterChaseI() const { return helicopterChase.get(); }
    HelicopterAttack* HelicopterAttackI() const { return helicopterAttack.get(); }
    HelicopterSecondaryAttack* HelicopterSecondaryAttackI() const { return helicopterSecondaryAttack.get(); }
    HelicopterSearch* HelicopterSearchI() const { return helicopterSearch.get(); }
    HelicopterAnimations* HelicopterAnimationsI() const { return helicopterAnimations.get(); }
    HelicopterDamage* HelicopterDamageI() const { return helicopterDamage.get(); }
    float GetChasingDistance() const { return chaseDistance; }
    float GetAttackDistance() const { return attackDistance; }

    // Fills the seven references from the components on this object.
    void InitializeObjects();
    void FromAttackToSearch() { currentState = States::SEARCHING; }
    void FromSearchToChase() { currentState = States::CHASING; }
    void FromChaseToFly() { currentState = States::FLYING; }
    // Also ignores the player for secondsToStopLooking.
    void FromSearchToFly();
    void StopSecondaryAttack();

protected:
    void Start() override;
    void Update() override;

private:
    void StatesController();
    void StatesMachine();
    void EnterFlying();
    void EnterChasing();
    void EnterAttacking();
    void EnterSearching();
    // Sets the entry flags of every state but the one entered.
    void ClearEntryFlag(bool& entered);
    void RestartAttackingManager();
    engine::Routine AttackingManager();
    engine::Routine StopCheckingForPlayer();

    engine::RoutineHandle stopLooking_;
    float savedChaseDistance_ = 0.f;
    float savedAttackDistance_ = 0.f;
};

}  // namespace game
