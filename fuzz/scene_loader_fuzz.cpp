// Feeds the scene and template loader: the input is written as a scene file and as a template file, then the
// scene is loaded, a few frames run and the template is instantiated. Refusals are fine; crashes are not.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/scene_manager.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"
#include "fuzz/support/fuzz_probe.h"

namespace {

void WriteFixedContent() {
    fuzz::FuzzFolder::WriteContent("project.json",
        R"({"buildList": ["Input"], "tags": ["Untagged", "Player"], "layers": {"Default": 0, "Player": 8}})");
    fuzz::FuzzFolder::WriteContent("templates/Part.json",
        R"({"components": [{"type": "FuzzProbe", "fields": {"point": {"ref": "Part/Tip"}}}],
            "children": [{"name": "Tip", "components": [{"type": "FuzzProbe"}]}]})");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteFixedContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::WriteContent("scenes/Input.json", data, size);
    fuzz::FuzzFolder::WriteContent("templates/Input.json", data, size);

    fuzz::QuietRuntime quiet;
    std::string error;
    if (!engine::Content::Install(error)) std::abort();
    engine::SceneManager::LoadScene("Input");
    quiet.runtime().RunFrames(2);
    engine::Templates::Instantiate("Input");
    quiet.runtime().RunFrames(1);
    return 0;
}
