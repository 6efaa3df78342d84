/*
 * Steers an agent round a point list whose counter belongs to the caller, so each behaviour keeps
 * its own place.
 */
#include "game/vehicles/helicopter_route.h"

#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"

namespace game {

void HelicopterRoute::GoTo(engine::NavMeshAgent* agent, const Points& points, int32_t& counter) {
    if (points.empty() || !agent) return;
    counter %= static_cast<int32_t>(points.size());
    if (const auto& point = points[counter]) agent->SetDestination(point->position());
}

void HelicopterRoute::GoToNext(engine::NavMeshAgent* agent, const Points& points, int32_t& counter) {
    if (points.empty()) return;
    // With 4 points and the counter at 3, (3 + 1) % 4 gives 0; the empty-list return above keeps
    // the divisor from being 0.
    counter = (counter + 1) % static_cast<int32_t>(points.size());
    GoTo(agent, points, counter);
}

void HelicopterRoute::Reparent(const Points& points, engine::Transform* parent) {
    if (!parent) return;
    for (const auto& point : points)
        if (point) point->SetParent(parent, true);
}

}  // namespace game
