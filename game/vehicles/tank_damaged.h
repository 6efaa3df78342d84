#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"

namespace game {

class TankStateController;

// The tank's health: hits flash the hull, cannon and barrel red; at no health left they turn black and the
// whole tank is removed.
class TankDamaged : public engine::Behaviour {
public:
    static constexpr float kFlashSeconds = 0.5f;
    static constexpr float kRemoveAfter = 0.3f;

    float health = 100.f;
    int32_t damageDealt = 1;  // every hit's damage is multiplied by this
    engine::RoutineHandle flashCorountine;
    engine::Ref<engine::MeshRenderer> tankRenderer;
    engine::Ref<engine::MeshRenderer> cannonRenderer;
    engine::Ref<engine::MeshRenderer> barrelRenderer;
    engine::Color OriginalColour = engine::Color::white();
    // The object removed at death; the one under the enemy manager, so the kill counts. Its own object when empty.
    engine::Ref<engine::GameObject> tankRoot;

    static void Reflect(engine::Reflection<TankDamaged>& r);

    void ApplyDamage(int damage);
    void TankDisabled();
    float GetHealth() const { return health; }

    void Start() override;

private:
    engine::Routine FlashDamage();
    void Paint(engine::Color colour);

    engine::Ref<TankStateController> stateController_;
};

}  // namespace game
