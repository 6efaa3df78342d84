/*
 * Looks ahead of the player in the direction of the stick with two line casts and leaves the
 * answers in wall and step. Set has to run first, since it binds the transform, capsule and
 * joystick; without a transform Probe keeps the last results. Probe computes the direction once
 * for both casts, so calling a detection on its own reuses the direction of the last Probe.
 */
#include "game/player/forward_collision.h"

#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "game/core/locator.h"
#include "game/frontend/i_game_play_hud.h"
#include "game/frontend/ui_manager.h"
#include "game/player/joystick.h"

namespace game {

void ForwardCollision::Reflect(engine::Reflection<ForwardCollision>& r) {
    r.Field("wallHeight", &ForwardCollision::wallHeight)
        .Field("wallDistance", &ForwardCollision::wallDistance)
        .Field("stepHeight", &ForwardCollision::stepHeight)
        .Field("stepDistance", &ForwardCollision::stepDistance)
        .Field("stepOffset", &ForwardCollision::stepOffset)
        .Field("layerMask", &ForwardCollision::layerMask);
}

void ForwardCollision::Set(engine::Transform* player, engine::CapsuleCollider* playerCapsule) {
    transform = engine::Ref<engine::Transform>(player);
    capsule = engine::Ref<engine::CapsuleCollider>(playerCapsule);
    // This is the full height that later heights are compared with, so Set belongs at a moment
    // when the player stands upright. A capsule of 2 that shrinks to 1 then gives a factor of 0.5.
    capsuleStartHeight = playerCapsule ? playerCapsule->height : 0.f;
    UIManager* ui = Locator::Get<UIManager>();
    IGamePlayHud* hud = ui ? ui->Hud() : nullptr;
    if (hud) joystick = engine::Ref<Joystick>(hud->joystick());
}

float ForwardCollision::horizontal() const { return joystick ? joystick->horizontal() : 0.f; }

float ForwardCollision::vertical() const { return joystick ? joystick->vertical() : 0.f; }

engine::Vector3 ForwardCollision::position() const { return transform ? transform->position() : engine::Vector3(0.f); }

float ForwardCollision::capsuleHeightNormalize() const {
    if (!capsule || capsuleStartHeight <= 0.f) return 1.f;
    return capsule->height / capsuleStartHeight;
}

void ForwardCollision::Probe() {
    if (!transform) return;
    // The stick's length is kept, so a half push also halves the reach of both probes. With the
    // stick at rest the wall line has no length and the step line drops straight down at the
    // player.
    direction = transform->TransformDirection(Axis());
    WallDetection();
    StepDetection();
}

bool ForwardCollision::WallDetection() {
    wallLineStart = position() + engine::Vector3(0.f, wallHeight, 0.f);
    wallLineEnd = wallLineStart + direction * wallDistance;
    wall = engine::Physics::Linecast(wallLineStart, wallLineEnd, layerMask);
    return wall;
}

bool ForwardCollision::StepDetection() {
    stepLineStart = position() + direction * stepDistance;
    // With the defaults the line goes down 0.95 when standing and 0.475 at half height. Flat
    // ground a full stepHeight below the start is therefore missed, while something standing more
    // than 0.05 above it is hit.
    stepLineEnd = stepLineStart - engine::Vector3(0.f, (stepHeight - stepOffset) * capsuleHeightNormalize(), 0.f);
    step = engine::Physics::Linecast(stepLineStart, stepLineEnd, layerMask);
    return step;
}

}  // namespace game
