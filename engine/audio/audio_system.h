#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/runtime_module.h"
#include "engine/math/types.h"

namespace engine {

class AudioSource;

// One entry of the audio record: what was asked to sound, and where.
struct AudioEvent {
    enum class Kind { Play, Stop, Pause, UnPause, OneShot, ClipAtPoint };
    Kind kind;
    std::string clip;
    float volume = 1.f;     // source volume times the one-shot scale; 0 when muted
    Vector3 position{0.f};  // the source's, or the given point
    Ref<AudioSource> source;  // empty for clips at a point
    int frame = 0;
};

// The runtime's audio: listener volume and pause, the sources playing, the recorded event stream, and, when a
// window build opens it, the SDL2 output device the playing sounds are mixed into.
class AudioSystem : public RuntimeModule {
public:
    ~AudioSystem() override;
    int order() const override { return 40; }
    void Advance(float dt) override;

    static AudioSystem& Current();

    const std::vector<AudioEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    void Record(AudioEvent event);

    float listenerVolume = 1.f;
    bool listenerPause = false;

    // One-shots still sounding (played from a source or at a point).
    int activeOneShots() const { return static_cast<int>(oneShots_.size()); }
    void StartOneShot(std::shared_ptr<AudioClip> clip, float volume, Vector3 position, AudioSource* source);

    void Add(AudioSource* source);
    void Remove(AudioSource* source);

    // Opens the default output device; false with the reason logged. Headless runs never call it.
    bool OpenDevice();

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float volume;
        Vector3 position;
        Ref<AudioSource> source;  // pitch, pause and spatial settings; empty at a point
        bool atPoint;
        float time = 0.f;
    };
    bool VoiceHeld(const Voice& v) const;
    void Mix(float dt);

    std::vector<AudioEvent> events_;
    std::vector<Voice> oneShots_;
    std::vector<Ref<AudioSource>> sources_;
    unsigned device_ = 0;
    std::vector<float> mixBuffer_;
};

}  // namespace engine
