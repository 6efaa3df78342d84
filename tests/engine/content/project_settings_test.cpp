/*
 * Reads project.json files into ProjectSettings and checks the outcome through the settings and
 * LayerMask. One test reads the fixture's project and looks up layers, collisions, gravity and
 * tags. The other feeds in faulty files and expects an error with the path of the bad value, while
 * the settings keep their defaults.
 */
#include "engine/content/project_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/layer_mask.h"
#include "engine/core/runtime.h"
#include "tests/engine/content/content_probe.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {
namespace {

using engine::LayerMask;
using engine::ProjectSettings;

TEST(ProjectSettings, ReadsLayersCollisionsAndGravity) {
    engine::Runtime rt;
    std::string error;
    ProjectSettings& settings = ProjectSettings::Current();
    ASSERT_TRUE(settings.Read(FixtureContent() + "/project.json", error)) << error;

    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
    // An unknown name gives -1, and an index without a name gives an empty string; neither is an
    // error.
    EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
    EXPECT_EQ(LayerMask::LayerToName(10), "PlayerBullet");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Player is layer 8 and Enemy layer 9, so the mask is 256 + 512 = 768. The unknown name adds
    // no bit.
    EXPECT_EQ(LayerMask::GetMask({"Player", "Enemy", "Nope"}), (1 << 8) | (1 << 9));
    EXPECT_FALSE(settings.LayersCollide(10, 8));
    EXPECT_FALSE(settings.LayersCollide(9, 9));
    EXPECT_TRUE(settings.LayersCollide(8, 9));
    EXPECT_TRUE(settings.LayersCollide(0, 0));
    EXPECT_EQ(settings.gravity, engine::Vector3(0, -20, 0));
    EXPECT_TRUE(settings.HasTag("Enemy"));
}

TEST(ProjectSettings, BadProjectIsRefusedWithPathAndKeepsDefaults) {
    // A path leads to the exact element: /ignoredCollisions/0/1 is the second name of the first
    // pair. A missing key has no place in the file, so it is reported without a path. The value
    // -1e300 is a valid double but too large for a float, whose limit is about 3.4e38.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"tags": []})", "project.json: missing 'buildList'"},
        {R"({"buildList": []})", "project.json: /buildList: buildList needs at least one scene"},
        {R"({"buildList": ["A", "A"]})", "project.json: /buildList/1: 'A' is listed twice"},
        {R"({"buildList": ["A"], "layers": {"Big": 40}})", "project.json: /layers/Big: expected a layer index"},
        {R"({"buildList": ["A"], "layers": {"X": 3, "Y": 3}})", "project.json: /layers/Y: layer 3 is already named 'X'"},
        {R"({"buildList": ["A"], "ignoredCollisions": [["Default", "Ghost"]]})",
         "project.json: /ignoredCollisions/0/1: expected the name of a layer"},
        {R"({"buildList": ["A"], "gravity": [0, "down", 0]})", "project.json: /gravity: expected a vector"},
        {R"({"buildList": ["A"], "fixedDeltaTime": 0})", "project.json: /fixedDeltaTime: fixedDeltaTime must be above 0 seconds"},
        {R"({"buildList": ["A"], "fixedDeltaTime": -0.02})", "project.json: /fixedDeltaTime: fixedDeltaTime must be above 0"},
        {R"({"buildList": ["A"], "gravity": [0, -1e300, 0]})", "project.json: /gravity: number -1e+300 is out of range"},
        {R"({"buildList": ["A"], "physics": {}})", "project.json: /physics: unknown setting"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.json);
        TempFolder folder;
        std::ofstream(folder / "project.json") << k.json;
        // Built anew for each case, so the defaults checked below cannot come from an earlier
        // file.
        engine::Runtime rt;
        std::string error;
        EXPECT_FALSE(ProjectSettings::Current().Read(folder / "project.json", error));
        EXPECT_NE(error.find(k.error), std::string::npos) << error;
        EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
        // Most cases hold a valid buildList ahead of the bad value, so an empty list shows that
        // nothing from a refused file is applied.
        EXPECT_TRUE(ProjectSettings::Current().buildList.empty());
    }
}

}  // namespace
}  // namespace engine_test
