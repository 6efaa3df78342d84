#pragma once
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/types.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"

namespace game {

class CubePickupManager;

// One currency cube: bursts out, hangs around a few seconds and flies into the player who comes close.
class CubePickup : public engine::Behaviour {
public:
    engine::Ref<CubePickupManager> manager;
    float lifetime = 5.f;
    float curTimer = 0.f;  // game time at which it vanishes
    float grabDistance = 2.5f;
    float pickUpDistance = 1.f;
    float flySpeed = 40.f;
    float forwardSpeed = 4.f;
    int m_UpForce = 100;
    int m_OutwardForce = 1000;
    std::shared_ptr<engine::Material> material;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::BoxCollider> box;
    engine::Ref<engine::Behaviour> player;

    static void Reflect(engine::Reflection<CubePickup>& r);

    void ActivateCube(engine::Vector3 position, engine::Color color);
    void OnCollect();

    void Awake() override;
    void Update() override;

private:
    void TakeDependencies();
};

}  // namespace game
