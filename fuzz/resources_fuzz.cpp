// Feeds the text and settings resource readers: the input is content/resources/Input.txt and Input.json, loaded
// by name. Settings that read are mapped onto a probe with a field of every kind; text that reads is laid out
// as rich text in a narrow box, as a label would show it.
#include <cstdint>

#include "engine/core/reflection.h"
#include "engine/render/text_layout.h"
#include "engine/services/resources.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"
#include "fuzz/support/fuzz_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::WriteContent("resources/Input.txt", data, size);
    fuzz::FuzzFolder::WriteContent("resources/Input.json", data, size);

    fuzz::QuietRuntime quiet;
    if (auto settings = engine::Resources::LoadSettings("Input")) {
        fuzz::FuzzProbe probe;
        try {
            settings->ReadInto(probe);
        } catch (const engine::FieldError&) {
        }
    }
    if (auto text = engine::Resources::LoadText("Input")) {
        engine::TextLayoutSettings box{.rect = engine::Rect(0.f, 0.f, 120.f, 60.f), .truncate = true, .richText = true};
        engine::LayoutText(text->text, box, [](char32_t c) { return c < 0x80 ? 7.f : 14.f; });
    }
    return 0;
}
