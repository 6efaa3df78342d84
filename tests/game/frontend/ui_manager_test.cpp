/*
 * Checks how UIManager switches canvases when scenes change, and how it turns health, ammo,
 * stamina and sensitivity into slider values and PlayerPrefs. MakeRoot builds the UI root by hand,
 * with FakeHud and, where a test needs it, FakeLoader in place of the real HUD and loading popup.
 * The root has to exist before the scene load under test, because the manager reacts to that load.
 * MakeLaunch supplies the number of levels, which decides whether a scene such as Level3 counts as
 * a level.
 */
#include "game/frontend/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/i_game_play_hud.h"
#include "game/frontend/i_loading_screen.h"
#include "game/level/launch_controller.h"
#include "game/player/joystick.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::UIManager;

struct FakeHud : engine::Behaviour, game::IGamePlayHud {
    engine::Ref<game::Joystick> stick;
    engine::Ref<engine::Image> cross, icon;
    engine::Ref<engine::Text> label;
    game::Joystick* joystick() const override { return stick.get(); }
    engine::Image* crosshairs() const override { return cross.get(); }
    engine::Image* tapIcon() const override { return icon.get(); }
    engine::Text* tapLabel() const override { return label.get(); }
};

// Notes what is asked of it and loads nothing. A test changes the scene itself with LoadNow and
// runs the stored close calls when it wants the popup to count as closed.
struct FakeLoader : engine::Behaviour, game::ILoadingScreen {
    std::vector<std::string> loads;
    std::vector<std::function<void()>> onClose;
    void LoadAsync(const std::string& sceneName) override { loads.push_back(sceneName); }
    void LoadAsync(const std::string& sceneName, std::function<void()>) override { loads.push_back(sceneName); }
    void AddOnClose(std::function<void()> call) override { onClose.push_back(std::move(call)); }
};

class UIManagerTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    GameObject* root = nullptr;
    GameObject *menu = nullptr, *gamePlay = nullptr, *powerUp = nullptr, *offer = nullptr;
    engine::Slider *movement = nullptr, *camera = nullptr;
    FakeHud* hud = nullptr;
    UIManager* ui = nullptr;

    void SetUp() override {
        // Has to come before MakeRoot: a waking manager writes its sensitivity defaults, and a
        // FirstTime key left by an earlier test would stop it.
        PlayerPrefs::DeleteAll();
        game_test::MakeRegistry();
        game_test::RegisterEmptyScenes();
    }

    // Needs root to be set, so MakeRoot assigns root before it makes any child.
    GameObject* Child(const char* name) { return GameObject::Create(name, root->transform()); }

    // The UI root as the first scene holds it: canvases, sliders and the HUD are its children.
    UIManager* MakeRoot(const char* name = "UI") {
        root = GameObject::Create(name);
        // Inactive until every reference below is assigned, so the manager wakes with its
        // canvases, sliders and HUD in place.
        root->SetActive(false);
        menu = Child("Menu Canvas");
        gamePlay = Child("GamePlay Canvas");
        powerUp = Child("PowerUp Canvas");
        offer = GameObject::Create("Offer", powerUp->transform());
        // The offer lies under the PowerUp canvas but the tests read its own flag, which does not
        // change when that canvas is switched.
        offer->SetActive(false);
        movement = Child("Movement")->AddComponent<engine::Slider>();
        camera = Child("Camera")->AddComponent<engine::Slider>();
        // A stored step of 10 means a sensitivity of 1, so a range of 20 allows up to double and
        // puts the default in the middle of the slider.
        for (engine::Slider* s : {movement, camera}) s->maxValue = 20.f;
        hud = gamePlay->AddComponent<FakeHud>();
        hud->stick = engine::Ref<game::Joystick>(Child("Stick")->AddComponent<game::Joystick>());
        // The stick and the crosshairs start disabled, while the tap icon and its label are left
        // as created. A level has to flip all four, so none of the checks can pass on the starting
        // state.
        hud->stick->SetEnabled(false);
        hud->cross = engine::Ref<engine::Image>(Child("Cross")->AddComponent<engine::Image>());
        hud->cross->SetEnabled(false);
        hud->icon = engine::Ref<engine::Image>(Child("Tap")->AddComponent<engine::Image>());
        hud->label = engine::Ref<engine::Text>(Child("TapLabel")->AddComponent<engine::Text>());
        UIManager* m = root->AddComponent<UIManager>();
        m->m_MenuCanvas = engine::Ref<GameObject>(menu);
        m->m_GamePlayCanvas = engine::Ref<GameObject>(gamePlay);
        m->m_PowerUpCanvas = engine::Ref<GameObject>(powerUp);
        m->m_MovementSlider = engine::Ref<engine::Slider>(movement);
        m->m_CameraSlider = engine::Ref<engine::Slider>(camera);
        m->gameplay = engine::Ref<engine::Behaviour>(hud);
        root->SetActive(true);
        return m;
    }

    game::LaunchController* MakeLaunch(int levels) {
        auto* launch = GameObject::Create("Launch")->AddComponent<game::LaunchController>();
        SetLevels(launch, levels);
        return launch;
    }

    // Sets the level count by its serialized field name through reflection, and can be called
    // again on a live controller. LaunchController must already be in the type registry, since the
    // result of Find is dereferenced directly.
    static void SetLevels(game::LaunchController* launch, int levels) {
        // ReadFields wants a codec for object references. The only field passed here is a number,
        // so both directions can return null.
        struct NoRefs : engine::RefCodec {
            engine::Json Encode(const engine::Object*) const override { return nullptr; }
            engine::Object* Decode(const engine::Json&) const override { return nullptr; }
        };
        engine::ReadFields(*engine::TypeRegistry::Find("LaunchController"), launch, {{"_levels", levels}}, NoRefs());
    }

    void Canvases(bool menuOn, bool gamePlayOn, bool powerUpOn) {
        menu->SetActive(menuOn);
        gamePlay->SetActive(gamePlayOn);
        powerUp->SetActive(powerUpOn);
    }
};

TEST_F(UIManagerTest, PicksTheCanvasesForEachScene) {
    // Every row starts with only the PowerUp canvas on and the offer closed. Level3 of 6 is a
    // level and turns the GamePlay canvas on; Level3 of 2 lies past the last level and leaves the
    // start state untouched, as Credits does.
    const struct {
        const char* scene;
        int levels;
        bool menu, gamePlay, powerUp, offer;
    } cases[] = {
        {"Level3", 6, false, true, false, false},
        {"Level3", 2, false, false, true, false},  // not one of the game's levels: left as it was
        {"Menu", 6, true, false, false, false},
        {"LevelSelect", 6, false, false, false, true},  // no loading screen: the offer opens at once
        {"Credits", 6, false, false, true, false},
    };
    // One controller serves all rows and is written to again after each load, so the test relies
    // on it living on across scene changes.
    game::LaunchController* launch = MakeLaunch(6);
    ui = MakeRoot();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " of " + std::to_string(c.levels));
        SetLevels(launch, c.levels);
        // Reset for each row, otherwise a scene that changes nothing would show the result of the
        // row before.
        Canvases(false, false, true);
        offer->SetActive(false);
        game_test::LoadNow(rt, c.scene);
        EXPECT_EQ(menu->activeSelf(), c.menu);
        EXPECT_EQ(gamePlay->activeSelf(), c.gamePlay);
        EXPECT_EQ(powerUp->activeSelf(), c.powerUp);
        EXPECT_EQ(offer->activeSelf(), c.offer);
    }
}

TEST_F(UIManagerTest, ALevelSwitchesTheTapHintForTheCrosshairsAndWakesTheStick) {
    MakeLaunch(6);
    ui = MakeRoot();
    game_test::LoadNow(rt, "Level1");
    EXPECT_TRUE(hud->stick->enabled());
    EXPECT_FALSE(hud->icon->enabled());
    EXPECT_FALSE(hud->label->enabled());
    EXPECT_TRUE(hud->cross->enabled());
    // The enabled flag alone is not enough: the virtual axis has to exist for the stick's movement
    // to be read.
    EXPECT_NE(engine::Input::virtualInput().FindAxis("Horizontal"), nullptr);
}

TEST_F(UIManagerTest, LevelSelectWaitsForTheLoadingScreenToClose) {
    ui = MakeRoot();
    auto* loader = GameObject::Create("Loading", root->transform())->AddComponent<FakeLoader>();
    // Assigned after the root went active, so the manager has to look its loader up when a load
    // happens and not just once on waking.
    ui->loader = engine::Ref<engine::Behaviour>(loader);
    UIManager::LoadScene("LevelSelect");
    EXPECT_EQ(loader->loads, std::vector<std::string>{"LevelSelect"});
    // FakeLoader only noted the request, so the scene change is made here. On arrival the manager
    // should leave a close call with the loader and not open the offer yet.
    game_test::LoadNow(rt, "LevelSelect");
    // Fatal on a mismatch, because front() below is undefined on an empty vector.
    ASSERT_EQ(loader->onClose.size(), 1u);
    EXPECT_FALSE(offer->activeSelf());
    loader->onClose.front()();
    EXPECT_TRUE(offer->activeSelf());
}

TEST_F(UIManagerTest, WithoutALoadingScreenLoadsPlainlyAndDropsTheCallback) {
    ui = MakeRoot();
    bool called = false;
    // No loader is set in this fixture, so the manager loads the scene directly and the callback
    // is not kept for later.
    UIManager::LoadScene("WeaponUpgrade", [&] { called = true; });
    rt.RunFrames(6);
    EXPECT_EQ(game::SceneManagement::Name(), "WeaponUpgrade");
    EXPECT_FALSE(called);
}

TEST_F(UIManagerTest, ASecondManagerDiesInTheSameFrameAndTheFirstKeepsWorking) {
    ui = MakeRoot();
    // A Ref can still be asked whether its object was destroyed, where a plain pointer would
    // dangle.
    engine::Ref<GameObject> copy;
    // Replaces the empty LevelSelect scene with one that brings its own manager, as happens when a
    // scene holding the UI is entered while the first root lives on.
    engine::SceneManager::RegisterScene("LevelSelect", [&] {
        GameObject* go = GameObject::Create("UI Copy");
        copy = engine::Ref<GameObject>(go);
        go->AddComponent<UIManager>();
    });
    game_test::LoadNow(rt, "LevelSelect");
    EXPECT_TRUE(copy.destroyed());
    EXPECT_EQ(UIManager::instance(), ui);
    // Checked besides instance(), since a dying copy could leave the singleton alone and still
    // take over or clear the locator's entry.
    EXPECT_EQ(game::Locator::Get<UIManager>(), ui);
    // A further scene change shows that the surviving manager still reacts to loads.
    game_test::LoadNow(rt, "Menu");
    EXPECT_TRUE(menu->activeSelf());
}

TEST_F(UIManagerTest, FirstRunWritesSensitivityDefaultsAndSlidersStoreWholeSteps) {
    ui = MakeRoot();
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTime"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Movement"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("Camera"), 10);
    EXPECT_FLOAT_EQ(movement->value(), 10.f);
    EXPECT_FLOAT_EQ(ui->GetMovementSensitivity(), 1.f);
    EXPECT_FLOAT_EQ(ui->GetCameraSensitivity(), 1.f);

    // MovementChange takes no argument and reads the slider itself, so the listener ignores the
    // value it is given.
    movement->onValueChanged.AddListener([this](float) { ui->MovementChange(); });
    // The fraction is cut off and not rounded: 7.9 is stored as 7, where rounding would give 8.
    movement->SetValue(7.9f);
    EXPECT_EQ(PlayerPrefs::GetInt("Movement"), 7);
}

TEST_F(UIManagerTest, LaterRunsKeepTheStoredSensitivity) {
    // FirstTime at 1 marks the defaults as already written, so the stored 4 must survive the
    // manager waking. Divided by 10 it gives the sensitivity of 0.4.
    PlayerPrefs::SetInt("FirstTime", 1);
    PlayerPrefs::SetInt("Camera", 4);
    ui = MakeRoot();
    EXPECT_EQ(PlayerPrefs::GetInt("Camera"), 4);
    ui->InitSensitivity();
    EXPECT_FLOAT_EQ(ui->GetCameraSensitivity(), 0.4f);
}

TEST_F(UIManagerTest, BarsShowTheirShare) {
    ui = MakeRoot();
    auto* health = Child("Health")->AddComponent<engine::Slider>();
    ui->m_HealthBar = engine::Ref<engine::Slider>(health);
    // 150 of 100 would be a share of 1.5, but the bar stops at full. 25 of 100 gives 0.25.
    ui->SetHealth(150.f, 100.f);
    EXPECT_FLOAT_EQ(health->value(), 1.f);
    ui->SetHealth(25.f, 100.f);
    EXPECT_FLOAT_EQ(health->value(), 0.25f);
}

TEST_F(UIManagerTest, AZeroMaximumShowsAnEmptyBar) {
    ui = MakeRoot();
    engine::Slider* bars[3];
    const char* names[] = {"Health", "Ammo", "Stamina"};
    for (int i = 0; i < 3; ++i) bars[i] = Child(names[i])->AddComponent<engine::Slider>();
    ui->m_HealthBar = engine::Ref<engine::Slider>(bars[0]);
    ui->m_AmmoBar = engine::Ref<engine::Slider>(bars[1]);
    ui->m_StaminaBar = engine::Ref<engine::Slider>(bars[2]);
    // Plain division would give NaN for 0 / 0 and infinity for 5 / 0. Both have to end as exactly
    // 0, and NaN is the harder one because comparisons with it are false, so a simple clamp can
    // let it through.
    for (float current : {0.f, 5.f}) {
        SCOPED_TRACE(current);
        ui->SetHealth(current, 0.f);
        ui->SetAmmo(current, 0.f);  // melee weapons, every physics step
        ui->SetStamina(current, 0.f);
        for (engine::Slider* bar : bars) EXPECT_EQ(bar->value(), 0.f);
    }
}

}  // namespace

namespace {

TEST_F(UIManagerTest, ReleasingEscapeIsTheBackKey) {
    MakeLaunch(6);
    ui = MakeRoot();
    game_test::LoadNow(rt, "LevelSelect");
    // The tap spreads press and release over separate frames. The first frame sees only the press
    // and must not leave LevelSelect; the next two cover the release and the load of Menu.
    engine::Input::Scripted().Tap(engine::KeyCode::Escape);
    rt.RunFrames(1);
    EXPECT_EQ(game::SceneManagement::Name(), "LevelSelect") << "the press alone does nothing";
    rt.RunFrames(2);
    EXPECT_EQ(game::SceneManagement::Name(), "Menu");
}

}  // namespace
