#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// Keeps the world near the origin: once the player is farther than threshold from it, every top-level
// object (but the overlays of layer 14) shifts back by the player's position.
class WorldRecenter : public engine::Behaviour {
public:
    float threshold = 700.f;
    bool refreshTerrain = true;
    bool removeRoot = true;  // the player leaves its template's root object before the first frame
    float worldRecenterTime = -1.f;  // time of the last shift

    static void Reflect(engine::Reflection<WorldRecenter>& r);

    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
