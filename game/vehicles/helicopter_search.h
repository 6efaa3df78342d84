#pragma once
#include <cstdint>
#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class HelicopterStatesController;

// After the player was lost: flies the pattern of search points left where it was around the helicopter,
// chasing again on sight and giving up after secondsToStopSearching.
class HelicopterSearch : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> searchingWaypointsList;
    engine::Ref<engine::Transform> searchingWaypointsParentTransform;  // holds the pattern still during a search
    engine::LayerMask layerMask;
    float secondsToStopSearching = 15.f;
    engine::Ref<HelicopterStatesController> helicopterStates;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Transform> turretPointTransform;
    engine::RaycastHit hit;
    float chaseDistance = 0.f;  // copied from the controller: the sight ray's length
    int32_t waypointsCounter = 0;  // kept from one search to the next
    bool startFlying = false;

    static constexpr float kNextPointDistance = 10.f;

    static void Reflect(engine::Reflection<HelicopterSearch>& r);
    std::string Validate() const;

    void StartSearching();
    void StopSearching();
    // The points ride with the helicopter, keeping where they are now.
    void SetWaypointsAsChildren();
    void StartedToFly() { SetWaypointsAsChildren(); }

protected:
    void Start() override;
    void Update() override;

private:
    void HeadFor(bool next);
    void LookForPlayer();
    engine::Routine StopSearchingByTime();
};

}  // namespace game
