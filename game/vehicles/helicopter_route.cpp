#include "game/vehicles/helicopter_route.h"

#include "engine/core/game_object.h"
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
    counter = (counter + 1) % static_cast<int32_t>(points.size());
    GoTo(agent, points, counter);
}

namespace {
void Collect(const engine::Transform& parent, const std::string& part, HelicopterRoute::Points& out) {
    for (engine::Transform* child : parent.children()) {
        if (child->gameObject()->name.find(part) != std::string::npos) out.emplace_back(child);
        Collect(*child, part, out);
    }
}
}  // namespace

HelicopterRoute::Points HelicopterRoute::Descendants(const engine::Transform* root, const std::string& part) {
    Points out;
    if (root) Collect(*root, part, out);
    return out;
}

engine::Transform* HelicopterRoute::Named(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->transform() : nullptr;
}

void HelicopterRoute::Reparent(const Points& points, engine::Transform* parent) {
    if (!parent) return;
    for (const auto& point : points)
        if (point) point->SetParent(parent, true);
}

}  // namespace game
