/*
 * Loads scene 0 with the installed content and runs two frames before each test, so the checks see
 * a started splash. The tests then look at the registry, at the menu's canvases, and at whether
 * the boot objects outlive a walk through the whole build list.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/services/player_prefs.h"
#include "game/core/locator.h"
#include "game/frontend/ui_manager.h"
#include "game/level/launch_controller.h"

using namespace engine;

namespace {
struct Boot : ::testing::Test {
    Runtime rt;
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Content::Install(error)) << error;
        SceneManager::LoadScene(0);
        rt.RunFrames(2);  // loaded at the end of the first frame, started in the second
    }
};
}  // namespace

TEST_F(Boot, StartsInTheSplashWithTheRegistryAndTheStartUpController) {
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Splash");
    EXPECT_TRUE(game::Locator::Exists());
    EXPECT_NE(game::Locator::Get<game::LaunchController>(), nullptr);
    EXPECT_TRUE(PlayerPrefs::HasKey("OvantPro"));
    EXPECT_TRUE(PlayerPrefs::HasKey("MobileDevice"));
}

TEST_F(Boot, TheMenuShowsTheMenuCanvas) {
    SceneManager::LoadScene("Menu");
    rt.RunFrames(2);
    auto* ui = game::Locator::Get<game::UIManager>();
    ASSERT_NE(ui, nullptr);
    // Fatal, because the canvas is dereferenced on the next line.
    ASSERT_TRUE(ui->m_MenuCanvas);
    EXPECT_TRUE(ui->m_MenuCanvas->activeSelf());
    EXPECT_FALSE(ui->m_GamePlayCanvas->activeSelf());
}

TEST_F(Boot, EverySceneOfTheBuildListLoadsAndTheBootObjectSurvives) {
    // Both pointers are taken in the splash and compared by identity after each load. The list
    // contains the splash too, so loading it a second time must not put new instances in the place
    // of the first ones.
    auto* controller = game::Locator::Get<game::LaunchController>();
    auto* ui = game::Locator::Get<game::UIManager>();
    ASSERT_NE(ui, nullptr);
    for (const std::string& name : SceneManager::buildList()) {
        SceneManager::LoadScene(name);
        rt.RunFrames(2);
        EXPECT_EQ(SceneManager::GetActiveScene().name, name);
        EXPECT_EQ(game::Locator::Get<game::LaunchController>(), controller) << name;
        EXPECT_EQ(game::Locator::Get<game::UIManager>(), ui) << name;
    }
    EXPECT_EQ(Content::errorCount(), 0);
}
