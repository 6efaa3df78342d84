#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_loading.h"
#include "game/frontend/ui_manager.h"
#include "game/level/time_manager.h"

namespace {

using game::UIManager;

// The shipped UI root carries the loading popup as its loader and the level goals.
TEST(UILoadingContentTest, TheUIRootLoadsThroughItsPopup) {
    engine::Runtime rt;
    engine::LogCapture log;
    std::string error;
    ASSERT_TRUE(engine::Content::Install(error)) << error;
    engine::SceneManager::LoadScene(0);  // the splash holds the UI root
    rt.RunFrames(2);
    engine::SceneManager::LoadScene("Menu");
    rt.RunFrames(2);
    UIManager* ui = UIManager::instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->Loader(), nullptr);
    engine::GameObject* popup = ui->transform()->Find("LoadingCanvas")->gameObject();
    EXPECT_FALSE(popup->activeSelf());

    int loaded = 0;
    UIManager::LoadScene("Tutorial", [&] { ++loaded; });
    EXPECT_TRUE(popup->activeSelf());
    rt.RunFrames(1);
    EXPECT_EQ(game::Locator::GetByTypeName("UILoading"), ui->loader.get());
    EXPECT_NE(ui->m_TipSlider.get(), nullptr);
    ASSERT_TRUE(rt.RunUntil([&] { return !popup->activeSelf(); }, 2.f));
    EXPECT_EQ(game::SceneManagement::Name(), "Tutorial");
    EXPECT_EQ(ui->m_LoadingText->text, "loading 100%");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(engine::Content::errorCount(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    // The goals of the six levels ride along on the same root.
    const game::TimeManager* times = game::TimeManager::Instance();
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(game::TimeManager::FormatTimeRequire(3), "4:05");
    EXPECT_EQ(times->Enemies(5), 14);
}

}  // namespace
