#include "engine/animation/animation_curve.h"

#include <algorithm>

namespace engine {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{{{timeStart, valueStart}, {timeEnd, valueEnd}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    // Written as negations so that a NaN time reads the first key.
    if (!(time > keys.front().time)) return keys.front().value;
    if (!(time < keys.back().time)) return keys.back().value;
    // Searching only the inner keys keeps both neighbours inside the vector whatever the key times hold.
    auto next = std::upper_bound(keys.begin() + 1, keys.end() - 1, time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float t = span > 0.f ? (time - prev->time) / span : 1.f;
    return prev->value + (next->value - prev->value) * t;
}

}  // namespace engine
