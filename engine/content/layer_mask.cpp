/*
 * Translates layer names to indices and bit masks through the layer list of the current project
 * settings, so the same name can give another bit under other settings.
 */
#include "engine/content/layer_mask.h"

#include "engine/content/project_settings.h"

namespace engine {

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers have an empty name, so without this the first of them would match.
    if (name.empty()) return -1;
    const auto& layers = ProjectSettings::Current().layers;
    for (int i = 0; i < ProjectSettings::kLayerCount; ++i)
        if (layers[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= ProjectSettings::kLayerCount) return {};
    return ProjectSettings::Current().layers[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) { return GetMask(std::vector<std::string>(names)); }

int LayerMask::GetMask(const std::vector<std::string>& names) {
    unsigned bits = 0;
    // Names on layers 0 and 3 give 1 | 8 = 9; an unknown name is skipped here, while FieldCodec's
    // Read refuses it.
    for (const std::string& name : names)
        if (int layer = NameToLayer(name); layer >= 0) bits |= 1u << layer;
    return static_cast<int>(bits);
}

void FieldCodec<LayerMask>::Read(const Json& j, LayerMask& mask, const RefCodec&) {
    if (j.is_number_integer()) {
        mask.value = static_cast<int>(j.get<int64_t>());
        return;
    }
    if (!j.is_array()) throw FieldError("expected a layer mask (an integer or a list of layer names)");
    unsigned bits = 0;
    for (const Json& name : j) {
        int layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1;
        if (layer < 0) throw FieldError("no layer named " + name.dump());
        bits |= 1u << layer;
    }
    // Assigned only after every name resolved, so a throw leaves mask as it was.
    mask.value = static_cast<int>(bits);
}

}  // namespace engine
