#pragma once
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace game {

// Spawns effect templates one after another at their own times, each at its own place, and destroys each
// copy after its own lifetime. Content knows it as "_UIParticleSpawner".
class UIParticleSpawner : public engine::Behaviour {
public:
    // One entry per template in each list but the places.
    std::vector<engine::Template> particleList;
    std::vector<engine::Ref<engine::GameObject>> particleInternalList;  // the copies, by template
    std::vector<float> particleSpawnTime;                               // seconds from the start
    std::vector<float> particleDestroyTime;                             // seconds each copy lives
    std::vector<engine::Ref<engine::Transform>> customPositions;        // empty: the spawner's own place
    int currentObj = 0;  // the next template
    float timer = 0.f;   // seconds since the start

    static void Reflect(engine::Reflection<UIParticleSpawner>& r);
    std::string Validate() const;

    void Start() override;

private:
    engine::Routine Spawn();
    // A spawner made in code may skip the loader's check: only templates with both times spawn.
    int SpawnableCount() const;
    void SpawnCurrent();
};

}  // namespace game
