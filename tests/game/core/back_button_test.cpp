/*
 * Presses the back button in different scenes and checks which popup closes, which scene loads or
 * whether the game quits. SetUp creates the Locator, registers empty scenes and gives two fake
 * classes the type names the game looks up. A test then loads a scene, presses and runs a frame so
 * that a requested load takes place. An open popup takes the press; the scene's own rule applies
 * once none is left.
 */
#include "game/core/back_button.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "game/core/scene_management.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using game::BackButton;
using game::IPopup;
using game::Locator;

// A popup that closes by deactivating its object, as most of the game's popups do.
struct TestPopup : engine::Behaviour, IPopup {
    int closed = 0;
    // Listing follows the enabled state, so a popup needs no other call to join or leave
    // BackButton's list.
    void OnEnable() override { BackButton::AddPopup(this); }
    void OnDisable() override { BackButton::RemovePopup(this); }
    void RemovePopup() override {
        ++closed;
        // Deactivating leads to OnDisable, which takes this popup off the list, so the next press
        // goes to the one below it.
        gameObject()->SetActive(false);
    }
};

struct FakeTutorialManager : engine::Behaviour {
    // Static, so the count can still be read after loading the menu has removed the instance. It
    // also outlives the Runtime, which is why SetUp resets it.
    static inline int skips = 0;
    void Awake() override { Locator::Add(this); }
    void SkipWithBackButton() { ++skips; }
    static void Reflect(engine::Reflection<FakeTutorialManager>& r) {
        // Publishes the method by name, so it can be called by code that doesn't know this type.
        r.Method("SkipWithBackButton", &FakeTutorialManager::SkipWithBackButton);
    }
};

struct FakeUpgradeScreen : engine::Behaviour {
    static inline int closes = 0;
    void Awake() override { Locator::Add(this); }
    void Close() { ++closes; }
    static void Reflect(engine::Reflection<FakeUpgradeScreen>& r) { r.Method("Close", &FakeUpgradeScreen::Close); }
};

class BackButtonTest : public ::testing::Test {
protected:
    engine::Runtime rt;

    void SetUp() override {
        // The Locator has to exist before a scene creates one of the fakes, because their Awake
        // adds them to it.
        game_test::MakeRegistry();
        game_test::RegisterEmptyScenes();
        game_test::NameAs<FakeTutorialManager>("TutorialManager");
        game_test::NameAs<FakeUpgradeScreen>("UIWeaponUpgradeScreen");
        FakeTutorialManager::skips = 0;
        FakeUpgradeScreen::closes = 0;
    }

    // Presses once and lets the frame carry out any load.
    void PressAndRun() {
        BackButton::Press();
        rt.RunFrames(1);
    }
};

TEST_F(BackButtonTest, WithNoPopupEachSceneFollowsItsRule) {
    // The rows share one Runtime, and each loads its own scene first. Where scene and after are
    // the same, the press must leave the player where they are. Tutorial and WeaponUpgrade are
    // empty here, so these rows show their rules with no manager or screen present.
    const struct {
        const char* scene;
        const char* after;
        bool quits;
    } cases[] = {
        {"Level3", "LevelSelect", false}, {"LevelSelect", "Menu", false}, {"Tutorial", "Menu", false},
        {"WeaponUpgrade", "Menu", false}, {"Credits", "Credits", false},  {"UIPointSystem", "UIPointSystem", false},
        {"Menu", "Menu", true},  // last: quitting ends the run
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        game_test::LoadNow(rt, c.scene);
        PressAndRun();
        EXPECT_EQ(game::SceneManagement::Name(), c.after);
        EXPECT_EQ(rt.quitRequested(), c.quits);
    }
}

TEST_F(BackButtonTest, PopupsCloseTopFirstThenTheSceneRuleApplies) {
    game_test::LoadNow(rt, "Level3");
    auto* pause = GameObject::Create("Pause")->AddComponent<TestPopup>();
    auto* rateUs = GameObject::Create("RateUs")->AddComponent<TestPopup>();
    // RateUs was enabled last, so it lies on top of Pause.
    EXPECT_EQ(BackButton::TopPopup(), rateUs);

    PressAndRun();
    EXPECT_EQ(rateUs->closed, 1);
    EXPECT_EQ(pause->closed, 0);
    EXPECT_EQ(BackButton::TopPopup(), pause);
    EXPECT_EQ(game::SceneManagement::Name(), "Level3");

    PressAndRun();
    EXPECT_EQ(pause->closed, 1);
    // Still 1: the second press went to Pause alone.
    EXPECT_EQ(rateUs->closed, 1);
    EXPECT_EQ(BackButton::TopPopup(), nullptr);

    PressAndRun();
    // With the list empty, the third press finally follows the rule for Level3.
    EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
}

TEST_F(BackButtonTest, APopupOpenInMenuIsClosedInsteadOfQuitting) {
    game_test::LoadNow(rt, "Menu");
    auto* loading = GameObject::Create("Loading")->AddComponent<TestPopup>();
    PressAndRun();
    EXPECT_EQ(loading->closed, 1);
    EXPECT_FALSE(rt.quitRequested());
}

TEST_F(BackButtonTest, RemovingAnAbsentPopupChangesNothing) {
    game_test::LoadNow(rt, "Level3");
    auto* open = GameObject::Create("Open")->AddComponent<TestPopup>();
    TestPopup* stray = GameObject::Create("Stray")->AddComponent<TestPopup>();
    // The first call takes stray off the list although its object stays active; the second finds
    // nothing to remove and must not take open instead.
    BackButton::RemovePopup(stray);
    BackButton::RemovePopup(stray);
    EXPECT_EQ(BackButton::PopupCount(), 1);
    EXPECT_EQ(BackButton::TopPopup(), open);
}

TEST_F(BackButtonTest, APopupFreedWhileStillListedIsNeverCalled) {
    game_test::LoadNow(rt, "Level3");
    GameObject* go = GameObject::Create("Twice");
    auto* popup = go->AddComponent<TestPopup>();
    BackButton::AddPopup(popup);  // listed twice; its disable removes only one
    // Once the object is gone, one of the two entries is left over and points to a freed popup.
    // The press must pass over it and reach the rule for Level3.
    engine::Object::Destroy(go);
    rt.RunFrames(1);
    PressAndRun();
    EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
}

TEST_F(BackButtonTest, TutorialSkipsThroughItsManagerThenLoadsTheMenu) {
    // Replaces the empty builder from SetUp, so it has to come before LoadNow.
    engine::SceneManager::RegisterScene("Tutorial",
                                        [] { GameObject::Create("TM")->AddComponent<FakeTutorialManager>(); });
    game_test::LoadNow(rt, "Tutorial");
    PressAndRun();
    EXPECT_EQ(FakeTutorialManager::skips, 1);
    EXPECT_EQ(game::SceneManagement::Name(), "Menu");
}

TEST_F(BackButtonTest, WeaponUpgradeClosesALiveScreenOnlyAndLoadsNothingItself) {
    engine::SceneManager::RegisterScene("WeaponUpgrade",
                                        [] { GameObject::Create("Shop")->AddComponent<FakeUpgradeScreen>(); });
    game_test::LoadNow(rt, "WeaponUpgrade");
    PressAndRun();
    EXPECT_EQ(FakeUpgradeScreen::closes, 1);
    // While a screen is present the press only calls Close. The fake's Close just counts, so the
    // scene must stay the same.
    EXPECT_EQ(game::SceneManagement::Name(), "WeaponUpgrade");

    // With the screen destroyed, the press must not call it again, so the count stays at 1 and the
    // scene's own rule loads Menu.
    engine::Object::Destroy(GameObject::Find("Shop"));
    rt.RunFrames(1);
    PressAndRun();
    EXPECT_EQ(FakeUpgradeScreen::closes, 1);
    EXPECT_EQ(game::SceneManagement::Name(), "Menu");
}

// Runs the back-key step every frame, as the start-up controller does.
struct BackKeyStep : engine::Behaviour {
    void Update() override { BackButton::Update(); }
};

TEST_F(BackButtonTest, TheStepPressesOnceEscapeIsReleasedWithNoUIManagerAround) {
    game_test::LoadNow(rt, "LevelSelect");
    // Created after LoadNow, so that it lives in the scene under test.
    GameObject::Create("Step")->AddComponent<BackKeyStep>();
    engine::ScriptedInput& in = engine::Input::Scripted();
    in.Press(engine::KeyCode::Escape);
    // Holding the key for several frames must do nothing; acting on a held key would press again
    // on each frame.
    rt.RunFrames(3);
    EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect");
    in.Release(engine::KeyCode::Escape);
    // Leaves time for the step to notice the release and for the load it asks for to be carried
    // out.
    rt.RunFrames(2);
    EXPECT_EQ(game::SceneManagement::Name(), "Menu");
}

}  // namespace
