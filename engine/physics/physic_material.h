#pragma once
#include <memory>
#include <string>

#include "engine/core/reflection.h"

namespace engine {

// How two colliders' values meet at a contact. When the two materials ask for different modes, the later
// one in this list wins (Average < Minimum < Multiply < Maximum).
enum class PhysicMaterialCombine : int { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// Written by name ("Average", "Minimum", "Multiply", "Maximum") or as 0..3; anything else is a field error.
template <>
struct FieldCodec<PhysicMaterialCombine> {
    static Json Write(const PhysicMaterialCombine& v, const RefCodec&);
    static void Read(const Json& j, PhysicMaterialCombine& v, const RefCodec&);
};

// Surface settings of a collider, shared by name: content/physic_materials/<Name>.json holds the fields.
// On Bullet each contact point gets one friction coefficient and one restitution, computed per point as
// the two colliders' values combined: the static friction while the surfaces barely slide against each
// other at the step's start, the dynamic friction otherwise. Bullet's rolling friction stays 0; rolling
// bodies slow through their angular drag.
class PhysicMaterial {
public:
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.f;  // 0: no bounce, 1: leaves at the speed it came in
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static void Reflect(Reflection<PhysicMaterial>& r);
    std::string Validate() const;

    // The material colliders without one use.
    static const PhysicMaterial& Default();
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
    // Reads content/physic_materials/<name>.json; null (with a logged error naming file and field) when bad.
    static std::shared_ptr<PhysicMaterial> LoadFile(const std::string& path, const std::string& name);
};

}  // namespace engine
