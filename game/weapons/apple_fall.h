#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// An apple hanging in a tree: any hit or touch lets it drop.
class AppleFall : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> myTransform;

    static void Reflect(engine::Reflection<AppleFall>& r);

    void ApplyDamage(float damage);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Fall();
};

}  // namespace game
