/*
 * Start collects the child transforms as spawn points and launches a routine that checks the
 * elapsed time at a fixed period and calls Spawn when one is due. timeAtLastSpawn ties them
 * together: Start and Spawn write it, the routine reads it.
 */
#include "game/enemies/agent_spawner.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/random.h"

namespace game {

namespace {
constexpr float kFullTurn = 360.f;
}  // namespace

void AgentSpawner::Reflect(engine::Reflection<AgentSpawner>& r) {
    r.Field("agentPrefab", &AgentSpawner::agentPrefab)
        .Field("spawnInterval", &AgentSpawner::spawnInterval)
        .Field("destroyDelay", &AgentSpawner::destroyDelay)
        .Field("timeAtLastSpawn", &AgentSpawner::timeAtLastSpawn)
        .Field("spawnPoints", &AgentSpawner::spawnPoints);
}

void AgentSpawner::Start() {
    spawnPoints.clear();
    for (engine::Transform* child : transform()->children()) spawnPoints.emplace_back(child);
    timeAtLastSpawn = engine::Time::time();
    // Spawn indexes the list without a size check, so the routine must not run with no points.
    if (!spawnPoints.empty()) StartRoutine("SpawnNewAgents", SpawnNewAgents());
}

engine::Routine AgentSpawner::SpawnNewAgents() {
    while (true) {
        // Tested only at each look and strictly, so with an interval of 5 s the gap between spawns
        // can stretch to about 6 s.
        if (engine::Time::time() - timeAtLastSpawn > spawnInterval) Spawn();
        co_await engine::WaitForSeconds{kLookPeriod};
    }
}

void AgentSpawner::Spawn() {
    const engine::Transform* point = spawnPoints[engine::Random::Range(0, static_cast<int>(spawnPoints.size()))].get();
    // Stamped before the null test, so drawing a point that is gone uses up the turn and the next
    // try waits a full interval.
    timeAtLastSpawn = engine::Time::time();
    if (!point) return;
    const float yaw = engine::Random::Range(0.f, kFullTurn);
    agentPrefab.Instantiate(point->position(), engine::QuaternionMath::Euler(0.f, yaw, 0.f), transform());
}

ENGINE_REGISTER_COMPONENT(AgentSpawner);

}  // namespace game
