#pragma once
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
};

// Keys in time order, straight lines between them, flat before the first and after the last. Evaluate is
// safe for any time (a NaN reads the first key) and any keys.
struct AnimationCurve {
    std::vector<Keyframe> keys;

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    float Evaluate(float time) const;
};

}  // namespace engine
