#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "engine/render/scene_lighting.h"
#include "tests/engine/content/content_probe.h"

namespace engine_test {
namespace {

using engine::RenderSettings;

// A level's fog and sky hold while it is loaded and leave with it; the next level's own replace them.
TEST(SceneLighting, ALevelsFogAndSkyHoldUntilItIsUnloaded) {
    FixtureCopy copy;
    copy.Write("scenes/Foggy.json", R"({"objects": [{"name": "Lighting", "components": [{"type": "SceneLighting",
        "fields": {"settings": {"fog": true, "fogMode": 1, "fogColor": "#8090A0", "fogEndDistance": 60,
                                "skyColor": "#3060C0"}}}]}]})");
    copy.Write("scenes/Dusk.json", R"({"objects": [{"name": "Lighting", "components": [{"type": "SceneLighting",
        "fields": {"settings": {"fog": true, "fogEndDistance": 30}}}]}]})");
    copy.Start();

    ASSERT_TRUE(copy.Load("Foggy"));
    const RenderSettings& now = RenderSettings::Current();
    EXPECT_TRUE(now.fog);
    EXPECT_EQ(now.fogMode, engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(now.fogEndDistance, 60.f);
    EXPECT_NEAR(now.skyColor.b, 0xC0 / 255.f, 1e-4f);

    ASSERT_TRUE(copy.Load("Dusk"));
    EXPECT_TRUE(RenderSettings::Current().fog);
    EXPECT_FLOAT_EQ(RenderSettings::Current().fogEndDistance, 30.f);  // Foggy's going left Dusk's alone

    ASSERT_TRUE(copy.Load("Base"));
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_EQ(RenderSettings::Current().skyColor, RenderSettings{}.skyColor);
}

}  // namespace
}  // namespace engine_test
