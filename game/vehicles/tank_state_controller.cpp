/*
 * Decides the tank's state each frame from the player's distance, then lets death override it.
 * Start copies the ranges from the attack controller and the health from TankDamaged, which later
 * writes the health here when a hit is fatal. TankAIController reads the resulting state and
 * performs its actions. The isSearching and isPlayerLost flags hold back the choice by distance,
 * so a search can run its course.
 */
#include "game/vehicles/tank_state_controller.h"

#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "game/vehicles/attack_controller.h"
#include "game/vehicles/tank_damaged.h"

namespace game {

void TankStateController::Reflect(engine::Reflection<TankStateController>& r) {
    // The names are listed in the order of the AIStates enumerators.
    r.Field("myAIState", &TankStateController::myAIState,
            {"_Initialized", "_Idle", "_Attacking", "_Firing", "_Searching", "_Damaged", "_Death"})
        .Field("player", &TankStateController::player)
        .Field("_attackController", &TankStateController::_attackController)
        .Field("_tankDamaged", &TankStateController::_tankDamaged)
        .Field("_agent", &TankStateController::_agent)
        .Field("fireRange", &TankStateController::fireRange)
        .Field("attackRange", &TankStateController::attackRange)
        .Field("health", &TankStateController::health)
        .Field("isSearching", &TankStateController::isSearching)
        .Method("CheckHealth", &TankStateController::CheckHealth);
}

void TankStateController::Start() {
    if (!_attackController) _attackController = GetComponent<AttackController>();
    if (!_tankDamaged) _tankDamaged = GetComponent<TankDamaged>();
    if (!_agent) _agent = GetComponent<engine::NavMeshAgent>();
    if (_attackController) {
        fireRange = _attackController->GetFireRange();
        attackRange = _attackController->GetAttackRange();
    }
    // The field starts at 0, which Update takes for death, so the real health has to be here
    // before the first Update.
    if (_tankDamaged) health = _tankDamaged->GetHealth();
}

void TankStateController::Update() {
    ChooseByDistance();
    if (health > 0.f) return;
    // Has to follow the choice by distance, which would otherwise put a dead tank back to chasing
    // or firing. It repeats every frame until the tank is removed.
    myAIState = AIStates::_Death;
    if (_agent) _agent->SetIsStopped(true);
    if (_tankDamaged) _tankDamaged->TankDisabled();
}

// Both bands leave out their bounds: a player exactly at a range is neither chased nor fired at.
void TankStateController::ChooseByDistance() {
    if (!player || !_attackController) return;
    const float d = engine::VectorMath::Distance(player->transform()->position(), transform()->position());
    // Read again each frame, so a change of range in the attack controller takes effect at once.
    fireRange = _attackController->GetFireRange();
    attackRange = _attackController->GetAttackRange();
    // With a fire range of 30 and an attack range of 60, a player at 45 is chased, at 20 fired at,
    // and at 70 the tank goes idle. If the player is marked lost at 70, no branch is taken and the
    // current state stays.
    if (d < attackRange && d > fireRange && !isSearching) Enter(AIStates::_Attacking, kCombatStoppingDistance);
    else if (d < fireRange && !isSearching) Enter(AIStates::_Firing, kCombatStoppingDistance);
    else if (!_attackController->isPlayerLost && !isSearching) Enter(AIStates::_Idle, 0.f);
}

void TankStateController::Enter(AIStates state, float stoppingDistance) {
    myAIState = state;
    // Combat holds the agent 45 units off, while idling needs 0, since a way point counts as
    // reached only within 5 units.
    if (_agent) _agent->stoppingDistance = stoppingDistance;
}

ENGINE_REGISTER_COMPONENT(TankStateController);

}  // namespace game
