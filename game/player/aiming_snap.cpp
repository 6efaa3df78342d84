/*
 * Casts a ray from the player's eye along this object's forward direction and switches the camera
 * look into snapping while the first thing hit is tagged Enemy. Update decides between Snap, which
 * names the enemy and sets the snap sensitivity, and SetOriginalValues, which undoes both. The
 * sensitivity goes to the look on the camera object and to the one on this object, so the ray and
 * the view keep the same setting.
 */
#include "game/player/aiming_snap.h"

#include "engine/core/transform.h"
#include "engine/physics/raycast_hit.h"
#include "game/player/smooth_mouse_look.h"

namespace game {

void AimingSnap::Reflect(engine::Reflection<AimingSnap>& r) {
    r.Field("player", &AimingSnap::player)
        .Field("cameraObject", &AimingSnap::cameraObject)
        .Field("snapSensitivity", &AimingSnap::snapSensitivity)
        .Field("distanceToCheck", &AimingSnap::distanceToCheck)
        .Field("layerMask", &AimingSnap::layerMask)
        .Method("SetPosition", &AimingSnap::SetPosition)
        .Method("SetOriginalValues", &AimingSnap::SetOriginalValues);
}

void AimingSnap::Start() {
    if (cameraObject)
        smoothMouseLook_ = engine::Ref<SmoothMouseLook>(cameraObject->GetComponent<SmoothMouseLook>());
    thisSmoothMouseLook_ = engine::Ref<SmoothMouseLook>(gameObject()->GetComponent<SmoothMouseLook>());
    // Taken once at start as the value to return to; a sensitivity changed later on the camera
    // look is not picked up here.
    if (smoothMouseLook_) originalSensitivity_ = smoothMouseLook_->sensitivity;
    Invoke("SetPosition", 1.f);
}

void AimingSnap::SetPosition() {
    if (!cameraObject) return;
    transform()->SetPosition(cameraObject->transform()->position());
    transform()->SetRotation(cameraObject->transform()->rotation());
}

void AimingSnap::SetOriginalValues() {
    SetSensitivity(originalSensitivity_);
    if (!smoothMouseLook_) return;
    smoothMouseLook_->currentEnemy.reset();
    smoothMouseLook_->isSnapping = false;
}

void AimingSnap::Update() {
    if (!player || !cameraObject) return;
    // The eye takes x and z from the player and its height from the camera, so a sideways offset
    // of the camera does not move the ray.
    engine::Vector3 eye = player->position();
    eye.y = cameraObject->transform()->position().y;
    transform()->SetPosition(eye);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(eye, transform()->forward(), hit, distanceToCheck, layerMask)) {
        if (hit.gameObject()->CompareTag("Enemy")) Snap(hit.gameObject());
        else SetOriginalValues();
    } else if (hasSeenEnemy) {
        // The ray hit nothing, so the look is reset once and the flag cleared. Sweeping from an
        // enemy onto a wall resets it in the branch above and leaves the flag set, which makes
        // this a harmless second reset.
        SetOriginalValues();
        hasSeenEnemy = false;
    }
}

void AimingSnap::Snap(engine::GameObject* enemy) {
    hasSeenEnemy = true;
    if (smoothMouseLook_) {
        smoothMouseLook_->currentEnemy = engine::Ref<engine::GameObject>(enemy);
        smoothMouseLook_->isSnapping = true;
    }
    SetSensitivity(snapSensitivity);
}

void AimingSnap::SetSensitivity(float value) {
    for (const auto& look : {smoothMouseLook_, thisSmoothMouseLook_})
        if (look) look->sensitivityAmt = value;
}

ENGINE_REGISTER_COMPONENT(AimingSnap);

}  // namespace game
