// Feeds the sound file reader: the input is content/audio/Input.wav, loaded by name as an audio clip; a clip
// that reads is played and played as a one-shot for a few frames.
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::WriteContent("audio/Input.wav", data, size);

    fuzz::QuietRuntime quiet;
    auto clip = engine::Assets::Load<engine::AudioClip>("Input");
    if (!clip) return 0;
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->Play();
    source->PlayOneShot(clip);
    quiet.runtime().RunFrames(2);
    return 0;
}
