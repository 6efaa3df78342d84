/*
 * Places the object at its target plus playerHeight each frame, then adds a sine offset to the
 * local height while a keyboard axis is held. The order matters: placing it wipes the last frame's
 * bob, so with a target the offsets do not pile up.
 */
#include "game/player/position_and_head_bobbing.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "game/player/bob_wave.h"
#include "game/player/movement.h"

namespace game {

void PositionAndHeadBobbing::Reflect(engine::Reflection<PositionAndHeadBobbing>& r) {
    r.Field("bobbingSpeed", &PositionAndHeadBobbing::bobbingSpeed)
        .Field("bobbingAmount", &PositionAndHeadBobbing::bobbingAmount)
        .Field("midpoint", &PositionAndHeadBobbing::midpoint)
        .Field("target", &PositionAndHeadBobbing::target)
        .Field("playerHeight", &PositionAndHeadBobbing::playerHeight)
        .Field("canHeadbob", &PositionAndHeadBobbing::canHeadbob);
}

void PositionAndHeadBobbing::Update() {
    if (target) transform()->SetPosition(target->transform()->position() + playerHeight);
    if (!canHeadbob) return;
    const float h = Movement::Axis::Keyboard("Horizontal"), v = Movement::Axis::Keyboard("Vertical");
    if (h == 0.f && v == 0.f) {
        timer = 0.f;
        return;
    }
    const float s = std::sin(timer);
    // The sine is taken before the phase moves on, so the first frame after a rest reads sin(0) =
    // 0 and leaves the height alone.
    AdvanceBob(timer, bobbingSpeed);
    if (s == 0.f) return;
    engine::Vector3 p = transform()->localPosition();
    // Both axes held at 1 add up to 2 and are clamped to 1, so a diagonal move bobs no more than a
    // straight one.
    p.y += s * bobbingAmount * engine::Mathf::Clamp(std::fabs(h) + std::fabs(v), 0.f, 1.f);
    transform()->SetLocalPosition(p);
}

ENGINE_REGISTER_COMPONENT(PositionAndHeadBobbing);

}  // namespace game
