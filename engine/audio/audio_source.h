#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/types.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays a clip from the object's position. Time runs unscaled at pitch; a zero pitch holds the clip where it is
// (it never ends). Headless, every play, stop and one-shot goes to the AudioSystem's record.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    bool mute = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool playOnAwake = true;
    bool loop = false;
    int priority = 128;
    float volume = 1.f;
    float pitch = 1.f;
    float panStereo = 0.f;
    float spatialBlend = 0.f;
    float reverbZoneMix = 1.f;
    float dopplerLevel = 1.f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.f;
    float maxDistance = 500.f;
    float spread = 0.f;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;

    static void Reflect(Reflection<AudioSource>& r);

    // From the start (the end at a negative pitch); nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Fire and forget over whatever this source plays; volumeScale multiplies volume.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.f);
    // A one-shot at a world position, with no source object.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> oneShot, Vector3 position, float volume = 1.f);

    // False while paused.
    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    // Listener pause holds this source unless it ignores it.
    bool held() const;
    // Volume after mute (listener volume is applied by the mixer).
    float audibleVolume(float scale = 1.f) const { return mute ? 0.f : volume * scale; }

    // Moves the play position on (the audio system calls this each frame with unscaled time).
    void Advance(float deltaTime);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.f;
};

}  // namespace engine
