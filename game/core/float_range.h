#pragma once
#include <string>

#include "engine/core/reflection.h"

namespace game {

// An inclusive range of floats set per component; Get draws from both ends included.
struct FloatRange {
    float min = 0.f;
    float max = 0.f;

    FloatRange() = default;
    FloatRange(float min, float max) : min(min), max(max) {}

    void Set(float newMin, float newMax) { min = newMin, max = newMax; }
    float Get() const;
    std::string ToString() const;
    friend bool operator==(const FloatRange&, const FloatRange&) = default;

    static void Reflect(engine::Reflection<FloatRange>& r) {
        r.Field("min", &FloatRange::min).Field("max", &FloatRange::max);
    }
};

}  // namespace game
