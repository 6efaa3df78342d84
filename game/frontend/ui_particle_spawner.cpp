/*
 * Plays a timed list of effects from a single routine. Start sizes the list of copies and launches
 * Spawn, which adds up frame time and hands each due template to SpawnCurrent until currentObj
 * reaches the end. Templates leave strictly in list order, and their times count from the start,
 * not from the previous spawn.
 */
#include "game/frontend/ui_particle_spawner.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"

namespace game {

void UIParticleSpawner::Reflect(engine::Reflection<UIParticleSpawner>& r) {
    r.Field("particleList", &UIParticleSpawner::particleList)
        .Field("particleInternalList", &UIParticleSpawner::particleInternalList)
        .Field("particleSpawnTime", &UIParticleSpawner::particleSpawnTime)
        .Field("particleDestroyTime", &UIParticleSpawner::particleDestroyTime)
        .Field("customPositions", &UIParticleSpawner::customPositions)
        .Field("currentObj", &UIParticleSpawner::currentObj)
        .Field("timer", &UIParticleSpawner::timer);
}

// Returns the first mismatch as text, or an empty string when both time lists fit. Three templates
// with two spawn times report "(3), got 2". Places are not checked, since SpawnCurrent has a
// fallback for them.
std::string UIParticleSpawner::Validate() const {
    const auto check = [n = particleList.size()](const char* field, size_t count) -> std::string {
        if (count == n) return {};
        return std::string(field) + " needs one entry per template (" + std::to_string(n) + "), got " +
               std::to_string(count);
    };
    std::string problem = check("particleSpawnTime", particleSpawnTime.size());
    return problem.empty() ? check("particleDestroyTime", particleDestroyTime.size()) : problem;
}

void UIParticleSpawner::Start() {
    // Must come before the routine starts, because SpawnCurrent writes to this list by index.
    particleInternalList.assign(particleList.size(), {});
    StartRoutine("Spawn", Spawn());
}

// One template at most per frame, so two due together come out on two frames in their order.
engine::Routine UIParticleSpawner::Spawn() {
    for (;;) {
        timer += engine::Time::deltaTime();
        if (currentObj >= SpawnableCount()) co_return;
        // With times 2 and 1, the second template waits for the first and follows one frame later.
        if (timer >= particleSpawnTime[currentObj]) SpawnCurrent();
        co_await engine::NextFrame{};
    }
}

int UIParticleSpawner::SpawnableCount() const {
    // The shortest list sets the limit, which keeps every index in SpawnCurrent within all three.
    return static_cast<int>(std::min({particleList.size(), particleSpawnTime.size(), particleDestroyTime.size()}));
}

void UIParticleSpawner::SpawnCurrent() {
    // Advances before the copy is made, so a template that yields none is passed over instead of
    // retried each frame.
    const size_t i = static_cast<size_t>(currentObj++);
    engine::Transform* at = i < customPositions.size() && customPositions[i] ? customPositions[i].get() : transform();
    engine::GameObject* copy = particleList[i].Instantiate(at->position(), at->rotation());
    if (!copy) return;
    particleInternalList[i] = engine::Ref<engine::GameObject>(copy);
    engine::Object::Destroy(copy, particleDestroyTime[i]);
}

// C++ keeps names that begin with an underscore and a capital for itself, so only content uses that name.
const bool kRegistered = engine::TypeRegistry::Register<UIParticleSpawner>("_UIParticleSpawner");

}  // namespace game
