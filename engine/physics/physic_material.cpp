/*
 * Loads, checks and combines surface materials. A registered loader maps an asset name to a JSON
 * file, LoadFile reads it through the field codecs and then validates it, and any failure it
 * handles is logged and gives null. Combine merges two colliders' values under the stronger of
 * their modes.
 */
#include "engine/physics/physic_material.h"

#include <algorithm>
#include <array>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/services/content_file.h"

namespace engine {

namespace {
// Indexed by the enum's value, so the order must match PhysicMaterialCombine.
constexpr std::array<const char*, 4> kCombineNames{"Average", "Minimum", "Multiply", "Maximum"};
}  // namespace

Json FieldCodec<PhysicMaterialCombine>::Write(const PhysicMaterialCombine& v, const RefCodec&) {
    return kCombineNames[static_cast<size_t>(v)];
}

void FieldCodec<PhysicMaterialCombine>::Read(const Json& j, PhysicMaterialCombine& v, const RefCodec&) {
    // The range is checked before the cast so that no number outside the enum's values gets in.
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < static_cast<int>(kCombineNames.size())) {
        v = static_cast<PhysicMaterialCombine>(j.get<int>());
        return;
    }
    // Names must match exactly, including case. On failure v keeps its old value, since it is
    // assigned only on a match.
    if (j.is_string())
        for (size_t i = 0; i < kCombineNames.size(); ++i)
            if (j.get<std::string>() == kCombineNames[i]) {
                v = static_cast<PhysicMaterialCombine>(i);
                return;
            }
    throw FieldError("expected Average, Minimum, Multiply, Maximum or 0..3, got " + j.dump());
}

void PhysicMaterial::Reflect(Reflection<PhysicMaterial>& r) {
    r.Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

std::string PhysicMaterial::Validate() const {
    // The negated comparisons also refuse NaN. Friction has no upper bound, and static friction
    // may be lower than dynamic.
    if (!(dynamicFriction >= 0.f)) return "dynamicFriction must not be negative, got " + std::to_string(dynamicFriction);
    if (!(staticFriction >= 0.f)) return "staticFriction must not be negative, got " + std::to_string(staticFriction);
    if (!(bounciness >= 0.f && bounciness <= 1.f))
        return "bounciness must be between 0 and 1, got " + std::to_string(bounciness);
    return {};
}

const PhysicMaterial& PhysicMaterial::Default() {
    // Built on the first call and shared by all callers, hence const.
    static const PhysicMaterial material;
    return material;
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    // Relies on the enum values rising in order of precedence. For 0.6 with Average and 0.2 with
    // Multiply, Multiply wins and gives 0.12, whereas Average would give 0.4. Swapping the two
    // sides changes nothing.
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    // Reached only when the mode is a value outside the enum; it is then treated as Average.
    return (a + b) * 0.5f;
}

std::shared_ptr<PhysicMaterial> PhysicMaterial::LoadFile(const std::string& path, const std::string& materialName) {
    Json j;
    std::string error;
    if (!ReadJsonFile(path, j, error)) {
        Debug::LogError("physic material " + error);
        return nullptr;
    }
    auto material = std::make_shared<PhysicMaterial>();
    // The name comes from the caller; it is not a reflected field.
    material->name = materialName;
    try {
        FieldCodec<PhysicMaterial>::Read(j, *material, NoReferences());
    } catch (const std::runtime_error& e) {
        Debug::LogError("physic material " + path + ": " + e.what());
        return nullptr;
    }
    // Runs after reading because the codec checks the form of the fields, while the ranges are
    // checked here.
    if (std::string refusal = material->Validate(); !refusal.empty()) {
        Debug::LogError("physic material " + path + ": " + refusal);
        return nullptr;
    }
    return material;
}

// The variable exists so that its initializer registers the loader during static initialization. A
// name without a file gives null.
static const bool kPhysicMaterialLoader = Assets::RegisterLoader<PhysicMaterial>([](const std::string& name) {
    auto path = NamedContentFile("physic_materials", name, ".json");
    return path ? PhysicMaterial::LoadFile(*path, name) : nullptr;
});

}  // namespace engine
