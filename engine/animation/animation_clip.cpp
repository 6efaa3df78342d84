/*
 * Builds animation clips from JSON content files or from calls in code. Loading runs in three
 * steps: the parse helpers check the shape of the JSON and fill the clip, Validate checks the
 * values, and the events are then sorted by time. The helpers report a fault by throwing, with the
 * place in the file in the message; LoadFile turns that into a logged error and a null clip. Clips
 * built through SetCurve and AddEvent are not checked until Validate is called.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animation_content.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/services/content_file.h"

namespace engine {
namespace {

using Json = nlohmann::json;

WrapMode ParseWrapMode(const std::string& s) {
    static const std::pair<const char*, WrapMode> modes[] = {{"default", WrapMode::Default},
                                                             {"once", WrapMode::Once},
                                                             {"loop", WrapMode::Loop},
                                                             {"pingPong", WrapMode::PingPong},
                                                             {"clampForever", WrapMode::ClampForever}};
    for (auto& [name, mode] : modes)
        if (s == name) return mode;
    throw std::runtime_error("wrapMode: unknown wrap mode '" + s + "' (default, once, loop, pingPong, clampForever)");
}

AnimationCurve ParseKeys(const Json& keys) {
    // An empty list is refused here, so a curve read from a file has at least one key;
    // ValidateKeys does not test for that.
    if (!keys.is_array() || keys.empty()) throw std::runtime_error("keys: expected a non-empty array of [time, value]");
    AnimationCurve curve;
    for (size_t i = 0; i < keys.size(); ++i) {
        const Json& k = keys[i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
            throw std::runtime_error("keys[" + std::to_string(i) + "]: expected [time, value]");
        curve.keys.push_back({JsonFloat(k[0], "time"), JsonFloat(k[1], "value")});
    }
    return curve;
}

CurveBinding ParseCurve(const Json& j) {
    if (!j.is_object()) throw std::runtime_error("expected a curve object");
    RequireKnownKeys(j, {"path", "component", "property", "keys"});
    CurveBinding b;
    b.path = j.value("path", "");
    b.component = j.value("component", "");
    b.property = j.value("property", "");
    if (b.property.empty()) throw std::runtime_error("property: a curve needs a property");
    // Without a component the curve drives the transform, where only the nine channels of
    // IsTransformProperty exist. With a component any non-empty property name passes, as the clip
    // does not know the component's fields.
    if (b.component.empty() && !AnimationClip::IsTransformProperty(b.property))
        throw std::runtime_error("property: '" + b.property + "' is not a transform channel; name a component");
    if (!j.contains("keys")) throw std::runtime_error("keys: missing");
    b.curve = ParseKeys(j["keys"]);
    return b;
}

void ValidateKeys(const AnimationCurve& curve) {
    for (size_t i = 0; i < curve.keys.size(); ++i) {
        std::string at = "keys[" + std::to_string(i) + "]";
        RequireFinite(curve.keys[i].time, at + "[0]");
        RequireFinite(curve.keys[i].value, at + "[1]");
        // Equal times are allowed: times 0, 1, 1 pass, while 0, 1, 0.5 fail at keys[2].
        if (i > 0 && curve.keys[i].time < curve.keys[i - 1].time)
            throw std::runtime_error(at + ": keys must be in time order");
    }
}

}  // namespace

// The match is exact and includes the axis: "localScale.x" is a channel, "localScale" alone is
// not.
bool AnimationClip::IsTransformProperty(const std::string& property) {
    for (const char* vector : {"localPosition.", "localEulerAngles.", "localScale."})
        for (const char* axis : {"x", "y", "z"})
            if (property == std::string(vector) + axis) return true;
    return false;
}

void AnimationClip::SetCurve(const std::string& path, const std::string& component, const std::string& property,
                             AnimationCurve curve) {
    // Appends without looking for a curve on the same property, so setting one twice leaves both
    // in the list.
    curves.push_back({path, component, property, std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // Needs events already in time order. upper_bound lands after events of equal time, so they
    // keep the order they were added in: with events at 0.5 and 1, another at 0.5 goes in between.
    auto at = std::upper_bound(events.begin(), events.end(), e.time, [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& j, const std::string& clipName) {
    if (!j.is_object()) throw std::runtime_error("expected a clip object");
    RequireKnownKeys(j, {"length", "layer", "wrapMode", "curves", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = clipName;
    if (j.contains("length")) clip->length = JsonFloat(j["length"], "length");
    // Tested by hand because the JSON library would convert 1.5 to 1 without an error.
    if (j.contains("layer") && !j["layer"].is_number_integer()) throw std::runtime_error("layer: expected an integer");
    clip->layer = j.value("layer", 0);
    clip->wrapMode = ParseWrapMode(AtPath("wrapMode", [&] { return j.value("wrapMode", std::string("default")); }));
    const Json curves = j.value("curves", Json::array());
    if (!curves.is_array()) throw std::runtime_error("curves: expected an array");
    // The index is passed along so that an error deep inside a curve can be traced to its entry in
    // the array.
    for (size_t i = 0; i < curves.size(); ++i)
        clip->curves.push_back(AtPath("curves[" + std::to_string(i) + "]", [&] { return ParseCurve(curves[i]); }));
    const Json events = j.value("events", Json::array());
    if (!events.is_array()) throw std::runtime_error("events: expected an array");
    for (size_t i = 0; i < events.size(); ++i)
        clip->events.push_back(AtPath("events[" + std::to_string(i) + "]", [&] { return ParseAnimationEvent(events[i]); }));
    clip->Validate();  // before sorting, so a fault names the event's place in the file
    // Stable, so events at the same time keep their file order, matching what AddEvent does.
    std::stable_sort(clip->events.begin(), clip->events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return clip;
}

void AnimationClip::Validate() const {
    RequireAbove0(length, "length");
    for (size_t i = 0; i < curves.size(); ++i)
        AtPath("curves[" + std::to_string(i) + "]", [&] { ValidateKeys(curves[i].curve); });
    ValidateAnimationEvents(events, length);
}

// Returns null both for a file that cannot be read and for a clip that fails its checks; the log
// tells which.
std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::string& path, const std::string& clipName) {
    Json j;
    std::string error;
    if (!ReadJsonFile(path, j, error)) {
        Debug::LogError("animation clip " + error);
        return nullptr;
    }
    try {
        return FromJson(j, clipName);
    } catch (const std::runtime_error& e) {
        Debug::LogError("animation clip " + path + ": " + e.what());
        return nullptr;
    }
}

// Initialising this constant is what registers the loader, before any lookup made from main. The
// asset name picks the file and also becomes the clip's name, under which the Animation component
// lists it. A name with no file gives null without a log entry from here.
static const bool kClipLoader = Assets::RegisterLoader<AnimationClip>([](const std::string& name) {
    auto path = NamedContentFile("clips", name, ".json");
    return path ? AnimationClip::LoadFile(*path, name) : nullptr;
});

}  // namespace engine
