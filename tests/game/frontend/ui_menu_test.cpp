/*
 * Presses the menu's two buttons and checks where each leads: Play loads LevelSelect directly,
 * while Weapons goes through the loading screen and hides the UI only when that reports back.
 * UIMenu is placed on a canvas under a real UIManager whose loader is a fake, so the direct path
 * changes the active scene and the other path only leaves a record. The menu acts on its buttons
 * only while its canvas is active.
 */
#include "game/frontend/ui_menu.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/pointer_event_data.h"
#include "game/core/scene_management.h"
#include "game/frontend/i_loading_screen.h"
#include "game/frontend/ui_button.h"
#include "game/frontend/ui_manager.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using game::UIButton;
using game::UIMenu;

// Counts the play marks; reset in SetUp because it outlives each fixture.
int g_marks = 0;

// Keeps the callback of the latest load without running it, so a test decides when the load counts
// as finished.
struct FakeLoader : engine::Behaviour, game::ILoadingScreen {
    std::vector<std::string> loads;
    std::function<void()> loaded;
    void LoadAsync(const std::string& sceneName) override { loads.push_back(sceneName); }
    void LoadAsync(const std::string& sceneName, std::function<void()> call) override {
        loads.push_back(sceneName);
        loaded = std::move(call);
    }
    void AddOnClose(std::function<void()>) override {}
};

class UIMenuTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    game::UIManager* ui = nullptr;
    FakeLoader* loader = nullptr;
    UIMenu* menu = nullptr;
    UIButton *play = nullptr, *weapons = nullptr;

    void SetUp() override {
        game_test::MakeRegistry();
        game_test::RegisterEmptyScenes();
        GameObject* root = GameObject::Create("UI");
        ui = root->AddComponent<game::UIManager>();
        loader = GameObject::Create("Loading", root->transform())->AddComponent<FakeLoader>();
        ui->loader = engine::Ref<engine::Behaviour>(loader);
        GameObject* canvas = GameObject::Create("MenuCanvas", root->transform());
        // The menu becomes active only after both buttons are assigned, since that is when it can
        // attach to them.
        canvas->SetActive(false);
        menu = canvas->AddComponent<UIMenu>();
        play = GameObject::Create("Play", canvas->transform())->AddComponent<UIButton>();
        weapons = GameObject::Create("Weapons", canvas->transform())->AddComponent<UIButton>();
        menu->playButton = engine::Ref<UIButton>(play);
        menu->weaponButton = engine::Ref<UIButton>(weapons);
        canvas->SetActive(true);
        game_test::LoadNow(rt, "Menu");
        g_marks = 0;
        UIMenu::SetPlayMark([] { ++g_marks; });
    }

    // The mark is static and would otherwise stay set for later tests.
    void TearDown() override { UIMenu::SetPlayMark(nullptr); }

    // Calls the pointer handlers directly with no hit test, so the click reaches a button even
    // when its canvas is hidden. The hidden menu test depends on this.
    static void Click(UIButton* b) {
        engine::PointerEventData e;
        b->OnPointerDown(e);
        b->OnPointerUp(e);
    }
};

TEST_F(UIMenuTest, PlayMarksThePressAndLoadsLevelSelectDirectly) {
    Click(play);
    rt.RunFrames(1);
    EXPECT_EQ(g_marks, 1);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ComesFromMenu", -1), 0);
    EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
    EXPECT_TRUE(loader->loads.empty());
}

TEST_F(UIMenuTest, WeaponsGoThroughTheLoadingScreenAndHideTheUIOnceLoaded) {
    Click(weapons);
    EXPECT_EQ(loader->loads, std::vector<std::string>{"WeaponUpgrade"});
    EXPECT_TRUE(ui->gameObject()->activeSelf());
    // Calling an empty std::function throws, so a missing callback ends the test here.
    ASSERT_TRUE(loader->loaded);
    loader->loaded();
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(ui->gameObject()->activeSelf());
}

TEST_F(UIMenuTest, AHiddenMenuLetsGoOfItsButtons) {
    // The button still receives the click, so only the menu having let go of it can keep the mark
    // at 0 and the scene at Menu.
    menu->gameObject()->SetActive(false);
    Click(play);
    rt.RunFrames(1);
    EXPECT_EQ(g_marks, 0);
    EXPECT_EQ(game::SceneManagement::Name(), "Menu");
}

}  // namespace
