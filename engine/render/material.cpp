/*
 * Holds a material's shader name, main texture and named colours and floats, and builds materials
 * from JSON. An asset request goes through the loader registered at the bottom, which finds the
 * file and calls LoadFile; that parses it and passes the object to FromJson. FromJson reports bad
 * data by throwing, while LoadFile logs the error and returns null.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/services/content_file.h"

namespace engine {

// With this entry in place, a material that sets no colour reads "_Color" as white, not as the
// clear colour GetColor gives for unknown names.
Material::Material() { colors_["_Color"] = Color::white(); }

Material::Material(std::string shader) : Material() { shaderName = std::move(shader); }

Color Material::GetColor(const std::string& property) const {
    // Uses find because operator[] would add the property, and HasProperty would then report it.
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear() : it->second;
}

void Material::SetColor(const std::string& property, Color value) { colors_[property] = value; }

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.f : it->second;
}

void Material::SetFloat(const std::string& property, float value) { floats_[property] = value; }

bool Material::HasProperty(const std::string& property) const {
    return colors_.contains(property) || floats_.contains(property);
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j, const std::string& materialName) {
    if (!j.is_object()) throw std::runtime_error("expected a material object");
    auto m = std::make_shared<Material>();
    m->name = materialName;
    // An absent key keeps the default. Any failure is rethrown with the key in front, such as
    // "floats: expected an object of name: value".
    auto field = [&](const char* key, auto&& read) {
        if (!j.contains(key)) return;
        try {
            read(j[key]);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string(key) + ": " + e.what());
        }
    };
    field("shader", [&](const nlohmann::json& v) { FieldCodec<std::string>::Read(v, m->shaderName, NoReferences()); });
    field("color", [&](const nlohmann::json& v) { FieldCodec<Color>::Read(v, m->colors_["_Color"], NoReferences()); });
    // Read after "color", so a "_Color" entry in here wins over it.
    field("colors", [&](const nlohmann::json& v) {
        if (!v.is_object()) throw std::runtime_error("expected an object of name: value");
        for (auto& [key, value] : v.items()) FieldCodec<Color>::Read(value, m->colors_[key], NoReferences());
    });
    field("floats", [&](const nlohmann::json& v) {
        if (!v.is_object()) throw std::runtime_error("expected an object of name: value");
        for (auto& [key, value] : v.items()) FieldCodec<float>::Read(value, m->floats_[key], NoReferences());
    });
    field("mainTexture", [&](const nlohmann::json& v) {
        FieldCodec<std::shared_ptr<Texture2D>>::Read(v, m->mainTexture, NoReferences());
    });
    return m;
}

std::shared_ptr<Material> Material::LoadFile(const std::string& path, const std::string& materialName) {
    nlohmann::json j;
    std::string error;
    if (!ReadJsonFile(path, j, error)) {
        Debug::LogError("material " + error);
        return nullptr;
    }
    try {
        return FromJson(j, materialName);
    } catch (const std::runtime_error& e) {
        Debug::LogError("material " + path + ": " + e.what());
        return nullptr;
    }
}

// The bool exists so that its initialiser registers the loader during static initialisation.
static const bool kMaterialLoader = Assets::RegisterLoader<Material>([](const std::string& name) {
    auto path = NamedContentFile("materials", name, ".json");
    return path ? Material::LoadFile(*path, name) : nullptr;
});

}  // namespace engine
