#pragma once
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace game {

// A set of values a draw picks one of, uniformly.
struct FloatGroupRange {
    std::vector<float> value;

    FloatGroupRange() = default;
    explicit FloatGroupRange(std::vector<float> values) : value(std::move(values)) {}

    bool Empty() const { return value.empty(); }
    // 0 for an empty group (one a designer emptied).
    float Get() const;
    std::string ToString() const;
    friend bool operator==(const FloatGroupRange&, const FloatGroupRange&) = default;

    static void Reflect(engine::Reflection<FloatGroupRange>& r) { r.Field("value", &FloatGroupRange::value); }
};

}  // namespace game
