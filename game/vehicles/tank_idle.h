#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"

namespace game {

class AttackController;
class TankAIController;
class TankMovement;
class TankStateController;

// What the tank does without a player to fight: patrol random way points with the turret turned home, and
// search the player's last known position.
class TankIdle : public engine::Behaviour {
public:
    static constexpr float kWayPointReached = 5.f;
    static constexpr float kMarkerReached = 4.f;
    static constexpr float kSearchSeconds = 10.f;
    static constexpr float kTurretReturnRate = 8.f;  // radians per second

    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<TankAIController> _tankAIController;
    engine::Ref<AttackController> _attackController;
    engine::Ref<TankStateController> _tankStateController;
    engine::Ref<engine::Transform> _tankHead;
    std::vector<engine::Ref<engine::Transform>> wayPoints;
    int32_t lastIndex = 0;
    bool waitingToFoundTarget = false;

    static void Reflect(engine::Reflection<TankIdle>& r);

    void ChooseWayPoint();
    void IsNotAiming();
    void IsAISearching();
    void IsAIIdle();

    void Start() override;

private:
    engine::Routine ReturnToIdle();
    void EndSearch();

    engine::Ref<TankMovement> movement_;
};

}  // namespace game
