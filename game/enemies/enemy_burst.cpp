/*
 * Times the shots of a gun through a handful of shared flags. In a frame Continues comes first,
 * since it ages the last shot and clears shooting; only then can Trigger accept another one.
 * DrawExtra follows that try, and UpdateFlash comes last because it reads the timer Continues has
 * set.
 */
#include "game/enemies/enemy_burst.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace game {

void EnemyBurst::Reflect(engine::Reflection<EnemyBurst>& r) {
    r.Field("shotsFired", &EnemyBurst::shotsFired)
        .Field("randShotsAmt", &EnemyBurst::randShotsAmt)
        .Field("shooting", &EnemyBurst::shooting)
        .Field("reloading", &EnemyBurst::reloading)
        .Field("finishShooting", &EnemyBurst::finishShooting);
}

// With a fireRate of 0.5 the last shot counts as fired at -1, so at time 0 the timer already reads
// 1 and passes the interval test.
void EnemyBurst::Reset(float fireRate) { fireCoolDown = -2.f * fireRate; }

bool EnemyBurst::Continues(int32_t burstShots, float fireRate) {
    fireTimer = engine::Time::time() - fireCoolDown;
    if (fireTimer >= fireRate) shooting = false;
    // Between bursts finishShooting is true, so this fails every frame until a Fire from outside
    // gets through Trigger.
    if (!finishShooting && shotsFired < burstShots + randShotsAmt) return true;
    shotsFired = 0;
    finishShooting = true;
    randBurstState = false;
    return false;
}

void EnemyBurst::DrawExtra(int32_t randomShots) {
    if (randBurstState) return;
    randShotsAmt = engine::Random::Range(0, randomShots);
    randBurstState = true;
}

bool EnemyBurst::Trigger(int32_t bullets) {
    if (bullets == 0) return false;
    if (reloading) {
        shooting = false;
        return false;
    }
    if (shooting) return false;
    fireCoolDown = engine::Time::time();
    shooting = true;
    finishShooting = false;
    return true;
}

void EnemyBurst::UpdateFlash(engine::Renderer* muzzleFlash, float flashTime) {
    if (!muzzleFlash) return;
    if (fireTimer > flashTime) {
        muzzleFlash->SetEnabled(false);
    } else if (mFlashState) {
        muzzleFlash->SetEnabled(true);
        mFlashState = false;
    }
}

}  // namespace game
