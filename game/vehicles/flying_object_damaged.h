#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

// The drone's health: each hit takes damage times damageValue and flashes the drone red; at none left it asks
// the states controller to destroy the drone.
class FlyingObjectDamaged : public engine::Behaviour {
public:
    float health = 0.f;
    int32_t damageValue = 0;  // multiplies each hit; 0 makes the drone immune
    std::vector<engine::Ref<engine::MeshRenderer>> vehicleRenderers;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> vehicleSkinRenderers;  // flash with every material
    engine::RoutineHandle flashCorountine;
    engine::Color originalColour;  // every flashing material returns to it

    static void Reflect(engine::Reflection<FlyingObjectDamaged>& r);
    std::string Validate() const;

    void ApplyDamage(int damage);
    // The colour of the death cubes: the first mesh renderer's material, else the first skinned renderer's second
    // material (its only one when it has one), else none.
    std::shared_ptr<engine::Material> GetVehicleMaterial() const;

    void Start() override;

private:
    engine::Routine FlashDamage();
    void PaintMeshes(engine::Color colour);
    void PaintSkins(engine::Color colour);

    bool dead_ = false;  // the destroy request went out; later hits (pellets of the same shot) do nothing
};

}  // namespace game
