/*
 * Runs the play state of a sound source: whether it plays, whether it is paused and how far it has
 * got. Enabling adds the source to the AudioSystem, which reads the position when mixing and then
 * moves it on through Advance; disabling takes it out again. The playback calls record an event
 * when they take effect, with or without a device. One-shots become separate voices in the
 * AudioSystem and leave this state untouched.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

void AudioSource::Reflect(Reflection<AudioSource>& r) {
    r.Field("clip", &AudioSource::clip)
        .Field("mute", &AudioSource::mute)
        .Field("bypassEffects", &AudioSource::bypassEffects)
        .Field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
        .Field("bypassReverbZones", &AudioSource::bypassReverbZones)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("loop", &AudioSource::loop)
        .Field("priority", &AudioSource::priority)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("panStereo", &AudioSource::panStereo)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("reverbZoneMix", &AudioSource::reverbZoneMix)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("spread", &AudioSource::spread)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}
ENGINE_REGISTER_COMPONENT(AudioSource);

namespace {
// Copies the clip's name and the position as they are now, so later changes do not alter the
// record. The frame of 0 is a filler that Record overwrites.
AudioEvent Event(AudioEvent::Kind kind, AudioSource& s, const std::shared_ptr<AudioClip>& clip, float volume) {
    return {kind, clip ? clip->name : std::string(), volume, s.transform()->position(), Ref<AudioSource>(&s), 0};
}
}  // namespace

void AudioSource::OnComponentEnable() {
    AudioSystem::Current().Add(this);
    if (playOnAwake && clip) Play();
}

// Ends playback without recording a Stop event.
void AudioSource::OnComponentDisable() {
    AudioSystem::Current().Remove(this);
    playing_ = false;
    time_ = 0.f;
}

bool AudioSource::held() const { return AudioSystem::Current().listenerPause && !ignoreListenerPause; }

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    // A call while already playing or paused restarts the clip. At a negative pitch time runs
    // down, so it begins at the clip's length.
    time_ = pitch < 0.f ? clip->length : 0.f;
    AudioSystem::Current().Record(Event(AudioEvent::Kind::Play, *this, clip, audibleVolume()));
}

void AudioSource::Stop() {
    // Read before the reset, so a Stop is recorded only for a source that was playing or paused,
    // not for repeated calls.
    bool was = playing_;
    playing_ = paused_ = false;
    time_ = 0.f;
    if (was) AudioSystem::Current().Record(Event(AudioEvent::Kind::Stop, *this, clip, audibleVolume()));
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    AudioSystem::Current().Record(Event(AudioEvent::Kind::Pause, *this, clip, audibleVolume()));
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioSystem::Current().Record(Event(AudioEvent::Kind::UnPause, *this, clip, audibleVolume()));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    AudioSystem& audio = AudioSystem::Current();
    // Recorded first, because the move in the next statement empties oneShot. The volume is fixed
    // here: volume 0.5 with a scale of 0.5 gives 0.25, and a later mute does not reach the voice.
    audio.Record(Event(AudioEvent::Kind::OneShot, *this, oneShot, audibleVolume(volumeScale)));
    audio.StartOneShot(std::move(oneShot), audibleVolume(volumeScale), transform()->position(), this);
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> oneShot, Vector3 position, float volume) {
    if (!oneShot) return;
    AudioSystem& audio = AudioSystem::Current();
    audio.Record({AudioEvent::Kind::ClipAtPoint, oneShot->name, volume, position, {}, 0});
    audio.StartOneShot(std::move(oneShot), volume, position, nullptr);
}

void AudioSource::Advance(float dt) {
    if (!isPlaying() || held() || !clip) return;
    time_ += dt * pitch;
    float length = clip->length;
    bool past = pitch >= 0.f ? time_ >= length : time_ <= 0.f;
    if (!past) return;
    // The double fmod wraps in both directions: with a length of 2, a time of 2.3 becomes 0.3 and
    // -0.3 becomes 1.7. A looping clip of zero length ends instead, since fmod by zero gives no
    // number.
    if (loop && length > 0.f) time_ = std::fmod(std::fmod(time_, length) + length, length);
    else playing_ = false, time_ = 0.f;
}

}  // namespace engine
