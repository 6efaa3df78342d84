/*
 * Redraws the flash's size and roll at random in every unpaused frame. Both are set afresh rather
 * than added to the last values, so nothing drifts; with the default 0.5 settings the size factor
 * is 0.5 to 1.5 and the roll 0 to 45 degrees.
 */
#include "game/weapons/muzzle_fx.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/random.h"

namespace game {

namespace {
constexpr float kLargestScale = 3.f;
constexpr float kQuarterTurn = 90.f;
}  // namespace

void MuzzleFX::Reflect(engine::Reflection<MuzzleFX>& r) {
    r.Field("scaleParam", &MuzzleFX::scaleParam)
        .Field("scaleVector", &MuzzleFX::scaleVector)
        .Field("rotationSpeed", &MuzzleFX::rotationSpeed);
}

// A paused game holds the flash as it is.
void MuzzleFX::Update() {
    if (engine::Time::timeScale() == 0.f) return;
    transform()->SetLocalScale(scaleVector * engine::Random::Range(scaleParam, kLargestScale * scaleParam));
    engine::Vector3 angles = transform()->localEulerAngles();
    angles.z = engine::Random::Range(0.f, kQuarterTurn * rotationSpeed);
    transform()->SetLocalEulerAngles(angles);
}

ENGINE_REGISTER_COMPONENT(MuzzleFX);

}  // namespace game
