/*
 * Links the way points of a group wherever a capsule between two of them is clear. A rebuild works
 * on one shared static list, which must be filled completely before any point derives its
 * connections from it. FindClosest then searches those connections only, not the whole scene.
 */
#include "game/enemies/auto_way_point.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/physics/physics.h"

namespace game {

std::vector<engine::Ref<AutoWayPoint>> AutoWayPoint::waypointsObj;

namespace {
// The constant exists for its initializer, which registers the reset at start-up; statics outlive
// a run, and the handles in the list would otherwise carry over.
const bool kReset = engine::Runtime::RegisterStaticReset([] { AutoWayPoint::waypointsObj.clear(); });
}  // namespace

void AutoWayPoint::Reflect(engine::Reflection<AutoWayPoint>& r) {
    r.Field("connected", &AutoWayPoint::connected)
        .Field("waypointGroup", &AutoWayPoint::waypointGroup)
        .Field("waypointNumber", &AutoWayPoint::waypointNumber)
        .Field("capsuleMask", &AutoWayPoint::capsuleMask);
}

// Each point rebuilds the links of the whole scene, so the order in which points start doesn't
// matter.
void AutoWayPoint::Start() { RebuildWaypointList(); }

void AutoWayPoint::RebuildWaypointList() {
    waypointsObj.clear();
    for (AutoWayPoint* point : engine::Object::FindObjectsOfType<AutoWayPoint>()) waypointsObj.emplace_back(point);
    for (const engine::Ref<AutoWayPoint>& point : waypointsObj) point->RecalculateConnectedWaypoints();
}

void AutoWayPoint::RecalculateConnectedWaypoints() {
    connected.clear();
    // The point meets itself in the list and goes through the same test. AI relies on that entry
    // when it compares the connection count with the way point's number.
    for (const engine::Ref<AutoWayPoint>& other : waypointsObj)
        if (other && other->waypointGroup == waypointGroup && Sees(*other)) connected.push_back(other);
}

bool AutoWayPoint::Sees(const AutoWayPoint& other) const {
    // CheckCapsule reports an overlap, so true means blocked. Only colliders on the layers in
    // capsuleMask can break a connection.
    return !engine::Physics::CheckCapsule(transform()->position(), other.transform()->position(),
                                          kLineOfSightCapsuleRadius, capsuleMask);
}

AutoWayPoint* AutoWayPoint::FindClosest(engine::Vector3 position, int32_t group) const {
    AutoWayPoint* best = nullptr;
    float bestDistance = kFindClosestRange;
    for (auto it = connected.rbegin(); it != connected.rend(); ++it) {
        AutoWayPoint* point = it->get();
        if (!point || point->waypointGroup != group) continue;
        const float distance = engine::VectorMath::Distance(point->transform()->position(), position);
        // The strict comparison and the walk from the back together give a tie to the later entry.
        // A point at exactly 75 is not accepted.
        if (distance < bestDistance) best = point, bestDistance = distance;
    }
    return best;
}

ENGINE_REGISTER_COMPONENT(AutoWayPoint);

}  // namespace game
