#pragma once
#include <vector>

#include "engine/content/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// Brings in copies of an agent at its child points: it looks once a second and makes one when more than
// spawnInterval seconds have passed since the last, at a random point, turned at random about the up axis.
class AgentSpawner : public engine::Behaviour {
public:
    static constexpr float kLookPeriod = 1.f;

    engine::Template agentPrefab;
    float spawnInterval = 5.f;
    float destroyDelay = 10.f;
    float timeAtLastSpawn = 0.f;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;  // its children when it starts

    static void Reflect(engine::Reflection<AgentSpawner>& r);

    void Start() override;

private:
    engine::Routine SpawnNewAgents();
    void Spawn();
};

}  // namespace game
