#pragma once
#include <cstdint>
#include <string>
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

    // The level's container of the helicopter's points, found by the set-up operations.
    static constexpr const char* kAuxObjects = "HelicopterAuxObjects";

    // Sends the agent to points[counter], the counter first wrapped into the list. An empty list, a missing
    // agent or a point that is gone leaves the destination as it was.
    static void GoTo(engine::NavMeshAgent* agent, const Points& points, int32_t& counter);
    // Moves the counter on to the next point, from the last back to the first, and goes there.
    static void GoToNext(engine::NavMeshAgent* agent, const Points& points, int32_t& counter);
    // Every point becomes a child of parent, keeping where it is.
    static void Reparent(const Points& points, engine::Transform* parent);
    // The descendants of root (not root itself), depth first, whose names contain part ("" for all).
    static Points Descendants(const engine::Transform* root, const std::string& part = "");
    // The scene object of that name, or null.
    static engine::Transform* Named(const std::string& name);
};

}  // namespace game
