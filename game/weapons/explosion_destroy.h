#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// An explosion that puts itself away: its object is deactivated a while after each enable, which returns a
// pooled explosion to its pool.
class ExplosionDestroy : public engine::Behaviour {
public:
    float secondsToDestroy = 10.f;

    static void Reflect(engine::Reflection<ExplosionDestroy>& r);

    void OnEnable() override;

private:
    engine::Routine DeactivateLater();
};

}  // namespace game
