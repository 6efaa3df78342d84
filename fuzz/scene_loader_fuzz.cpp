// Feeds the scene and template loader: the input is written as a scene file and as a template file, then the
// scene is loaded, a few frames run and the template is instantiated. Refusals are fine; crashes are not.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/layer_mask.h"
#include "engine/content/templates.h"
#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace {

enum class Mode { Off, On, Auto };

// One field of every kind content can set.
class FuzzProbe : public engine::Behaviour {
public:
    int count = 0;
    float speed = 0.f;
    bool flag = false;
    Mode mode = Mode::Off;
    std::string label;
    engine::Vector3 offset{0.f};
    engine::Quaternion turn{1.f, 0.f, 0.f, 0.f};
    engine::Color tint;
    engine::LayerMask mask;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> point;
    engine::Ref<FuzzProbe> peer;
    std::vector<engine::Ref<engine::Transform>> path;
    std::vector<float> weights;

    static void Reflect(engine::Reflection<FuzzProbe>& r) {
        r.Field("count", &FuzzProbe::count)
            .Field("speed", &FuzzProbe::speed)
            .Field("flag", &FuzzProbe::flag)
            .Field("mode", &FuzzProbe::mode)
            .Field("label", &FuzzProbe::label)
            .Field("offset", &FuzzProbe::offset)
            .Field("turn", &FuzzProbe::turn)
            .Field("tint", &FuzzProbe::tint)
            .Field("mask", &FuzzProbe::mask)
            .Field("target", &FuzzProbe::target)
            .Field("point", &FuzzProbe::point)
            .Field("peer", &FuzzProbe::peer)
            .Field("path", &FuzzProbe::path)
            .Field("weights", &FuzzProbe::weights);
    }
};
ENGINE_REGISTER_COMPONENT(FuzzProbe);

const std::string& ContentFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vs-fuzz-XXXXXX").string();
        std::string dir = mkdtemp(pattern.data());
        std::filesystem::create_directories(dir + "/scenes");
        std::filesystem::create_directories(dir + "/templates");
        std::ofstream(dir + "/project.json")
            << R"({"buildList": ["Input"], "tags": ["Untagged", "Player"], "layers": {"Default": 0, "Player": 8}})";
        std::ofstream(dir + "/templates/Part.json")
            << R"({"components": [{"type": "FuzzProbe", "fields": {"point": {"ref": "Part/Tip"}}}],
                   "children": [{"name": "Tip", "components": [{"type": "FuzzProbe"}]}]})";
        return dir;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = ContentFolder();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder + "/scenes/Input.json", std::ios::trunc) << text;
    std::ofstream(folder + "/templates/Input.json", std::ios::trunc) << text;

    engine::LogCapture quiet;
    engine::Runtime rt({.dataDir = folder, .contentDir = folder});
    std::string error;
    if (!engine::Content::Install(error)) std::abort();
    engine::SceneManager::LoadScene("Input");
    rt.RunFrames(2);
    engine::Templates::Instantiate("Input");
    rt.RunFrames(1);
    return 0;
}
