/*
 * Collects weighted curve samples per target and writes the blended values in one go. Add gathers
 * one layer's samples in layer_, EndLayer folds them into result_, and Write puts result_ on the
 * objects. Call them in that order, lowest layer first; samples added after the last EndLayer are
 * not written.
 */
#include "engine/animation/pose_blend.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// Searches base types too, so a curve that names a base class also finds a derived component.
bool IsNamed(const TypeInfo& info, const std::string& name) {
    if (info.name == name) return true;
    for (const TypeInfo::BaseLink& b : info.bases)
        if (IsNamed(*b.info, name)) return true;
    return false;
}

}  // namespace

PoseBlend::PoseBlend(Component& owner, std::set<std::string>& warned) : owner_(owner), warned_(warned) {}

void PoseBlend::WarnOnce(const std::string& key, const std::string& message) {
    // The set belongs to the caller, so a warning stays silenced beyond the life of this
    // PoseBlend.
    if (warned_.insert(key).second) Debug::LogWarning(message, &owner_);
}

bool PoseBlend::Resolve(const CurveBinding& b, Target& out, std::string& error) const {
    Transform* root = owner_.transform();
    out.transform = b.path.empty() ? root : root->Find(b.path);
    if (!out.transform) {
        error = "no child '" + b.path + "'";
        return false;
    }
    if (b.component.empty()) {
        const std::string& p = b.property;
        if (!AnimationClip::IsTransformProperty(p)) {
            error = "'" + p + "' is not a transform channel";
            return false;
        }
        out.channel = p.starts_with("localPosition") ? Channel::Position
                      : p.starts_with("localScale")  ? Channel::Scale
                                                     : Channel::Euler;
        // Maps the last letter to an index: x is 0, y is 1, z is 2.
        out.axis = p.back() - 'x';
        return true;
    }
    // The first component of a matching type decides; if it lacks the field, later ones are not
    // tried.
    for (auto& c : out.transform->gameObject()->components()) {
        const TypeInfo* info = TypeRegistry::Of(*c);
        if (!info || !info->fromComponent || !IsNamed(*info, b.component)) continue;
        out.field = info->FindField(b.property, info->fromComponent(c.get()), out.self);
        if (out.field) return true;
        error = b.component + " has no field '" + b.property + "'";
        return false;
    }
    error = "no " + b.component + " on '" + out.transform->gameObject()->name + "'";
    return false;
}

Vector3 PoseBlend::ReadVector(const Target& t) {
    switch (t.channel) {
        case Channel::Position: return t.transform->localPosition();
        case Channel::Euler: return t.transform->localEulerAngles();
        default: return t.transform->localScale();
    }
}

float PoseBlend::Read(const Target& t) {
    if (t.channel != Channel::Field) return ReadVector(t)[t.axis];
    // The field's write produces Json from the object and its read stores Json into it, the
    // reverse of the names here.
    Json j = t.field->write(t.self, NoReferences());
    if (!j.is_number_float()) throw FieldError("not a float field");
    return j.get<float>();
}

void PoseBlend::Write(const Target& t, float value) {
    if (t.channel == Channel::Field) {
        t.field->read(t.self, Json(value), NoReferences());
        return;
    }
    // Setters take whole vectors, so the other two axes are read back and kept.
    Vector3 v = ReadVector(t);
    v[t.axis] = value;
    if (t.channel == Channel::Position) t.transform->SetLocalPosition(v);
    else if (t.channel == Channel::Euler) t.transform->SetLocalEulerAngles(v);
    else t.transform->SetLocalScale(v);
}

void PoseBlend::Add(const AnimationClip& clip, float time, float weight) {
    // Also drops NaN, and keeps every sum's weights above 0 for the division in EndLayer.
    if (!(weight > 0.f)) return;
    for (const CurveBinding& b : clip.curves) {
        Target target;
        std::string error;
        if (!Resolve(b, target, error)) {
            WarnOnce(clip.name + "/" + b.path + "/" + b.property,
                     "clip " + clip.name + " on " + owner_.gameObject()->name + ": " + error);
            continue;
        }
        // A target already present keeps its sum, so clips that share it add up.
        Sum& sum = layer_.try_emplace(target.Key(), Sum{target}).first->second;
        sum.weighted += weight * b.curve.Evaluate(time);
        sum.weights += weight;
    }
}

void PoseBlend::EndLayer(float layerWeight) {
    for (auto& [key, sum] : layer_) {
        auto below = result_.find(key);
        float under = 0.f;
        try {
            // Only the first layer to touch a target reads the object; higher ones build on the
            // pending result.
            under = below != result_.end() ? below->second.second : Read(sum.target);
        } catch (const FieldError&) {
            WarnOnce("field " + sum.target.field->name,
                     "clip curve on " + owner_.gameObject()->name + ": '" + sum.target.field->name + "' is not a float field");
            continue;
        }
        // Samples 2 at weight 0.25 and 4 at 0.75 average 3.5; a layer weight of 0.5 over 1 then
        // gives 2.25.
        float value = sum.weighted / sum.weights, cover = Mathf::Min(sum.weights, 1.f) * layerWeight;
        // Angles wrap at 360: a plain Lerp halfway from 350 to 10 would give 180.
        float mixed = sum.target.channel == Channel::Euler ? Mathf::LerpAngle(under, value, cover)
                                                           : Mathf::Lerp(under, value, cover);
        result_.insert_or_assign(key, std::pair(sum.target, mixed));
    }
    layer_.clear();
}

void PoseBlend::Write() {
    for (auto& [key, entry] : result_) Write(entry.first, entry.second);
    result_.clear();
}

}  // namespace engine
