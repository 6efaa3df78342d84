/*
 * Moves the hull toward a target by either turning it in place or letting the navigation agent
 * drive. IsMoving stores the target and measures the angle, and checkAngle picks one of the two
 * and sets isRotating. Update then carries out the turn, while the agent does the driving by
 * itself. TurnFlatToward is shared with TankIdle, which uses it for the turret head.
 */
#include "game/vehicles/tank_movement.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "game/vehicles/attack_controller.h"
#include "game/vehicles/tank_ai_controller.h"
#include "game/vehicles/tank_state_controller.h"

namespace game {

void TankMovement::Reflect(engine::Reflection<TankMovement>& r) {
    r.Field("navMAgent", &TankMovement::navMAgent)
        .Field("tankMovementSpeed", &TankMovement::tankMovementSpeed)
        .Field("tankRotationSpeed", &TankMovement::tankRotationSpeed)
        .Field("tankRotationSpeed2", &TankMovement::tankRotationSpeed2)
        .Field("player", &TankMovement::player)
        .Field("destiny", &TankMovement::destiny)
        .Field("isRotating", &TankMovement::isRotating)
        .Field("isChasing", &TankMovement::isChasing)
        .Field("_tankAIController", &TankMovement::_tankAIController)
        .Field("_tankStateController", &TankMovement::_tankStateController)
        .Method("setChasing", &TankMovement::setChasing)
        .Method("GoToLastKnownPosition", &TankMovement::GoToLastKnownPosition);
}

void TankMovement::Start() {
    if (!navMAgent) navMAgent = GetComponent<engine::NavMeshAgent>();
    if (!_tankAIController) _tankAIController = GetComponent<TankAIController>();
    if (!_tankStateController) _tankStateController = GetComponent<TankStateController>();
    if (navMAgent) {
        // Both values replace what was set on the agent itself, so the tank is tuned through this
        // component's fields.
        navMAgent->speed = tankMovementSpeed;
        navMAgent->angularSpeed = tankRotationSpeed;
    }
    if (_tankStateController) player = _tankStateController->player;
}

void TankMovement::Update() {
    // The turn goes on here even in frames without a new IsMoving call, toward the last target
    // given.
    if (isRotating && destiny) IsRotatingForwardToPlayer(destiny.get());
}

void TankMovement::IsMoving(engine::GameObject* target) {
    if (!target) return;
    destiny = target;
    // This vector points from the target to the tank, so a target dead ahead gives 180 degrees and
    // one right behind gives 0. A target 20 degrees off the nose gives 160 and the tank drives; at
    // 40 degrees off it gives 140 and the tank turns.
    const engine::Vector3 back = transform()->position() - target->transform()->position();
    checkAngle(engine::VectorMath::Angle(transform()->forward(), back), target);
    // Plays for turning in place as well as for driving.
    if (_tankAIController) _tankAIController->PlayLooped(TankAIController::kDrivingClip);
}

void TankMovement::checkAngle(float angle, engine::GameObject* target) {
    if (!navMAgent) return;
    if (angle > kDriveAngle) {
        // Ends the turn in Update, so it doesn't work against the agent's own steering.
        isRotating = false;
        navMAgent->SetDestination(target->transform()->position());
        navMAgent->SetIsStopped(false);
        return;
    }
    // The agent has to stand still while Update turns the hull. An angle of exactly 150 also ends
    // up here.
    navMAgent->SetIsStopped(true);
    isRotating = true;
}

void TankMovement::IsRotatingForwardToPlayer(engine::GameObject* target) {
    TurnFlatToward(*transform(), target->transform()->position() - transform()->position(), tankRotationSpeed2);
}

void TankMovement::TurnFlatToward(engine::Transform& t, engine::Vector3 direction, float radiansPerSecond) {
    // Dropping the height keeps a target above or below from tipping the hull or head toward it.
    direction.y = 0.f;
    // Scaling by frame time makes the turn independent of frame rate: 1 radian per second over
    // 0.02 seconds is at most 0.02 radians.
    const engine::Vector3 facing = engine::VectorMath::RotateTowards(
        t.forward(), direction, radiansPerSecond * engine::Time::deltaTime(), 0.5f);
    t.SetRotation(engine::QuaternionMath::LookRotation(facing));
}

void TankMovement::GoToLastKnownPosition() {
    auto* turret = GetComponent<AttackController>();
    // Takes the same turn-then-drive route as any other target; without a marker the previous
    // target stays.
    if (turret && turret->GhostObject2) IsMoving(turret->GhostObject2->gameObject());
}

ENGINE_REGISTER_COMPONENT(TankMovement);

}  // namespace game
