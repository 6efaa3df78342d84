#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/core/ref.h"
#include "engine/nav/nav_mesh_agent.h"

namespace game {

class TankAIController;
class TankStateController;

// Turn, then drive: the hull turns in place until its target lies within 30 degrees of the nose, and only then
// does the agent drive it there.
class TankMovement : public engine::Behaviour {
public:
    // The angle between the nose and the direction from the target back to the tank; above it the target is ahead.
    static constexpr float kDriveAngle = 150.f;

    engine::Ref<engine::NavMeshAgent> navMAgent;
    float tankMovementSpeed = 10.f;
    float tankRotationSpeed = 50.f;
    float tankRotationSpeed2 = 1.f;  // in-place turn, radians per second
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> destiny;
    bool isRotating = false;
    bool isChasing = false;
    engine::Ref<TankAIController> _tankAIController;
    engine::Ref<TankStateController> _tankStateController;

    static void Reflect(engine::Reflection<TankMovement>& r);

    void IsMoving(engine::GameObject* target);
    void checkAngle(float angle, engine::GameObject* target);
    void IsRotatingForwardToPlayer(engine::GameObject* target);
    void setChasing(bool chasing) { isChasing = chasing; }
    void GoToLastKnownPosition();

    // Turns t's facing toward the flat part of direction by at most rate x frame time radians (the hull, and
    // the turret head the same way).
    static void TurnFlatToward(engine::Transform& t, engine::Vector3 direction, float radiansPerSecond);

    void Start() override;
    void Update() override;
};

}  // namespace game
