/*
 * These tests build a small canvas by hand, attach the HUD components to it and check either what
 * is shown or what a fake service was asked. Input goes in through direct button presses, scene
 * loads, saved preferences and plain method calls, and the results are read back from object
 * active states, text references and slider values. The fixture owns the runtime, and its SetUp
 * makes the registry before a test adds its first component. References are filled in after a
 * component has been added, so several tests switch objects off and on, or run a frame, before
 * they look.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/pointer_event_data.h"
#include "game/frontend/ui_button.h"
#include "game/level/fps_ui.h"
#include "game/level/toggle_controls.h"
#include "game/level/touch_controls.h"
#include "game/level/ui_game_play.h"
#include "game/level/ui_information_manager.h"
#include "tests/game/frontend/front_end_fakes.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Sends a whole click, press first and then release, through one event object. It calls the button
// directly, so the click arrives even when the button's canvas is hidden.
void Click(game::UIButton* button) {
    engine::PointerEventData e;
    button->OnPointerDown(e);
    button->OnPointerUp(e);
}

class HudTest : public ::testing::Test {
protected:
    engine::Runtime rt;

    void SetUp() override { game_test::MakeRegistry(); }
};

TEST_F(HudTest, TheSwitchButtonsAskTheWeaponSetOncePerClickHoweverOftenTheCanvasShows) {
    auto* weapons = game_test::MakeService<game_test::FakeWeaponSet>("PlayerWeapons");
    GameObject* canvas = GameObject::Create("GamePlayCanvas");
    auto* hud = canvas->AddComponent<game::UIGamePlay>();
    auto* next = GameObject::Create("Next", canvas->transform())->AddComponent<game::UIButton>();
    auto* previous = GameObject::Create("Previous", canvas->transform())->AddComponent<game::UIButton>();
    hud->nextButton = engine::Ref<game::UIButton>(next);
    hud->prevButton = engine::Ref<game::UIButton>(previous);
    // Each showing gives the HUD a chance to hook up its buttons again. If hooks piled up, a
    // single click on Next would raise the count by more than one.
    for (int i = 0; i < 3; ++i) {
        canvas->SetActive(false);
        canvas->SetActive(true);
    }
    hud->SetEnabled(false);
    hud->SetEnabled(true);
    Click(next);
    Click(previous);
    Click(previous);
    EXPECT_EQ(weapons->next, 1);
    EXPECT_EQ(weapons->previous, 2);

    // A hidden canvas must leave the weapon set alone: the click still reaches the button, yet the
    // count stays at 1.
    canvas->SetActive(false);
    Click(next);
    EXPECT_EQ(weapons->next, 1);
}

TEST_F(HudTest, PopupsSwitchTogetherAndAMissingWeaponSetOrButtonIsHarmless) {
    GameObject* canvas = GameObject::Create("GamePlayCanvas");
    auto* hud = canvas->AddComponent<game::UIGamePlay>();
    GameObject* a = GameObject::Create("A", canvas->transform());
    GameObject* b = GameObject::Create("B", canvas->transform());
    // The middle entry is an empty reference, so the switch has to skip it and still reach B
    // behind it.
    hud->popup = {engine::Ref<GameObject>(a), engine::Ref<GameObject>(), engine::Ref<GameObject>(b)};
    hud->ActiveAllPopups(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    hud->ActiveAllPopups(true);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());
    // No weapon set was made in this test, and neither button reference is filled. The call and
    // the hide and show after it pass simply by not failing.
    hud->SwitchNextWeapon();
    canvas->SetActive(false);
    canvas->SetActive(true);
}

// The texts the player and the weapons write are the information manager's, the first copy's.
TEST_F(HudTest, TheHudTextsAreTheFirstInformationManagersAndASecondNeverReplacesIt) {
    GameObject* canvas = GameObject::Create("GamePlayCanvas");
    auto* hud = canvas->AddComponent<game::UIGamePlay>();
    // With no information manager yet, the accessor answers null. The HUD exists before the
    // manager does, so it cannot settle this answer once at creation.
    EXPECT_EQ(hud->healthText(), nullptr);
    auto* first = GameObject::Create("Info")->AddComponent<game::UIInformationManager>();
    auto* health = GameObject::Create("Health")->AddComponent<engine::Text>();
    auto* timer = GameObject::Create("Timer")->AddComponent<engine::Text>();
    auto* ammo = GameObject::Create("Ammo")->AddComponent<engine::Text>();
    first->m_HealthText = engine::Ref<engine::Text>(health);
    first->m_TimerText = engine::Ref<engine::Text>(timer);
    first->m_AmmoText = engine::Ref<engine::Text>(ammo);
    // The second copy arrives after the first has its texts. If it took over the instance, the
    // three accessors below would no longer return the objects created here.
    GameObject::Create("Info 2")->AddComponent<game::UIInformationManager>();
    EXPECT_EQ(game::UIInformationManager::Instance(), first);
    EXPECT_EQ(hud->healthText(), health);
    EXPECT_EQ(hud->timerText(), timer);
    EXPECT_EQ(hud->ammoText(), ammo);
}

TEST_F(HudTest, EverySceneLoadHidesTheSkipTutorialButton) {
    game_test::RegisterEmptyScenes();
    GameObject* root = GameObject::Create("UI");
    // The root must outlive the loads, or the manager and the button would be gone before the
    // checks.
    engine::Object::DontDestroyOnLoad(root);
    auto* info = GameObject::Create("Info", root->transform())->AddComponent<game::UIInformationManager>();
    GameObject* skip = GameObject::Create("Skip", root->transform());
    info->SkipTutorialButton = engine::Ref<GameObject>(skip);
    game_test::LoadNow(rt, "Tutorial");
    EXPECT_FALSE(skip->activeSelf());
    // Shown again by hand, so the second load proves that the hiding happens on later loads too.
    skip->SetActive(true);
    game_test::LoadNow(rt, "Menu");
    EXPECT_FALSE(skip->activeSelf());
}

TEST_F(HudTest, TheSavedTouchSettingSwitchesTheTouchRig) {
    const struct {
        const char* name;
        bool save;
        int touch;
        bool shown;
    } cases[] = {{"no setting", false, 0, false}, {"off", true, 0, false}, {"on", true, 1, true},
                 {"any other value is on", true, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before saved; "no setting" needs a key that is truly absent, not
        // one that holds 0.
        PlayerPrefs::DeleteAll();
        if (c.save) PlayerPrefs::SetInt("touch", c.touch);
        GameObject* canvas = GameObject::Create("GamePlayCanvas");
        GameObject* buttons = GameObject::Create("Buttons", canvas->transform());
        GameObject* rig = GameObject::Create(game::toggleControls::kRig, canvas->transform());
        auto* controls = rig->AddComponent<game::TouchControls>();
        controls->controls = {engine::Ref<GameObject>(buttons)};
        auto* toggle = canvas->AddComponent<game::toggleControls>();
        rt.RunFrames(1);
        EXPECT_EQ(toggle->myController.get(), controls);
        EXPECT_EQ(buttons->activeSelf(), c.shown);
        // Hiding and showing the canvas again keeps the choice.
        canvas->SetActive(false);
        canvas->SetActive(true);
        EXPECT_EQ(buttons->activeSelf(), c.shown);
        // Removed at once, because the next case creates a rig with the same name and must find
        // its own.
        engine::Object::DestroyImmediate(canvas);
    }
}

TEST_F(HudTest, WithoutTheRigTheSettingChangesNothing) {
    // With a rig, 0 would hide the buttons, as the "off" case above shows. Without one the
    // reference stays empty and they stay visible.
    PlayerPrefs::SetInt("touch", 0);
    GameObject* canvas = GameObject::Create("GamePlayCanvas");
    GameObject* buttons = GameObject::Create("Buttons", canvas->transform());
    auto* toggle = canvas->AddComponent<game::toggleControls>();
    rt.RunFrames(1);
    EXPECT_FALSE(toggle->cfController);
    EXPECT_TRUE(buttons->activeSelf());
}

TEST_F(HudTest, TheStaminaSliderShowsTheShareAndNothingForNoMaximum) {
    auto* ui = GameObject::Create("FPSUI")->AddComponent<game::FPSUI>();
    auto* slider = GameObject::Create("Stamina")->AddComponent<engine::Slider>();
    ui->StaminaBar = engine::Ref<engine::Slider>(slider);
    EXPECT_EQ(game::FPSUI::instance(), ui);
    ui->SetStamina(25.f, 100.f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // 25 of 100 gives 0.25 above; a maximum of 0 must give 0 and not the result of a division by
    // zero.
    ui->SetStamina(25.f, 0.f);
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
}

}  // namespace
