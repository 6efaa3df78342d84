#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/nav/nav_mesh_agent.h"

namespace game {

class AttackController;
class TankDamaged;

// Picks the tank's state each frame from its distance to the player; the turret's lost-player timer and the
// search write the searching states themselves.
class TankStateController : public engine::Behaviour {
public:
    enum class AIStates : int32_t { _Initialized, _Idle, _Attacking, _Firing, _Searching, _Damaged, _Death };
    // While it chases or fires, the tank keeps this far from the player.
    static constexpr float kCombatStoppingDistance = 45.f;

    AIStates myAIState = AIStates::_Initialized;
    engine::Ref<engine::GameObject> player;
    engine::Ref<AttackController> _attackController;
    engine::Ref<TankDamaged> _tankDamaged;
    engine::Ref<engine::NavMeshAgent> _agent;
    float fireRange = 0.f;
    float attackRange = 0.f;
    float health = 0.f;
    bool isSearching = false;

    static void Reflect(engine::Reflection<TankStateController>& r);

    void CheckHealth(float hp) { health = hp; }

    void Start() override;
    void Update() override;

private:
    void ChooseByDistance();
    void Enter(AIStates state, float stoppingDistance);
};

}  // namespace game
