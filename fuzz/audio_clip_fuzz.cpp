// Feeds the audio clip descriptor reader: the input is content/audio/Input.json, loaded by name as an audio
// clip; a sound file "Tone.wav" lies beside it. A clip that reads is played for a few frames.
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"
#include "fuzz/support/fuzz_media.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzFolder::WriteContent("audio/Tone.wav", fuzz::FuzzMedia::Wav());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::WriteContent("audio/Input.json", data, size);

    fuzz::QuietRuntime quiet;
    auto clip = engine::Assets::Load<engine::AudioClip>("Input");
    if (!clip) return 0;
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->Play();
    quiet.runtime().RunFrames(2);
    return 0;
}
