// Feeds the sprite reader: the input is content/sprites/Input.json, loaded by name; a texture named "Tex" lies
// beside it. A sprite that reads has its size taken and its texture's last texel read.
#include <cstdint>

#include "engine/core/assets.h"
#include "engine/render/sprite.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"
#include "fuzz/support/fuzz_media.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzFolder::WriteContent("textures/Tex.png", fuzz::FuzzMedia::Png());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::WriteContent("sprites/Input.json", data, size);

    fuzz::QuietRuntime quiet;
    auto sprite = engine::Assets::Load<engine::Sprite>("Input");
    if (!sprite) return 0;
    sprite->size();
    if (sprite->texture) sprite->texture->GetPixel(sprite->texture->width() - 1, sprite->texture->height() - 1);
    return 0;
}
