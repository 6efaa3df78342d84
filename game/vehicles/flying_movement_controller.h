#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class FlyingObjectStatesController;

// Flies the drone by moving its own transform: take-off, a patrol that turns on the spot and then flies straight
// at each waypoint, climbs over what the forward ray finds, the chase, the search pattern, the hover and the
// figure-eight around the player. Request flags choose what each frame does; the states controller and this
// component set and clear them.
class FlyingMovementController : public engine::Behaviour {
public:
    enum class AvoidingState : int32_t { startChecking, foundObstacle, passingObstacle, aboveObject };

    float takeOffSpeed = 0.f;          // climb, units per second (take-off and obstacles)
    float takeOffDistanceLimit = 0.f;  // take-off height above the start
    float landingSpeed = 0.f;          // descent, units per second
    float movementSpeed = 0.f;         // forward, units per second
    float rotationSpeed = 0.f;         // turn factor per second
    std::vector<engine::Ref<engine::GameObject>> waypointsList;
    std::vector<engine::Ref<engine::GameObject>> searchingWaypointsList;  // children of the drone but in a search
    engine::Ref<engine::Transform> searchingWaypointsParent;               // holds them while detached
    float distanceToWaypoint = 10.f;
    std::vector<engine::Vector3> searchingWaypointsPositionsArray;  // their local positions, captured at start
    engine::Ref<engine::Transform> pointToStartDetection;            // origin and axes of the obstacle rays
    float rangeToDetect = 0.f;
    engine::LayerMask obstaclesLayerMask;
    engine::Ref<engine::Transform> playerTransform;
    float size = 10.f;              // half-length of the figure-eight along z
    float eightMovementSpeed = 1.f; // its phase speed, radians per second
    engine::Ref<engine::Transform> followObject;  // look-ahead point on the figure-eight
    engine::Vector3 _trfollowObj{0.f};
    float offsetFollow = 1.f;  // phase lead of the look-ahead point, radians
    float minorXValueForShoot = 0.f, maximumXValueForShoot = 0.f;  // the firing window, values of sin t cos t
    engine::Vector3 _tr{0.f};
    float t = 0.f;  // figure-eight phase, never reset
    float heigth = 20.f;
    engine::Ref<FlyingObjectStatesController> flyingObjectStatesController;
    engine::Vector3 originalPosition{0.f};
    engine::Vector3 flyingPosition{0.f};  // cruising height, from the end of the take-off
    int32_t waypointCounter = 0, searchingWaypointCounter = 0;
    AvoidingState avoidingState = AvoidingState::startChecking;
    engine::Vector3 firstPositionToEight{0.f};
    bool startTakingOff = true, startLanding = false, startMoving = false, startRotatingToPoint = false,
         startCheckingObstacles = false, startChasingPlayer = false, startSearching = false,
         startRotatingToSearchPoint = false, setParent = false, startEightMovement = false, startAttacking = false;
    bool firstMovementToEight = true, getFirstPositionTiEight = true;
    bool canShoot = true;  // the figure-eight's firing window may trigger a volley
    int32_t attackType = 0;
    float xValue = 0.f;  // the previous sin t cos t

    static void Reflect(engine::Reflection<FlyingMovementController>& r);
    std::string Validate() const;

    void StartAttackState(int attackType);
    // The flag writes of the states controller's entries and of death.
    void StartFlightState();
    void StartChaseState();
    void StartSearchState();
    void StopEverything();
    void SetParentToSearchingWaypoints();
    void SetSearchingWaypointsToOriginalParent();
    void SetCanShoot(bool value) { canShoot = value; }
    engine::Transform* GetPlayer() const { return playerTransform.get(); }

    void Start() override;
    void Update() override;

private:
    void RotateToPoint(engine::Vector3 point, bool chasing, bool searching);
    void MoveTowardsWaypoint();
    void ChasePlayer();
    void SearchPlayer();
    void AvoidObstacles();
    void StartAttacking();
    void EightMovement();
    bool ObstacleAhead(float range) const;
    bool GroundBelow() const;
    // Where the figure-eight around the player is at phase p, at the given height.
    engine::Vector3 EightPoint(float p, float height) const;
    void MoveForward();
    // Up along the drone's own axis at speed units per second; down for a negative speed.
    void Climb(float speed);
    bool Reached(const engine::Transform* point) const;

    engine::Routine TakeOff();
    engine::Routine FlyUp();
    // Down at landingSpeed until at or below the height; the step that finds it there still descends.
    engine::Routine Descend(float height);
};

}  // namespace game
