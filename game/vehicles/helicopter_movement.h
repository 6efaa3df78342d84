#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class HelicopterAnimations;
class HelicopterSearch;
class HelicopterSecondaryAttack;

// Take-off, the waypoint patrol and the height changes. The agent's base offset is the flying height; it
// moves 0.2 a frame.
class HelicopterMovement : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    float takeOffDistanceLimit = 24.f;  // cruising height
    float movementSpeed = 10.f;
    float rotationSpeed = 100.f;
    std::vector<engine::Ref<engine::Transform>> waypointsList;  // visited in order, round and round
    float distanceToGoDown = 18.f;  // height of the turret attack
    bool stopMoving = false;  // a designer's switch: the next frame clears it and stops the patrol
    bool startMoving = false;  // the patrol runs
    int32_t waypointsCounter = 0;
    engine::Vector3 originalPosition{0.f};
    engine::Vector3 flyingPosition{0.f};
    engine::Ref<HelicopterAnimations> helicopterAnimations;
    engine::Ref<HelicopterSearch> helicopterSearch;
    engine::Ref<HelicopterSecondaryAttack> helicopterSecondaryAttack;

    static constexpr float kHeightStep = 0.2f;

    static void Reflect(engine::Reflection<HelicopterMovement>& r);
    std::string Validate() const;

    void StopFlying();
    void ContinueFlying();
    void GoDownToAttack();
    void GoUpAgain();
    void StartTakingOff();

protected:
    void Start() override;
    void Update() override;

private:
    // The agent's base offset moves by step each frame; from the second step on a step that starts at or
    // past the limit still moves, then ends the routine.
    engine::Routine ChangeHeight(float step, float limit);
    engine::Routine TakeOff();
    void EndTakeOff();
    void Patrol();
    void GoToWaypoint();
};

}  // namespace game
