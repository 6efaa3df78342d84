#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

// A list of points the helicopter flies round: its patrol, its search pattern, its bombing loop.
class HelicopterRoute {
public:
    using Points = std::vector<engine::Ref<engine::Transform>>;

    // Sends the agent to points[counter], the counter first wrapped into the list. An empty list, a missing
    // agent or a point that is gone leaves the destination as it was.
    static void GoTo(engine::NavMeshAgent* agent, const Points& points, int32_t& counter);
    // Moves the counter on to the next point, from the last back to the first, and goes there.
    static void GoToNext(engine::NavMeshAgent* agent, const Points& points, int32_t& counter);
    // Every point becomes a child of parent, keeping where it is.
    static void Reparent(const Points& points, engine::Transform* parent);
};

}  // namespace game
