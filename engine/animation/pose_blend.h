#pragma once
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/animation/animation_clip.h"
#include "engine/math/types.h"

namespace engine {

class Component;
class Transform;
struct FieldInfo;

// Blends clip samples layer over layer and writes them to an object, its children and their components'
// float fields. Inside a layer the samples are averaged by weight; a layer then covers what lies below it
// (the lower layers, or for the lowest the values the targets hold now) by its weight times the layer's
// summed sample weight, capped at 1. So a sample weighted 0.3 alone on a layer moves a value 30% of the way.
class PoseBlend {
public:
    // Curves that find no target warn once per owner, through warned.
    PoseBlend(Component& owner, std::set<std::string>& warned);

    // time: seconds into the clip, already wrapped into its length.
    void Add(const AnimationClip& clip, float time, float weight);
    void EndLayer(float layerWeight);
    void Write();

private:
    enum class Channel { Field, Position, Euler, Scale };
    using TargetKey = std::tuple<Transform*, int, int, const FieldInfo*, void*>;
    // Where one curve writes: a transform channel or a component's float field.
    struct Target {
        Transform* transform = nullptr;
        Channel channel = Channel::Field;
        int axis = 0;
        const FieldInfo* field = nullptr;
        void* self = nullptr;

        TargetKey Key() const { return {transform, static_cast<int>(channel), axis, field, self}; }
    };
    struct Sum {
        Target target;
        float weighted = 0.f, weights = 0.f;
    };

    bool Resolve(const CurveBinding& b, Target& out, std::string& error) const;
    static Vector3 ReadVector(const Target& t);
    static float Read(const Target& t);
    static void Write(const Target& t, float value);
    void WarnOnce(const std::string& key, const std::string& message);

    Component& owner_;
    std::set<std::string>& warned_;
    std::map<TargetKey, Sum> layer_;
    std::map<TargetKey, std::pair<Target, float>> result_;
};

}  // namespace engine
