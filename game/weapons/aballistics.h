#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// Fins of a fast physical projectile: launched backwards along its forward axis, then each physics step its
// sideways drift is damped at a point ahead of its centre, which turns it into its flight.
class Aballistics : public engine::Behaviour {
public:
    int32_t speed1 = 50;
    engine::Ref<engine::Rigidbody> rig;
    engine::Ref<engine::Transform> trans;
    engine::Vector3 vel{0.f};
    engine::Vector3 pos{0.f};
    engine::Vector3 plu{0.f, 0.f, 2.f};  // local offset of the point the correction acts on

    static void Reflect(engine::Reflection<Aballistics>& r);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
