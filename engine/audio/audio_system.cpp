/*
 * Moves a runtime's sounds on and, once OpenDevice has succeeded, mixes them into an SDL output
 * queue. Advance drops dead sources, mixes this frame's span from the current positions, then
 * moves sources and one-shots on by the same unscaled time. Without a device only the mixing is
 * skipped, so playback timing stays the same. Record and StartOneShot are independent: one fills
 * the event list, the other starts a voice.
 */
#include "engine/audio/audio_system.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {
namespace {
constexpr int kDeviceRate = 48000;
constexpr float kMaxQueuedSeconds = 0.15f;  // keeps latency bounded when frames run long

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes every failed probe of a sound card to the terminal; the failure SDL reports is all a player needs.
// The library stays open so the handler is still the one in place when SDL loads it again.
void QuietAlsa() {
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsa);
}

void WarnSilent(const std::string& why) { Debug::LogWarning("no sound device (" + why + "); the game runs silent"); }

// Blends between flat gain and distance gain by spatialBlend. With minDistance 1, a distance of 4
// and the non-linear curve, a is 0.25, and a blend of 0.5 gives 1 - 0.75 * 0.5 = 0.625. With no
// listener the spatial share falls silent. The lower bound 1e-3 avoids dividing by zero when both
// distances are equal.
float Attenuation(const AudioSource& s, Vector3 at) {
    if (s.spatialBlend <= 0.f) return 1.f;
    AudioListener* listener = AudioListener::current();
    if (!listener) return 1.f - s.spatialBlend;
    float d = glm::distance(listener->transform()->position(), at);
    float a = s.rolloffMode == AudioRolloffMode::Linear
                  ? std::clamp(1.f - (d - s.minDistance) / std::max(s.maxDistance - s.minDistance, 1e-3f), 0.f, 1.f)
                  : s.minDistance / std::max(d, s.minDistance);
    return 1.f + (a - 1.f) * s.spatialBlend;
}

// Adds a clip from time on, at pitch and gain, into interleaved stereo.
void MixClip(std::vector<float>& out, const AudioClip& clip, float time, float pitch, float gain, bool loop) {
    if (clip.samples.empty() || clip.channels <= 0 || gain <= 0.f) return;
    size_t frames = clip.samples.size() / clip.channels;
    for (size_t i = 0; i < out.size() / 2; ++i) {
        // Stepping in seconds lets clips of different rates share one output: at pitch 1, output
        // frame 480 is 0.01 s on, which is frame 240 further in a 24000 Hz clip.
        double t = time + static_cast<double>(i) * pitch / kDeviceRate;
        auto index = static_cast<long long>(t * clip.frequency);
        // Adding frames before the second remainder brings negative positions back into range:
        // with 100 frames, -1 becomes 99.
        if (loop) index = ((index % static_cast<long long>(frames)) + frames) % frames;
        // Skips rather than stops, because a clip played backwards starts just past its last frame
        // and comes into range later.
        if (index < 0 || index >= static_cast<long long>(frames)) continue;
        // A mono clip feeds both sides; of a clip with more than two channels only the first two
        // are heard.
        for (int c = 0; c < 2; ++c)
            out[i * 2 + c] += gain * clip.samples[index * clip.channels + std::min(c, clip.channels - 1)];
    }
}
}  // namespace

AudioSystem::~AudioSystem() {
    if (device_) SDL_CloseAudioDevice(device_);
}

AudioSystem& AudioSystem::Current() { return Runtime::Current().Module<AudioSystem>(); }

// Stamps the event with the current frame. Events pile up until ClearEvents is called.
void AudioSystem::Record(AudioEvent event) {
    event.frame = Time::frameCount();
    events_.push_back(std::move(event));
}

void AudioSystem::StartOneShot(std::shared_ptr<AudioClip> clip, float volume, Vector3 position, AudioSource* source) {
    if (!clip) return;
    // The last flag notes now that there was no source, because a source destroyed later also
    // leaves an empty reference.
    oneShots_.push_back({std::move(clip), volume, position, Ref<AudioSource>(source), source == nullptr});
}

void AudioSystem::Add(AudioSource* source) { sources_.emplace_back(source); }
void AudioSystem::Remove(AudioSource* source) { std::erase(sources_, Ref<AudioSource>(source)); }

bool AudioSystem::VoiceHeld(const Voice& v) const {
    if (v.atPoint) return listenerPause;
    // A voice whose source is gone counts as held, so it is neither mixed nor moved before Advance
    // erases it.
    return !v.source || v.source->held();
}

bool AudioSystem::OpenDevice() {
    if (device_) return true;
    // Must come before SDL starts its audio, since that is when the sound cards are probed.
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        WarnSilent(SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kDeviceRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    // With no changes allowed, SDL converts for the hardware itself, so Mix can rely on 48000 Hz
    // stereo floats. No callback is set, which is what lets Mix queue its samples.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        WarnSilent(SDL_GetError());
        return false;
    }
    // SDL opens devices paused; nothing would be heard without this.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioSystem::Mix(float dt) {
    // The limit is in bytes: 0.15 * 48000 * 2 * 4 = 57600. Above it this frame adds no sound,
    // though play positions still move on.
    if (SDL_GetQueuedAudioSize(device_) > kMaxQueuedSeconds * kDeviceRate * 2 * sizeof(float)) return;
    // Two floats per frame of output: a dt of 1/60 s gives 800 frames and 1600 floats, all
    // starting at silence.
    mixBuffer_.assign(static_cast<size_t>(std::lround(dt * kDeviceRate)) * 2, 0.f);
    float master = listenerVolume;
    for (auto& s : sources_) {
        if (!s || !s->isPlaying() || s->held() || !s->clip || !s->isActiveAndEnabled()) continue;
        float gain = s->audibleVolume() * (s->ignoreListenerVolume ? 1.f : master) * Attenuation(*s, s->transform()->position());
        MixClip(mixBuffer_, *s->clip, s->time(), s->pitch, gain, s->loop);
    }
    for (const Voice& v : oneShots_) {
        if (VoiceHeld(v)) continue;
        float pitch = v.source ? v.source->pitch : 1.f;
        float gain = v.volume * master * (v.source ? Attenuation(*v.source, v.source->transform()->position()) : 1.f);
        MixClip(mixBuffer_, *v.clip, v.time, pitch, gain, false);
    }
    // Sounds are summed without scaling, so 0.7 and 0.6 together give 1.3 and are cut to 1.
    for (float& sample : mixBuffer_) sample = std::clamp(sample, -1.f, 1.f);
    SDL_QueueAudio(device_, mixBuffer_.data(), static_cast<Uint32>(mixBuffer_.size() * sizeof(float)));
}

void AudioSystem::Advance(float) {
    // Sound keeps going when game time is scaled or stopped.
    float dt = Runtime::Current().clock.unscaledDeltaTime;
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    // Mixing comes before the positions move, so a new sound is heard from its starting point.
    if (device_) Mix(dt);
    std::vector<Ref<AudioSource>> sources = sources_;
    for (auto& s : sources)
        if (s && s->isActiveAndEnabled()) s->Advance(dt);
    for (Voice& v : oneShots_)
        if (!VoiceHeld(v)) v.time += dt * (v.source ? v.source->pitch : 1.f);
    // A one-shot ends with its clip, or with its source object.
    std::erase_if(oneShots_, [](const Voice& v) {
        return (!v.atPoint && !v.source) || v.time >= v.clip->length || v.time < 0.f;
    });
}

}  // namespace engine
