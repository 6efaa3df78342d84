/*
 * Scales both pitch limits by the time scale: a lowest of 0.75 at half speed draws from 0.375 to
 * 0.5.
 */
#include "game/weapons/pitched_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/math/random.h"

namespace game {

void PlayPitched(engine::AudioSource* source, float lowest) {
    if (!source) return;
    const float scale = engine::Time::timeScale();
    source->pitch = engine::Random::Range(lowest * scale, scale);
    source->Play();
}

}  // namespace game
