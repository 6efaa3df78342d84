#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {

// A behaviour with one field of each reference kind that writes its lifecycle calls to a shared log.
class ContentProbe : public engine::Behaviour {
public:
    std::string label;
    float speed = 0.f;
    engine::LayerMask mask;
    engine::Ref<engine::GameObject> target;
    engine::Ref<ContentProbe> peer;
    engine::Ref<engine::Transform> point;

    static void Reflect(engine::Reflection<ContentProbe>& r);
    // "Awake a", "OnEnable a", "Start a", in call order; other entries may be added by the tests.
    static std::vector<std::string>& Calls();

    void Awake() override { Calls().push_back("Awake " + label); }
    void OnEnable() override { Calls().push_back("OnEnable " + label); }
    void Start() override { Calls().push_back("Start " + label); }
    void OnDisable() override { Calls().push_back("OnDisable " + label); }
    void OnDestroy() override { Calls().push_back("OnDestroy " + label); }
};

std::string FixtureContent();

// A copy of the fixture content in a folder of its own, for tests that write or remove content files. Start
// makes a fresh runtime on it (content installed) after the files are as the test wants them.
struct FixtureCopy {
    FixtureCopy();
    void Write(const std::string& file, const std::string& text) const;
    void Remove(const std::string& file) const;
    void Start();
    // Loads the scene and runs its first frames; true when it became the active scene.
    bool Load(const std::string& scene);

    TempFolder content, data;
    std::unique_ptr<engine::Runtime> rt;
};

}  // namespace engine_test
