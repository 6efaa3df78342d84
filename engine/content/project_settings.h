#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/runtime_module.h"
#include "engine/math/types.h"

namespace engine {

// What content/project.json sets for the whole game. One per runtime; defaults until a project is read.
struct ProjectSettings : RuntimeModule {
    static constexpr int kLayerCount = 32;

    std::vector<std::string> buildList;
    std::vector<std::string> tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player",
                                     "GameController"};
    std::array<std::string, kLayerCount> layers = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    // Bit b of collisionMasks[a]: layers a and b collide. Kept symmetric.
    std::array<uint32_t, kLayerCount> collisionMasks;
    Vector3 gravity{0.f, -9.81f, 0.f};
    float fixedDeltaTime = 0.02f;

    ProjectSettings() { collisionMasks.fill(~0u); }

    static ProjectSettings& Current();

    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    bool HasTag(const std::string& tag) const;
    // "" when the settings can run a game, otherwise the problem, starting with the setting's name.
    std::string Validate() const;

    // Reads a project file into this; false with "file: /path: problem" in error, leaving this unchanged.
    bool Read(const std::string& file, std::string& error);
    // The build list goes to the scene manager and the fixed step to the clock.
    void Apply() const;
};

}  // namespace engine
