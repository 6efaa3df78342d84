// Feeds the animation clip reader: the input is content/clips/Input.json, loaded by name. A clip that reads
// plays on an object with a child and a probe, so its curves move transforms and fields and its events call.
#include <cstdint>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"
#include "fuzz/support/fuzz_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::WriteContent("clips/Input.json", data, size);

    fuzz::QuietRuntime quiet;
    auto clip = engine::Assets::Load<engine::AnimationClip>("Input");
    if (!clip) return 0;
    engine::GameObject* go = engine::GameObject::Create("Animated");
    go->AddComponent<fuzz::FuzzProbe>();
    engine::GameObject::Create("Child", go->transform())->AddComponent<fuzz::FuzzProbe>();
    auto* animation = go->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(clip, "Input");
    animation->Play("Input");
    quiet.runtime().RunFrames(4);
    animation->CrossFade("Input", 0.1f);
    animation->PlayQueued("Input");
    quiet.runtime().RunSeconds(clip->length > 0.f && clip->length < 2.f ? clip->length : 0.5f);
    animation->Stop();
    return 0;
}
