#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class CubePickupManager;

// The helicopter's health: each hit flashes it red for half a second; with no health left it bursts into one
// group of cubes per body material and is removed.
class HelicopterDamage : public engine::Behaviour {
public:
    float health = 1000.f;
    engine::Ref<CubePickupManager> cubePickUpManager;
    engine::Ref<engine::SkinnedMeshRenderer> helicopterSkinnedRenderer;  // the body; else "Helicopter_obj"'s
    engine::Ref<engine::SkinnedMeshRenderer> turretSkinnedRenderer;  // else "Turret_gun"'s
    engine::RoutineHandle flashCorountine;
    std::vector<engine::Color> helicopterOriginalColors;  // captured before the first frame when not given
    engine::Color turretOriginalColor;
    std::vector<std::shared_ptr<engine::Material>> helicopterMaterials;

    static constexpr float kFlashSeconds = 0.5f;

    static void Reflect(engine::Reflection<HelicopterDamage>& r);

    void ApplyDamage(int damage);
    void BlockyExplosion();
    void SetMaterialDamageColor();
    void SetMaterialOriginalColor();
    bool Dead() const { return dead_; }

protected:
    void Start() override;

private:
    void FindRenderers();
    void CaptureColors();
    engine::Routine FlashDamage();

    bool dead_ = false;
};

}  // namespace game
