/*
 * Reads back, through RootFields, the values that a template sets on a component of its root
 * object, and expects an empty result when there is no such component.
 */
#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "tests/engine/content/content_probe.h"

namespace engine_test {
namespace {

TEST(TemplateRootFields, GivesWhatContentSetsOnTheRootsComponentOverridesIncluded) {
    FixtureCopy copy;
    // Built on Turret and overriding speed alone, so it must report speed 3 next to the label it
    // takes from Turret.
    copy.Write("templates/HeavyTurret.json",
               R"({"template": "Turret", "overrides": [{"component": "ContentProbe", "fields": {"speed": 3}}]})");
    copy.Start();

    std::optional<engine::Json> turret = engine::Template::Load("Turret").RootFields("ContentProbe");
    ASSERT_TRUE(turret);
    EXPECT_EQ(turret->at("label"), "turret");
    EXPECT_EQ(turret->at("speed"), 1);
    std::optional<engine::Json> heavy = engine::Template::Load("HeavyTurret").RootFields("ContentProbe");
    ASSERT_TRUE(heavy);
    EXPECT_EQ(heavy->at("speed"), 3);
    EXPECT_EQ(heavy->at("label"), "turret");

    EXPECT_FALSE(engine::Template::Load("Turret").RootFields("Launcher"));  // on no component of the root
    // A default-made Template names no template and gives an empty result.
    EXPECT_FALSE(engine::Template().RootFields("ContentProbe"));
}

}  // namespace
}  // namespace engine_test
