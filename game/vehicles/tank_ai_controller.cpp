/*
 * Turns the state held by the tank state controller into calls on the idle, attack and movement
 * components, once a frame. Start fills the references left empty and sets the idling sound going;
 * Update finds the player and then acts on the state. Apart from the step out of _Initialized, the
 * state is only read here. The tank's one sound source is shared through PlayLooped: TankMovement
 * asks it for the driving clip, and firing switches back to idling.
 */
#include "game/vehicles/tank_ai_controller.h"

#include "engine/core/transform.h"
#include "game/level/cube_pickup_manager.h"
#include "game/vehicles/attack_controller.h"
#include "game/vehicles/tank_idle.h"
#include "game/vehicles/tank_movement.h"
#include "game/vehicles/tank_state_controller.h"

namespace game {

using AIStates = TankStateController::AIStates;

void TankAIController::Reflect(engine::Reflection<TankAIController>& r) {
    r.Field("_tankStateController", &TankAIController::_tankStateController)
        .Field("_tankIdle", &TankAIController::_tankIdle)
        .Field("_attackController", &TankAIController::_attackController)
        .Field("_tankMovement", &TankAIController::_tankMovement)
        .Field("player", &TankAIController::player)
        .Field("audioFX", &TankAIController::audioFX)
        .Field("idleSound", &TankAIController::idleSound)
        .Field("CubeManager", &TankAIController::CubeManager)
        .Field("meshRenderer", &TankAIController::meshRenderer)
        .Field("deathCubes", &TankAIController::deathCubes)
        .Method("SetNotMovingSound", &TankAIController::SetNotMovingSound);
}

std::string TankAIController::Validate() const {
    // Zero passes; the count goes to SpawnBlocks as it is.
    if (deathCubes < 0) return "deathCubes must not be negative, got " + std::to_string(deathCubes);
    return {};
}

void TankAIController::Start() {
    if (!_tankStateController) _tankStateController = GetComponent<TankStateController>();
    if (!_tankIdle) _tankIdle = GetComponent<TankIdle>();
    if (!_attackController) _attackController = GetComponent<AttackController>();
    if (!_tankMovement) _tankMovement = GetComponent<TankMovement>();
    if (!idleSound) idleSound = GetComponent<engine::AudioSource>();
    // Only the first child is tried as the hull, and the count is checked first because a tank may
    // have no children.
    if (!meshRenderer && transform()->childCount() > 0)
        meshRenderer = transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
    // Sound setup comes last, so this early return skips nothing else.
    if (!idleSound) return;
    idleSound->clip = Clip(kIdlingClip);
    idleSound->loop = true;
    idleSound->Play();
}

void TankAIController::Update() {
    // Repeated each frame while the reference is empty, so a player that appears after the tank is
    // still picked up.
    if (!player) player = engine::GameObject::FindWithTag("Player");
    if (_tankStateController) Act();
}

// The current state's case runs again on every frame spent in it, so whatever is called here has
// to bear repetition.
void TankAIController::Act() {
    switch (_tankStateController->myAIState) {
        case AIStates::_Initialized:
            _tankStateController->myAIState = AIStates::_Idle;
            break;
        case AIStates::_Idle:
            if (_tankIdle) {
                _tankIdle->ChooseWayPoint();
                _tankIdle->IsNotAiming();
            }
            if (_attackController) {
                _attackController->StopTurretSound();
                _attackController->SetLostFalse();
            }
            break;
        case AIStates::_Attacking:
            // Aiming and driving both need the player; without one the tank stays in this state
            // and only the lost flag is handled.
            if (_attackController && player) _attackController->IsAiming(player.get());
            if (_tankMovement && player) _tankMovement->IsMoving(player.get());
            if (_attackController) _attackController->SetLostFalse();
            break;
        case AIStates::_Firing:
            if (_attackController && player) {
                _attackController->IsAiming(player.get());
                _attackController->FireProjectile(player.get());
            }
            // Firing gives no new movement order, so the driving clip left from the chase is
            // replaced by the idling one.
            SetNotMovingSound();
            break;
        case AIStates::_Searching:
            if (_tankIdle) _tankIdle->IsAISearching();
            // Combat leaves a stopping distance of 45 on the agent. The search ends within 4 units
            // of the marker, so with the old value the agent would halt far short of it.
            if (_tankStateController->_agent) _tankStateController->_agent->stoppingDistance = 0.f;
            break;
        case AIStates::_Damaged:
            break;
        case AIStates::_Death:
            BurstIntoCubes();
            break;
    }
}

// Death is acted on every frame until the tank is removed, so burst_ lets the cubes out once. It
// is set before the manager is looked at: a death without a manager uses it up too.
void TankAIController::BurstIntoCubes() {
    if (burst_) return;
    burst_ = true;
    if (!CubeManager) return;
    const engine::Vector3 above = transform()->position() + engine::Vector3(0.f, 1.f, 0.f);
    CubeManager->SpawnBlocks(above, meshRenderer ? meshRenderer->sharedMaterial() : nullptr, deathCubes);
}

void TankAIController::PlayLooped(int clipIndex) {
    if (!idleSound) return;
    std::shared_ptr<engine::AudioClip> clip = Clip(clipIndex);
    // Driving asks for its clip every frame, so the source is written only when the clip differs.
    if (idleSound->clip != clip) idleSound->clip = clip;
    if (!idleSound->isPlaying()) idleSound->Play();
}

std::shared_ptr<engine::AudioClip> TankAIController::Clip(int index) const {
    // The size is cast to int to keep the comparison signed. With three clips, index 3 gives null,
    // as does -1.
    return index >= 0 && index < static_cast<int>(audioFX.size()) ? audioFX[index] : nullptr;
}

ENGINE_REGISTER_COMPONENT(TankAIController);

}  // namespace game
