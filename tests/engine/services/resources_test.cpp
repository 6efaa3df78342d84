/*
 * Loads text and settings by name from the fixture content folder and checks that a repeated load
 * gives the same object, that a bad name gives null with an error, and that a field error names
 * its file.
 */
#include "engine/services/resources.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/engine/content/content_probe.h"

namespace engine_test {
namespace {

using engine::Resources;

struct ResourcesTest : ::testing::Test {
    engine::Runtime rt{{.dataDir = "", .contentDir = FixtureContent()}};
};

TEST_F(ResourcesTest, TextAndSettingsLoadOnceByName) {
    auto credits = Resources::LoadText("Credits");
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->text, "Thanks for playing.\n");
    EXPECT_EQ(Resources::LoadText("Credits.txt")->text, credits->text);
    EXPECT_EQ(Resources::LoadText("Credits"), credits);

    auto settings = Resources::LoadSettings("Difficulty");
    ASSERT_TRUE(settings);
    EXPECT_EQ(Resources::LoadSettings("Difficulty"), settings);
    ContentProbe probe;
    settings->ReadInto(probe);
    EXPECT_EQ(probe.label, "hard");
    EXPECT_FLOAT_EQ(probe.speed, 1.5f);
}

TEST_F(ResourcesTest, MissingOrUnsafeNamesGiveNullWithAnError) {
    for (const char* name : {"Nothing", "../project", "/etc/passwd", "a//b", ""}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        EXPECT_EQ(Resources::LoadText(name), nullptr);
        EXPECT_EQ(Resources::LoadSettings(name), nullptr);
        // One error from each of the two loads; the capture is made anew for each name, so counts
        // don't add up across the loop.
        EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    }
    EXPECT_TRUE(Resources::IsSafeName("ui/Credits"));
}

TEST_F(ResourcesTest, SettingsFieldErrorsNameTheFile) {
    // Built by hand with no file read; the path is here to show up in the message, ahead of the
    // field's name.
    engine::SettingsAsset bad{"Bad", "resources/Bad.json", {{"speed", "fast"}}};
    ContentProbe probe;
    try {
        bad.ReadInto(probe);
        FAIL() << "no error";
    } catch (const engine::FieldError& e) {
        EXPECT_STREQ(e.what(), "resources/Bad.json: speed: expected a number");
    }
}

}  // namespace
}  // namespace engine_test
