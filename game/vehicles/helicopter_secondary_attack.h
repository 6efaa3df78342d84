#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class BulletPooling;
class HelicopterSoundManager;

// The bombing run: the helicopter flies a loop of points carried along with the player and drops bombs from
// two spawners every rateToDropBombs seconds.
class HelicopterSecondaryAttack : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> eightMovementPoints;
    engine::Ref<engine::Transform> auxiliarParentTransform;  // follows the player during a run
    std::vector<engine::Ref<engine::Transform>> bombInstantiators;  // the first two drop
    float rateToDropBombs = 3.f;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<BulletPooling> bulletPooling;
    engine::Ref<HelicopterSoundManager> helicopterSoundManager;
    int32_t pointsCounter = 0;
    bool startSecondaryAttack = false;

    static constexpr float kNextPointDistance = 5.f;

    static void Reflect(engine::Reflection<HelicopterSecondaryAttack>& r);
    std::string Validate() const;

    void StartAttack();
    void StopAttack();
    // The points ride with the helicopter, keeping where they are now.
    void SetPointsAsChildren();
    void StartedToFly() { SetPointsAsChildren(); }

protected:
    void Start() override;
    void Update() override;

private:
    void FollowPlayer();
    void DropBombs();
    engine::Routine StartShooting();
};

}  // namespace game
