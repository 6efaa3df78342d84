/*
 * The rigidbody and transform cached in Awake carry the whole flight: Start gives the launch speed
 * once, and FixedUpdate then corrects the drift. Without a rigidbody both do nothing.
 */
#include "game/weapons/aballistics.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace game {

namespace {
constexpr float kAngularDrag = 0.5f;
constexpr float kCorrectionShare = 1.f / 1000.f;
}  // namespace

void Aballistics::Reflect(engine::Reflection<Aballistics>& r) {
    r.Field("speed1", &Aballistics::speed1)
        .Field("rig", &Aballistics::rig)
        .Field("trans", &Aballistics::trans)
        .Field("vel", &Aballistics::vel)
        .Field("pos", &Aballistics::pos)
        .Field("plu", &Aballistics::plu);
}

void Aballistics::Awake() {
    rig = GetComponent<engine::Rigidbody>();
    trans = transform();
    plu = engine::Vector3(0.f, 0.f, 2.f);
    if (rig) rig->angularDrag = kAngularDrag;
}

void Aballistics::Start() {
    // VelocityChange ignores mass, so a speed1 of 50 launches a light and a heavy body equally
    // fast.
    if (rig) rig->AddForce(-trans->forward() * static_cast<float>(speed1), engine::ForceMode::VelocityChange);
}

void Aballistics::FixedUpdate() {
    if (!rig) return;
    pos = trans->position() + trans->TransformDirection(plu);
    vel = trans->InverseTransformDirection(rig->velocity());
    // Local z is left out so that speed along the axis is kept. A local velocity of (10, 0, 40)
    // gives a push of -0.01 on x.
    const engine::Vector3 sideways(vel.x, vel.y, 0.f);
    rig->AddForceAtPosition(trans->TransformDirection(-sideways * kCorrectionShare), pos,
                            engine::ForceMode::VelocityChange);
}

ENGINE_REGISTER_COMPONENT(Aballistics);

}  // namespace game
