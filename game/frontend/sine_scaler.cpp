/*
 * Sets a scale of midScale times ratio to the power of sin(time × rate) each frame, so midScale 1
 * and ratio 1.1 swing between about 0.91 and 1.1.
 */
#include "game/frontend/sine_scaler.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace game {

void SineScaler::Reflect(engine::Reflection<SineScaler>& r) {
    r.Field("rate", &SineScaler::rate)
        .Field("midScale", &SineScaler::midScale)
        .Field("ratio", &SineScaler::ratio)
        .Field("tr", &SineScaler::tr)
        .Field("scale", &SineScaler::scale)
        .Method("PingPong", &SineScaler::PingPong);
}

void SineScaler::PingPong() {
    // Update sets the scale again on its next run, so this value lasts only until then.
    const float s = engine::Mathf::PingPong(engine::Time::time() * rate, ratio);
    if (tr) tr->SetLocalScale(engine::Vector3(s));
}

// On a plain transform the cast gives null, and no scale is set.
void SineScaler::Start() { tr = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform())); }

// A flat element: the depth scale is 0.
void SineScaler::Update() {
    scale = engine::Vector2(midScale * std::pow(ratio, std::sin(engine::Time::time() * rate)));
    if (tr) tr->SetLocalScale(engine::Vector3(scale, 0.f));
}

ENGINE_REGISTER_COMPONENT(SineScaler);

}  // namespace game
