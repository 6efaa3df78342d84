/*
 * Drives the patrol between way points and the search for a lost player, sending both through
 * TankMovement. TankAIController calls in every frame of the matching state, so each method does
 * one frame's work and returns. A search ends when the tank gets near the marker or when the timer
 * runs out, whichever is first. Either way EndSearch resets the flags shared with the state and
 * attack controllers.
 */
#include "game/vehicles/tank_idle.h"

#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "game/vehicles/attack_controller.h"
#include "game/vehicles/tank_ai_controller.h"
#include "game/vehicles/tank_movement.h"
#include "game/vehicles/tank_state_controller.h"

namespace game {

void TankIdle::Reflect(engine::Reflection<TankIdle>& r) {
    r.Field("_agent", &TankIdle::_agent)
        .Field("_tankAIController", &TankIdle::_tankAIController)
        .Field("_attackController", &TankIdle::_attackController)
        .Field("_tankStateController", &TankIdle::_tankStateController)
        .Field("_tankHead", &TankIdle::_tankHead)
        .Field("wayPoints", &TankIdle::wayPoints)
        .Field("lastIndex", &TankIdle::lastIndex)
        .Field("waitingToFoundTarget", &TankIdle::waitingToFoundTarget)
        .Method("IsAIIdle", &TankIdle::IsAIIdle);
}

void TankIdle::Start() {
    if (!_agent) _agent = GetComponent<engine::NavMeshAgent>();
    if (!_tankAIController) _tankAIController = GetComponent<TankAIController>();
    if (!_attackController) _attackController = GetComponent<AttackController>();
    if (!_tankStateController) _tankStateController = GetComponent<TankStateController>();
    movement_ = GetComponent<TankMovement>();
    // Depends on the attack controller found above, so it has to come after that lookup.
    if (!_tankHead && _attackController && _attackController->head) _tankHead = _attackController->head->transform();
}

// A new way point (perhaps the same one again) once the tank is near the current one.
void TankIdle::ChooseWayPoint() {
    if (wayPoints.empty()) return;
    // lastIndex is exposed through reflection and the list can be shorter than it expects, so an
    // index outside the list starts again at 0.
    if (lastIndex < 0 || lastIndex >= static_cast<int32_t>(wayPoints.size())) lastIndex = 0;
    const engine::Transform* current = wayPoints[lastIndex].get();
    // At 4 units from the way point a new one is drawn; at 6 the tank keeps heading for the
    // current one.
    if (current && engine::VectorMath::Distance(transform()->position(), current->position()) < kWayPointReached)
        lastIndex = engine::Random::Range(0, static_cast<int>(wayPoints.size()));
    // Sent every frame even for an unchanged way point, because TankMovement chooses between
    // turning and driving from the angle at the time of the call.
    if (movement_ && wayPoints[lastIndex]) movement_->IsMoving(wayPoints[lastIndex]->gameObject());
}

// The head sits behind the tank's centre, so looking from it to the centre faces the turret forward.
void TankIdle::IsNotAiming() {
    // At 8 radians per second, a frame of 0.02 seconds turns the head by at most 0.16 radians,
    // about 9 degrees.
    if (_tankHead)
        TankMovement::TurnFlatToward(*_tankHead, transform()->position() - _tankHead->position(), kTurretReturnRate);
}

// Does nothing without a marker: the tank isn't moved and no timer is started.
void TankIdle::IsAISearching() {
    if (!_attackController || !_attackController->GhostObject2) return;
    if (movement_) movement_->IsMoving(_attackController->GhostObject2->gameObject());
    if (engine::VectorMath::Distance(_attackController->GhostObject2->position(), transform()->position()) <
        kMarkerReached)
        EndSearch();
    // This runs every frame of the search, so the flag keeps a second timer from starting while
    // one is waiting.
    if (waitingToFoundTarget) return;
    waitingToFoundTarget = true;
    StartRoutine("ReturnToIdle", ReturnToIdle());
}

void TankIdle::IsAIIdle() {
    ChooseWayPoint();
    IsNotAiming();
}

// Not stopped when the marker is reached first: it ends whatever search runs ten seconds after this one began.
engine::Routine TankIdle::ReturnToIdle() {
    co_await engine::WaitForSeconds{kSearchSeconds};
    EndSearch();
    waitingToFoundTarget = false;
}

// While isSearching is set, ChooseByDistance enters no state at all. Clearing it together with
// isPlayerLost hands the choice back to distance, and _Idle stands until the next choice.
void TankIdle::EndSearch() {
    if (_tankStateController) {
        _tankStateController->isSearching = false;
        _tankStateController->myAIState = TankStateController::AIStates::_Idle;
    }
    if (_attackController) _attackController->isPlayerLost = false;
}

ENGINE_REGISTER_COMPONENT(TankIdle);

}  // namespace game
