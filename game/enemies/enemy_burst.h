#pragma once
#include <cstdint>

#include "engine/core/reflection.h"

namespace engine {
class Renderer;
}

namespace game {

// The burst rules both enemy guns share: one Fire starts a burst, which then fires one shot per fire interval
// (on the first frame at or after it) until its counted shots plus the extra ones drawn on its second frame
// are reached.
struct EnemyBurst {
    int32_t shotsFired = 0;    // shots that counted in this burst
    int32_t randShotsAmt = 0;  // extra shots drawn for this burst
    bool shooting = false;     // a shot went off and the fire interval has not passed yet
    bool reloading = false;    // blocks firing while set
    bool finishShooting = true;  // no burst in progress
    bool randBurstState = false;  // the extra shots are drawn
    float fireTimer = 0.f;        // seconds since the last shot
    float fireCoolDown = 0.f;     // game time of the last shot
    bool mFlashState = false;     // a shot asks the muzzle flash to show

    // Before the first frame: the first shot is never held back.
    void Reset(float fireRate);
    // Per frame: true when the burst goes on, and its next shot is to be tried now; otherwise the burst ends.
    bool Continues(int32_t burstShots, float fireRate);
    // After a frame's try: draws the extra shots once per burst, from 0 up to randomShots excluded.
    void DrawExtra(int32_t randomShots);
    // A shot may go off now (and is taken as fired): there are bullets, no reload and the interval has passed.
    bool Trigger(int32_t bullets);
    // After the frame's updates: a shot's flash shows until flashTime has passed since it.
    void UpdateFlash(engine::Renderer* muzzleFlash, float flashTime);

    static void Reflect(engine::Reflection<EnemyBurst>& r);
};

}  // namespace game
