#include "game/frontend/ui_particle_spawner.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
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

void UIParticleSpawner::Start() {
    particleInternalList.assign(particleList.size(), {});
    if (SpawnableCount() < static_cast<int>(particleList.size()))
        engine::Debug::LogError("_UIParticleSpawner on '" + gameObject()->name + "': " +
                                    std::to_string(particleList.size()) + " templates but " +
                                    std::to_string(particleSpawnTime.size()) + " spawn times and " +
                                    std::to_string(particleDestroyTime.size()) +
                                    " lifetimes; the templates past them never spawn",
                                this);
    StartRoutine("Spawn", Spawn());
}

// One template at most per frame, so two due together come out on two frames in their order.
engine::Routine UIParticleSpawner::Spawn() {
    for (;;) {
        timer += engine::Time::deltaTime();
        if (currentObj >= SpawnableCount()) co_return;
        if (timer >= particleSpawnTime[currentObj]) SpawnCurrent();
        co_await engine::NextFrame{};
    }
}

int UIParticleSpawner::SpawnableCount() const {
    return static_cast<int>(std::min({particleList.size(), particleSpawnTime.size(), particleDestroyTime.size()}));
}

void UIParticleSpawner::SpawnCurrent() {
    const size_t i = static_cast<size_t>(currentObj++);
    if (!particleList[i]) return;
    engine::Transform* at = i < customPositions.size() && customPositions[i] ? customPositions[i].get() : transform();
    engine::GameObject* copy = engine::Object::Instantiate(particleList[i].get(), at->position(), at->rotation());
    if (!copy) return;
    particleInternalList[i] = engine::Ref<engine::GameObject>(copy);
    engine::Object::Destroy(copy, particleDestroyTime[i]);
}

// C++ keeps names that begin with an underscore and a capital for itself, so only content uses that name.
const bool kRegistered = engine::TypeRegistry::Register<UIParticleSpawner>("_UIParticleSpawner");

}  // namespace game
