/*
 * Turns the input map's JSON into a list of checked axis settings. Load reads the file and passes
 * it to FromJson, which hands each array element to ReadSetting. The readers report a bad field by
 * throwing, and the catch inside the loop limits the loss to that one entry.
 */
#include "engine/input/input_map.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/services/content_file.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A missing field or an empty name means no key; another kind of value or an unknown name throws
// and so drops the whole entry.
KeyCode ReadKey(const Json& entry, const char* field) {
    if (!entry.contains(field)) return KeyCode::None;
    const Json& v = entry[field];
    if (!v.is_string()) throw std::runtime_error(std::string(field) + ": expected a key name");
    if (v.get<std::string>().empty()) return KeyCode::None;
    auto key = KeyCodeFromName(v.get<std::string>());
    if (!key) throw std::runtime_error(std::string(field) + ": unknown key '" + v.get<std::string>() + "'");
    return *key;
}

template <class T>
void ReadOptional(const Json& entry, const char* field, T& out) {
    // Leaving out untouched keeps the default from AxisSetting.
    if (!entry.contains(field)) return;
    const Json& v = entry[field];
    // bool is tested first because it counts as an integral type too. An int field refuses 1.5,
    // while a float field takes both 1 and 1.5.
    bool fits = std::is_same_v<T, bool> ? v.is_boolean() : std::is_integral_v<T> ? v.is_number_integer() : v.is_number();
    if (!fits) throw std::runtime_error(std::string(field) + ": wrong kind of value");
    out = v.get<T>();
}

AxisSetting ReadSetting(const Json& entry) {
    if (!entry.is_object()) throw std::runtime_error("expected an object");
    AxisSetting s;
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
        throw std::runtime_error("name: expected a non-empty string");
    s.name = entry["name"].get<std::string>();
    // A type that is present but not a string makes value() throw, which FromJson catches like the
    // other errors.
    std::string type = entry.value("type", std::string("key"));
    if (type == "key") s.type = AxisSetting::Type::Key;
    else if (type == "mouse") s.type = AxisSetting::Type::Mouse;
    else if (type == "joystick") s.type = AxisSetting::Type::Joystick;
    else throw std::runtime_error("type: expected key, mouse or joystick, got '" + type + "'");
    s.negative = ReadKey(entry, "negative");
    s.positive = ReadKey(entry, "positive");
    s.altNegative = ReadKey(entry, "altNegative");
    s.altPositive = ReadKey(entry, "altPositive");
    ReadOptional(entry, "gravity", s.gravity);
    ReadOptional(entry, "dead", s.dead);
    ReadOptional(entry, "sensitivity", s.sensitivity);
    ReadOptional(entry, "snap", s.snap);
    ReadOptional(entry, "invert", s.invert);
    ReadOptional(entry, "axis", s.axis);
    // Reading indexes the pad array with this number unchecked, so a pad axis must be 0 to 7 here.
    // Key entries don't use it.
    int axisCount = s.type == AxisSetting::Type::Mouse ? 3 : 8;
    if (s.type != AxisSetting::Type::Key && (s.axis < 0 || s.axis >= axisCount))
        throw std::runtime_error("axis: " + std::to_string(s.axis) + " is out of range");
    return s;
}

}  // namespace

InputMap InputMap::FromJson(const Json& document, const std::string& file) {
    InputMap map;
    if (!document.is_object() || !document.contains("axes") || !document["axes"].is_array()) {
        Debug::LogError(file + ": expected an object with an \"axes\" array");
        return map;
    }
    const Json& axes = document["axes"];
    for (size_t i = 0; i < axes.size(); ++i) {
        try {
            map.axes.push_back(ReadSetting(axes[i]));
        } catch (const std::exception& e) {
            // The thrown text starts with the field, so the parts join up as in "axes[2].gravity:
            // wrong kind of value".
            Debug::LogError(file + ": axes[" + std::to_string(i) + "]." + e.what());
        }
    }
    return map;
}

InputMap InputMap::Load(const std::string& path) {
    Json document;
    std::string error;
    if (!ReadJsonFile(path, document, error)) {
        Debug::LogError(error);
        return {};
    }
    return FromJson(document, path);
}

bool InputMap::Has(const std::string& name) const {
    for (const AxisSetting& s : axes)
        if (s.name == name) return true;
    return false;
}

}  // namespace engine
