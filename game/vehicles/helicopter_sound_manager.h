/*
 * Gives other behaviours one call per sound, so they need to know neither the clip nor the source;
 * the effect calls differ only in the clip they pass to PlayFx.
 */
#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// The helicopter's sounds: the rotor on its own source, everything else on the effects source, where a new
// clip cuts the one before.
class HelicopterSoundManager : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    // Has to be assigned from outside, as Start looks up only audioSource.
    engine::Ref<engine::AudioSource> fxAudioSource;
    // An empty clip makes its call do nothing.
    std::shared_ptr<engine::AudioClip> helicopterSound;
    std::shared_ptr<engine::AudioClip> shootingSound;
    std::shared_ptr<engine::AudioClip> droppingBombSound;
    std::shared_ptr<engine::AudioClip> bulletExplosionSound;
    std::shared_ptr<engine::AudioClip> helicopterExplosionSound;

    static void Reflect(engine::Reflection<HelicopterSoundManager>& r);

    void PlayHelicopterSound();
    void PlayShootingSound() { PlayFx(shootingSound); }
    void PlayDroppingBombSound() { PlayFx(droppingBombSound); }
    void PlaybulletExplosionSound() { PlayFx(bulletExplosionSound); }
    void PlayHelicopterExplosionSound() { PlayFx(helicopterExplosionSound); }
    // Ends whichever effect is playing, not just the bomb sound; the rotor is left alone.
    void StopFxSound();

protected:
    void Start() override;

private:
    void PlayFx(const std::shared_ptr<engine::AudioClip>& clip);
    static void Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace game
