/*
 * Supplies the content tests with a probe component that logs its lifecycle calls and with a
 * private copy of the fixture content that they may change. A test edits the files first, then
 * Start builds a runtime on them and installs the content, and Load brings up a scene.
 */
#include "tests/engine/content/content_probe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace engine_test {

void ContentProbe::Reflect(engine::Reflection<ContentProbe>& r) {
    r.Field("label", &ContentProbe::label)
        .Field("speed", &ContentProbe::speed)
        .Field("mask", &ContentProbe::mask)
        .Field("target", &ContentProbe::target)
        .Field("peer", &ContentProbe::peer)
        .Field("point", &ContentProbe::point);
}

std::vector<std::string>& ContentProbe::Calls() {
    // Local to the function, so it is constructed on first use, whatever the order of static
    // initialisation.
    static std::vector<std::string> calls;
    return calls;
}

namespace {
// Hooks the log into the runtime's static resets, so entries from one run do not carry over into
// the next.
const bool kReset = engine::Runtime::RegisterStaticReset([] { ContentProbe::Calls().clear(); });
}

ENGINE_REGISTER_COMPONENT(ContentProbe);

// Found relative to this source file, so the source tree must be present when the tests run.
std::string FixtureContent() { return (std::filesystem::path(__FILE__).parent_path() / "fixture").string(); }

FixtureCopy::FixtureCopy() {
    std::filesystem::copy(FixtureContent(), content.path(), std::filesystem::copy_options::recursive);
}

void FixtureCopy::Write(const std::string& file, const std::string& text) const { std::ofstream(content / file) << text; }

void FixtureCopy::Remove(const std::string& file) const { std::filesystem::remove(content / file); }

void FixtureCopy::Start() {
    // Without this, make_unique would build the new runtime before the assignment destroyed the
    // old one.
    rt.reset();  // one runtime at a time
    rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.dataDir = data.path(), .contentDir = content.path()});
    std::string error;
    EXPECT_TRUE(engine::Content::Install(error)) << error;
}

bool FixtureCopy::Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    rt->RunFrames(2);
    // A scene that was refused leaves another name active, so the comparison yields false.
    return engine::SceneManager::GetActiveScene().name == scene;
}

}  // namespace engine_test
