// Feeds the texture reader: the input is content/textures/Input.png, loaded by name as a texture and as the
// whole-texture sprite of that name; a texture that reads has its corner texels read.
#include <cstdint>

#include "engine/core/assets.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::WriteContent("textures/Input.png", data, size);

    fuzz::QuietRuntime quiet;
    auto texture = engine::Assets::Load<engine::Texture2D>("Input");
    if (!texture) return 0;
    texture->GetPixel(0, 0);
    texture->GetPixel(texture->width() - 1, texture->height() - 1);
    engine::Assets::Load<engine::Sprite>("Input");
    return 0;
}
