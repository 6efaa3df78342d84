#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/math/types.h"

namespace game {

// A flickering muzzle flash: a new size and a new turn about its own axis every frame the game runs.
class MuzzleFX : public engine::Behaviour {
public:
    float scaleParam = 0.5f;           // the size factor is drawn from [scaleParam, 3 x scaleParam]
    engine::Vector3 scaleVector{1.f};
    float rotationSpeed = 0.5f;        // the turn is drawn from [0, 90 x rotationSpeed] degrees

    static void Reflect(engine::Reflection<MuzzleFX>& r);

    void Update() override;
};

}  // namespace game
