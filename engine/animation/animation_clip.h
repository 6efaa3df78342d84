#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animation_event.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// One animated float: on the object (empty path) or a descendant by path; either a transform channel
// ("localPosition.x", "localEulerAngles.y", "localScale.z") or a reflected float field of a component type.
struct CurveBinding {
    std::string path;
    std::string component;  // registered type name; empty for the transform
    std::string property;
    AnimationCurve curve;
};

// A clip for the Animation player: length, default layer and wrap mode, curves and events.
// Loaded from <content>/clips/<Name>.json or built in code.
class AnimationClip {
public:
    std::string name;
    float length = 1.f;
    int layer = 0;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<CurveBinding> curves;
    std::vector<AnimationEvent> events;  // sorted by time

    void SetCurve(const std::string& path, const std::string& component, const std::string& property,
                  AnimationCurve curve);
    void AddEvent(AnimationEvent e);

    static bool IsTransformProperty(const std::string& property);
    // A finite length above 0, finite keys in time order, events inside the clip; throws std::runtime_error
    // with the path of the first fault.
    void Validate() const;
    // Throws std::runtime_error with the JSON path of the fault.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& name);
    // Null with an error logged (file and path) when missing or malformed.
    static std::shared_ptr<AnimationClip> LoadFile(const std::string& path, const std::string& name);
};

}  // namespace engine
