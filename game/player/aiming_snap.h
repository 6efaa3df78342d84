#pragma once
#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"

namespace game {

class SmoothMouseLook;

// Aim assist. Its object follows the look at the player's eye; while its ray rests on an enemy the camera
// look turns toward that enemy at the snap sensitivity, and the look goes back to normal once it leaves.
class AimingSnap : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::GameObject> cameraObject;
    float snapSensitivity = 1.5f;
    float distanceToCheck = 100.f;
    engine::LayerMask layerMask{engine::Physics::kDefaultRaycastLayers};

    bool hasSeenEnemy = false;

    static void Reflect(engine::Reflection<AimingSnap>& r);

    // Copies the camera object's position and rotation (run by name one second after start).
    void SetPosition();
    void SetOriginalValues();

    void Start() override;
    void Update() override;

private:
    void Snap(engine::GameObject* enemy);
    void SetSensitivity(float value);

    engine::Ref<SmoothMouseLook> smoothMouseLook_;
    engine::Ref<SmoothMouseLook> thisSmoothMouseLook_;
    float originalSensitivity_ = 0.f;
};

}  // namespace game
