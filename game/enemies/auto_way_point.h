#pragma once
#include <cstdint>
#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace game {

// A numbered stop on a way-point soldier's route. Way points of one group that see each other through a thin
// capsule are connected; a route 1 ... N is walked back and forth along the numbers.
class AutoWayPoint : public engine::Behaviour {
public:
    static constexpr float kLineOfSightCapsuleRadius = 0.25f;
    static constexpr float kFindClosestRange = 75.f;

    std::vector<engine::Ref<AutoWayPoint>> connected;  // itself included
    int32_t waypointGroup = 0;
    int32_t waypointNumber = 0;  // 1 to N along the route
    engine::LayerMask capsuleMask = 10;

    // Every way point of the scene, as handles: one that is gone tests false. Cleared for every new run.
    static std::vector<engine::Ref<AutoWayPoint>> waypointsObj;

    static void Reflect(engine::Reflection<AutoWayPoint>& r);

    // Collects the scene's way points and connects each of them again.
    static void RebuildWaypointList();
    void RecalculateConnectedWaypoints();
    // The nearest connected way point of the group within 75; a later one in the list wins a tie.
    AutoWayPoint* FindClosest(engine::Vector3 position, int32_t group) const;

    // Connected once every collider of the level is in the world, which at creation it is not yet.
    void Start() override;

private:
    bool Sees(const AutoWayPoint& other) const;
};

}  // namespace game
