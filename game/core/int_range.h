#pragma once
#include <string>

#include "engine/core/reflection.h"

namespace game {

// A range of integers set per component; Get draws from min included to max excluded.
struct IntRange {
    int min = 0;
    int max = 0;

    IntRange() = default;
    IntRange(int min, int max) : min(min), max(max) {}

    void Set(int newMin, int newMax) { min = newMin, max = newMax; }
    // min when the range is empty (max <= min).
    int Get() const;
    std::string ToString() const;
    friend bool operator==(const IntRange&, const IntRange&) = default;

    static void Reflect(engine::Reflection<IntRange>& r) {
        r.Field("min", &IntRange::min).Field("max", &IntRange::max);
    }
};

}  // namespace game
