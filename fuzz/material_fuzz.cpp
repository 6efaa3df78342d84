// Feeds the material reader: the input is content/materials/Input.json, loaded by name; a texture named
// "Tex" lies beside it. A material that reads goes on a mesh renderer, whose own copy is then written.
#include <cstdint>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"
#include "fuzz/support/fuzz_media.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzFolder::WriteContent("textures/Tex.png", fuzz::FuzzMedia::Png());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::WriteContent("materials/Input.json", data, size);

    fuzz::QuietRuntime quiet;
    auto material = engine::Assets::Load<engine::Material>("Input");
    if (!material) return 0;
    material->GetColor("_Color");
    material->HasProperty("_Glossiness");
    auto* renderer = engine::GameObject::Create("Lit")->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    renderer->material()->SetColor("_Color", engine::Color::red());
    quiet.runtime().RunFrames(1);
    return 0;
}
