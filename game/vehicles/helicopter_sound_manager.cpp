/*
 * Plays the helicopter's clips on two audio sources, one for the rotor and one for effects. Every
 * play request ends in Play, which swaps the clip on the given source and starts it, so a source
 * holds one clip at a time and the rotor can go on under the effects.
 */
#include "game/vehicles/helicopter_sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"

namespace game {

void HelicopterSoundManager::Reflect(engine::Reflection<HelicopterSoundManager>& r) {
    r.Field("audioSource", &HelicopterSoundManager::audioSource)
        .Field("fxAudioSource", &HelicopterSoundManager::fxAudioSource)
        .Field("helicopterSound", &HelicopterSoundManager::helicopterSound)
        .Field("shootingSound", &HelicopterSoundManager::shootingSound)
        .Field("droppingBombSound", &HelicopterSoundManager::droppingBombSound)
        .Field("bulletExplosionSound", &HelicopterSoundManager::bulletExplosionSound)
        .Field("helicopterExplosionSound", &HelicopterSoundManager::helicopterExplosionSound)
        .Method("PlayHelicopterSound", &HelicopterSoundManager::PlayHelicopterSound)
        .Method("PlayShootingSound", &HelicopterSoundManager::PlayShootingSound)
        .Method("PlayDroppingBombSound", &HelicopterSoundManager::PlayDroppingBombSound)
        .Method("PlaybulletExplosionSound", &HelicopterSoundManager::PlaybulletExplosionSound)
        .Method("PlayHelicopterExplosionSound", &HelicopterSoundManager::PlayHelicopterExplosionSound)
        .Method("StopFxSound", &HelicopterSoundManager::StopFxSound);
}

void HelicopterSoundManager::Start() {
    // Only the rotor source has this fallback; with fxAudioSource unset, the effects are silent
    // and StopFxSound does nothing.
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void HelicopterSoundManager::PlayHelicopterSound() { Play(audioSource.get(), helicopterSound); }

void HelicopterSoundManager::PlayFx(const std::shared_ptr<engine::AudioClip>& clip) { Play(fxAudioSource.get(), clip); }

void HelicopterSoundManager::StopFxSound() {
    if (fxAudioSource) fxAudioSource->Stop();
}

void HelicopterSoundManager::Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    // A missing clip returns before the source is touched, so whatever it was playing goes on.
    if (!source || !clip) return;
    // Play starts the clip the source holds, so the assignment comes first.
    source->clip = clip;
    source->Play();
}

ENGINE_REGISTER_COMPONENT(HelicopterSoundManager);

}  // namespace game
