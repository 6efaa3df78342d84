/*
 * Drives the loading popup through whole scene loads and checks the bar, the label, the tips, the
 * callbacks and the scene that ends up active. Loads start either through UIManager::LoadScene,
 * which hands them to the popup as its loader, or straight through LoadAsync. The popup hides
 * itself when a load is over, so the tests wait with RunUntil on Hidden() and only then read the
 * results. The fixture leaves every test in the Menu scene with the popup hidden.
 */
#include "game/frontend/ui_loading.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/back_button.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using game::SceneManagement;
using game::UIManager;

// A persistent UI root whose loader is a hidden loading popup with a 0..100 bar, a label and two tips.
class UILoadingTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    GameObject* popup = nullptr;
    game::UILoading* loading = nullptr;
    UIManager* ui = nullptr;

    void SetUp() override {
        game_test::MakeRegistry();
        game_test::RegisterEmptyScenes();
        GameObject* root = GameObject::Create("UI");
        // The root stays inactive until the bar, label, tips and loader are all assigned, so
        // UIManager first becomes active with its loader in place.
        root->SetActive(false);
        popup = GameObject::Create("Loading", root->transform());
        popup->SetActive(false);
        loading = popup->AddComponent<game::UILoading>();
        auto* bar = GameObject::Create("Bar", popup->transform())->AddComponent<engine::Slider>();
        // The bar counts in percent, so its value matches the label: 90.f goes with "loading 90%".
        bar->maxValue = 100.f;
        loading->loadingBar = bar;
        loading->loadingLabel = GameObject::Create("Label", popup->transform())->AddComponent<engine::Text>();
        for (const char* tip : {"Tip0", "Tip1"}) {
            GameObject* t = GameObject::Create(tip, popup->transform());
            t->SetActive(false);
            loading->element.emplace_back(t);
        }
        ui = root->AddComponent<UIManager>();
        ui->loader = loading;
        root->SetActive(true);
        game_test::LoadNow(rt, "Menu");
    }

    bool Hidden() const { return !popup->activeSelf(); }
    int TipsShown() const {
        int shown = 0;
        // Each tip's own flag adds 0 or 1, whether or not the popup above it is hidden.
        for (auto& tip : loading->element) shown += tip->activeSelf();
        return shown;
    }
};

TEST_F(UILoadingTest, HoldsNinetyPercentUntilActivationThenClosesAtAHundredAndCallsBackOnce) {
    int loaded = 0, closed = 0;
    UIManager::LoadScene("Level2", [&] { ++loaded; });
    // Added after the load has begun, and still expected to run once when the popup closes.
    loading->AddOnClose([&] { ++closed; });
    ASSERT_FALSE(Hidden());
    EXPECT_EQ(TipsShown(), 1);
    // With activation held back the scene cannot switch. Forty frames of a sixtieth of a second
    // are about 0.67 s, longer than the bar's half-second ease, so a bar at 90 is resting there
    // and not just passing through.
    loading->asyncOperation->allowSceneActivation = false;
    rt.RunFrames(40);
    EXPECT_EQ(loading->loadingLabel->text, "loading 90%");
    EXPECT_FLOAT_EQ(loading->loadingBar->value(), 90.f);
    EXPECT_EQ(SceneManagement::Name(), "Menu");
    EXPECT_FALSE(Hidden());

    loading->asyncOperation->allowSceneActivation = true;
    ASSERT_TRUE(rt.RunUntil([&] { return Hidden(); }, 2.f));
    EXPECT_EQ(SceneManagement::Name(), "Level2");
    EXPECT_EQ(loading->loadingLabel->text, "loading 100%");
    EXPECT_EQ(TipsShown(), 0);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(closed, 1);

    // A second load without any callback: both counters staying at 1 shows that the calls of the
    // first load were let go and not kept for the next one.
    UIManager::LoadScene("Level3");
    ASSERT_TRUE(rt.RunUntil([&] { return Hidden(); }, 2.f));
    EXPECT_EQ(SceneManagement::Name(), "Level3");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(UILoadingTest, TheBarEasesOverHalfASecondAndFinishesWhileTheGameIsPaused) {
    // A time scale of 0 stops scaled time, so the bar can only advance on unscaled time. After
    // 0.25 s it is partway through the ease, hence the strict bounds of 0 and 100.
    engine::Time::SetTimeScale(0.f);
    loading->LoadAsync("Level2");
    rt.RunSeconds(0.25f);
    EXPECT_FALSE(Hidden());
    EXPECT_GT(loading->loadingBar->value(), 0.f);
    EXPECT_LT(loading->loadingBar->value(), 100.f);
    ASSERT_TRUE(rt.RunUntil([&] { return Hidden(); }, 1.f));
    EXPECT_EQ(SceneManagement::Name(), "Level2");
}

TEST_F(UILoadingTest, BackDuringALoadGoesWhereTheSceneSaysAndDropsThePendingLoad) {
    // Each row pairs the scene the load starts from with the scene Back leads to. The pending load
    // is WeaponUpgrade in every row, so a load that was not dropped would end in the wrong scene
    // for the first three.
    const struct { const char* from; const char* to; } cases[] = {
        {"Level3", "LevelSelect"}, {"Tutorial", "Menu"}, {"LevelSelect", "Menu"}, {"Credits", "WeaponUpgrade"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        game_test::LoadNow(rt, c.from);
        int loaded = 0;
        loading->LoadAsync("WeaponUpgrade", [&] { ++loaded; });
        rt.RunFrames(1);
        ASSERT_EQ(game::BackButton::TopPopup(), static_cast<game::IPopup*>(loading));
        game::BackButton::Press();
        rt.RunSeconds(1.f);
        EXPECT_EQ(SceneManagement::Name(), c.to);
        EXPECT_TRUE(Hidden());
        // From Credits, Back leads to the very scene being loaded and the callback is still due,
        // so the count is 1 there and 0 in the other rows.
        EXPECT_EQ(loaded, std::string(c.to) == "WeaponUpgrade" ? 1 : 0);
        EXPECT_EQ(game::BackButton::PopupCount(), 0);
    }
}

TEST_F(UILoadingTest, ALoadStartedDuringAnotherReplacesIt) {
    loading->LoadAsync("Level2");
    rt.RunFrames(1);
    loading->LoadAsync("Level4");
    // Read with no frame in between: the second call itself puts the bar back to zero.
    EXPECT_FLOAT_EQ(loading->loadingBar->value(), 0.f);
    ASSERT_TRUE(rt.RunUntil([&] { return Hidden(); }, 2.f));
    // Ten more frames give the replaced Level2 load time to show up if it were still alive.
    rt.RunFrames(10);
    EXPECT_EQ(SceneManagement::Name(), "Level4");
}

// Two menu buttons tapped at once: the upgrade shop's call, which hides the whole UI for the shop's own
// screen, must not run in the tutorial that replaced the shop's load.
TEST_F(UILoadingTest, ALoadStartedDuringAnotherDropsTheCallOfTheLoadItReplaces) {
    int shop = 0, tutorial = 0;
    loading->LoadAsync("WeaponUpgrade", [&] { ++shop; });
    rt.RunFrames(1);
    loading->LoadAsync("Tutorial", [&] { ++tutorial; });
    ASSERT_TRUE(rt.RunUntil([&] { return Hidden(); }, 2.f));
    rt.RunFrames(10);
    EXPECT_EQ(SceneManagement::Name(), "Tutorial");
    EXPECT_EQ(shop, 0);
    EXPECT_EQ(tutorial, 1);
}

TEST_F(UILoadingTest, HandsItsBarAndLabelToTheUIManagerAndWorksWithoutTips) {
    // With no tips to choose from, the load must still start and finish.
    loading->element.clear();
    loading->LoadAsync("Level2");
    rt.RunFrames(1);
    // The fixture never sets these two UIManager fields, so after one frame of loading they can
    // only have come from the popup.
    EXPECT_EQ(ui->m_TipSlider.get(), loading->loadingBar.get());
    EXPECT_EQ(ui->m_LoadingText.get(), loading->loadingLabel.get());
    EXPECT_TRUE(rt.RunUntil([&] { return Hidden(); }, 2.f));
}

}  // namespace
