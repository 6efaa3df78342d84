#pragma once
#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class CubePickupManager;
class FlyingMovementController;
class FlyingObjectAttack;
class FlyingObjectDamaged;

// The drone's mind: each frame it picks flight, chase, attack or search from the distances to the player and
// the gun's sight and aim rays, runs each state's entry once, alternates the hover volleys with the figure-eight
// while attacking, and bursts the drone into cubes when its health is gone.
class FlyingObjectStatesController : public engine::Behaviour {
public:
    enum class ControllerStates : int32_t { FLIGHT, CHASE, ATTACK, SEARCH, EXPLODE };

    engine::Ref<CubePickupManager> cubeManager;
    int32_t numberOfCubes = 0;                 // cube bursts at death
    float secondsToWaitForChase = 0.f;         // after an attack, before a chase may start
    float secondsToWaitForSearching = 0.f;     // without a line of fire, before searching
    float secondsToStopSearching = 0.f;        // length of a search
    float secondsToChangeAttack = 0.f;         // period of the attack-type switch
    float listenerRange = 0.f, attackRange = 0.f, rangeToSearch = 0.f;  // from the attack, at start
    int32_t attackType = 0;                    // 0 hover and volley, 1 figure-eight
    bool startStates = false;                  // set when the take-off ends
    bool fromAttackToChase = false, waitToChaseAgain = false;
    bool waitToSearch = true;
    bool isSearching = false;
    bool startFlightState = true, startSearchState = false, startAttackState = false, startChaseState = false;
    bool attackChanged = false;
    bool canShoot = true;  // a volley may start
    engine::Ref<engine::Transform> player;
    ControllerStates controllerStates = ControllerStates::FLIGHT;
    engine::Ref<FlyingObjectAttack> flyingObjectAttack;
    engine::Ref<FlyingMovementController> flyingMovementController;
    engine::Ref<FlyingObjectDamaged> flyingObjectDamaged;

    static void Reflect(engine::Reflection<FlyingObjectStatesController>& r);
    std::string Validate() const;

    // The message of the damage component when the health is gone.
    void DestroyVehicle();
    void SetStartState(bool value) { startStates = value; }
    void ReturnWaypointsToParent();
    void AttackController();

    void Start() override;
    void Update() override;

private:
    void AIStates();
    void Controller();
    bool Entering(bool& entry);
    // The entry of every state but the attack: the type switch stops and the flight takes the state's requests.
    void LeaveAttack(void (FlyingMovementController::*flight)());
    void EnterAttack();
    // Each attacking frame: a volley when one may start, the flight told of a switched type.
    void Attack();
    // What is missing for the drone to fly, or "".
    std::string MissingReference() const;

    engine::Routine WaitToChangeAttack();
    engine::Routine StartShooting();
    engine::Routine WaitToChase();
    engine::Routine WaitToSearch();
    engine::Routine StopSearching();

    engine::RoutineHandle waitToChase_;
};

}  // namespace game
