#include "game/weapons/explosion_destroy.h"

#include "engine/core/game_object.h"

namespace game {

void ExplosionDestroy::Reflect(engine::Reflection<ExplosionDestroy>& r) {
    r.Field("secondsToDestroy", &ExplosionDestroy::secondsToDestroy);
}

// The first enable comes before the first frame too, so one timer per enable covers both.
void ExplosionDestroy::OnEnable() { StartRoutine("DeactivateLater", DeactivateLater()); }

engine::Routine ExplosionDestroy::DeactivateLater() {
    co_await engine::WaitForSeconds{secondsToDestroy};
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(ExplosionDestroy);

}  // namespace game
