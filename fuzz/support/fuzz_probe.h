#pragma once
#include <string>
#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/math/color.h"

namespace fuzz {

enum class FuzzMode { Off, On, Auto };

// A component with one field of every kind content can set and methods content can call by name, so that
// fuzzed scenes, settings, clips and events have something real to write to and call.
class FuzzProbe : public engine::Behaviour {
public:
    int count = 0;
    float speed = 0.f;
    bool flag = false;
    FuzzMode mode = FuzzMode::Off;
    std::string label;
    engine::Vector3 offset{0.f};
    engine::Quaternion turn{1.f, 0.f, 0.f, 0.f};
    engine::Color tint;
    engine::LayerMask mask;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> point;
    engine::Ref<FuzzProbe> peer;
    std::vector<engine::Ref<engine::Transform>> path;
    std::vector<float> weights;

    static void Reflect(engine::Reflection<FuzzProbe>& r);

    void Ping() { ++count; }
    void Take(float value) { speed = value; }
    void Name(std::string value) { label = std::move(value); }
};

}  // namespace fuzz
