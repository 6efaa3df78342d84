/*
 * Creates template copies through Templates::Instantiate and checks their placement, callback
 * order, internal references and the handling of templates that cannot be built. The fixture
 * starts a runtime on the shared fixture content and installs the content system before a test
 * body runs. The probes' shared call list then shows which callbacks ran and when.
 */
#include "engine/content/templates.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/quaternion_math.h"
#include "tests/engine/content/content_probe.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Templates;

struct TemplatesTest : ::testing::Test {
    TemplatesTest() {
        std::string error;
        EXPECT_TRUE(engine::Content::Install(error)) << error;
    }
    TempFolder data;
    engine::Runtime rt{{.dataDir = data.path(), .contentDir = FixtureContent()}};
};

TEST_F(TemplatesTest, CopyIsAwakeEnabledPlacedAndReferencesStayInside) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({0, 10, 0});
    GameObject* first = Templates::Instantiate("Turret", {1, 2, 3}, engine::QuaternionMath::Euler(0, 90, 0),
                                               parent->transform());
    GameObject* second = Templates::Instantiate("Turret");

    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name, "Turret(Clone)");
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    // The position is taken in world space: with the parent at y 10, a local reading of y 2 would
    // give 12.
    EXPECT_NEAR(first->transform()->position().y, 2.f, 1e-5f);
    EXPECT_NEAR(first->transform()->eulerAngles().y, 90.f, 1e-3f);
    // Both copies are awake and enabled by the time Instantiate returns, before a frame has run;
    // Start waits for RunFrames below.
    std::vector<std::string> expected = {"Awake turret", "Awake head", "OnEnable turret", "OnEnable head",
                                         "Awake turret", "Awake head", "OnEnable turret", "OnEnable head"};
    EXPECT_EQ(ContentProbe::Calls(), expected);
    for (GameObject* copy : {first, second}) {
        auto* probe = copy->GetComponent<ContentProbe>();
        EXPECT_EQ(probe->point.get(), copy->transform()->Find("Head"));
    }
    rt.RunFrames(1);
    EXPECT_EQ(ContentProbe::Calls().back(), "Start head");
}

TEST_F(TemplatesTest, BrokenTemplateGivesNullAndLeavesNothing) {
    for (const char* name : {"BadField", "Loop", "Missing", "../scenes/Base"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        EXPECT_EQ(Templates::Instantiate(name), nullptr);
        // One error for each refused name, so the four names add up to the errorCount of 4 at the
        // end.
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        EXPECT_TRUE(log.Contains(std::string("Template '") + name + "' refused"));
    }
    EXPECT_TRUE(rt.AllGameObjects().empty());
    EXPECT_TRUE(ContentProbe::Calls().empty());
    EXPECT_EQ(engine::Content::errorCount(), 4);
}

}  // namespace
}  // namespace engine_test
