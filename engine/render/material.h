#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/math/color.h"
#include "engine/math/types.h"
#include "engine/render/texture_2d.h"

namespace engine {

// Surface settings the renderer draws with: a shader name, named colours and floats, a main texture.
// Copyable: a renderer's own copy leaves the shared one alone. Loaded from <content>/materials/<Name>.json.
class Material {
public:
    Material();
    explicit Material(std::string shaderName);

    std::string name;
    std::string shaderName = "Standard";
    std::shared_ptr<Texture2D> mainTexture;
    Vector2 mainTextureOffset{0.f};
    Vector2 mainTextureScale{1.f};

    // "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    // What the renderer draws with: "_Color", times "_TintColor" when the material has one.
    Color drawColor() const { return HasProperty("_TintColor") ? color() * GetColor("_TintColor") : color(); }
    // Clear (0, 0, 0, 0) for a colour never set.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color value);
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value);
    bool HasProperty(const std::string& property) const;

    // {"shader", "color", "colors": {"_TintColor": ...}, "floats": {...}, "mainTexture": "Name"};
    // throws std::runtime_error naming the field.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& j, const std::string& name);
    static std::shared_ptr<Material> LoadFile(const std::string& path, const std::string& name);

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
