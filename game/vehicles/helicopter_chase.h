#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

// Follows the player over the navigation mesh with the turret turned on them. It also knows the player
// for the helicopter's other components.
class HelicopterChase : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Transform> turretPointTransform;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    bool startChasing = false;

    static void Reflect(engine::Reflection<HelicopterChase>& r);

    void StartChasing();
    void StopChasing();
    // The player's body, looked up when not known yet (the player may start after the helicopter).
    engine::Transform* GetPlayerTransform();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
