// Feeds the project settings reader: the input is the content folder's project.json; a project that reads is
// applied (build list, fixed step, gravity, layers) and a few frames run on it.
#include <cstdint>
#include <string>

#include "engine/content/content.h"
#include "engine/content/project_settings.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::WriteContent("project.json", data, size);

    fuzz::QuietRuntime quiet;
    std::string error;
    if (!engine::Content::Install(error)) return 0;
    const engine::ProjectSettings& project = engine::ProjectSettings::Current();
    for (int a = 0; a < engine::ProjectSettings::kLayerCount; ++a)
        for (int b = 0; b < engine::ProjectSettings::kLayerCount; ++b)
            if (project.LayersCollide(a, b) != project.LayersCollide(b, a)) __builtin_trap();
    quiet.runtime().RunFrames(2);
    return 0;
}
