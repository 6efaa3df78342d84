#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/rect_transform.h"

namespace game {

// A UI element that pulses: its scale swings around midScale by up to ratio times either way.
class SineScaler : public engine::Behaviour {
public:
    float rate = 1.f;      // radians of the swing per second
    float midScale = 1.f;
    float ratio = 1.1f;
    engine::Ref<engine::RectTransform> tr;
    engine::Vector2 scale{1.f};  // the last scale set

    static void Reflect(engine::Reflection<SineScaler>& r);

    // A ping-pong between 0 and ratio on every axis instead of the swing.
    void PingPong();

    void Start() override;
    void Update() override;
};

}  // namespace game
