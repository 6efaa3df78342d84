/*
 * Sets a scripted stick, keys or on-screen buttons, runs a frame, and checks what the input hub
 * publishes in its fields. A base fixture makes the hub in keyboard or touch mode; a derived one
 * first builds the UI with its jump and zoom buttons. The hub refreshes its fields as frames run,
 * so a change of input needs a frame before it shows.
 */
#include "game/player/input_control.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/pointer_event_data.h"
#include "game/frontend/ui_button.h"
#include "game/frontend/ui_manager.h"
#include "game/player/input_control_keyboard.h"
#include "game/player/ui_input_manager.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using game::InputControl;
using game::UIButton;

class InputControlTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::ScriptedInput& in = Input::Scripted();
    InputControl* input = nullptr;

    void SetUp() override { game_test::MakeRegistry(); }

    InputControl* MakePlayer(bool keyboard) {
        GameObject* player = GameObject::Create("Player");
        // Kept inactive until the mode is set, so the hub wakes up with keyboard already chosen.
        player->SetActive(false);
        input = player->AddComponent<InputControl>();
        input->keyboard = keyboard;
        player->SetActive(true);
        return input;
    }
};

// The dead zone is 0.25, and what lies beyond is stretched to the full range: (0.625 - 0.25) / (1
// - 0.25) = 0.5, while 0.2 falls inside and gives 0. The sign is kept.
TEST_F(InputControlTest, StickDeadZoneRescalesTheRest) {
    MakePlayer(true);
    const struct {
        float deflection, expected;
    } cases[] = {{0.2f, 0.f}, {0.625f, 0.5f}, {1.f, 1.f}, {-1.f, -1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deflection);
        in.SetJoystickAxis(0, c.deflection);
        rt.RunFrames(1);
        EXPECT_FLOAT_EQ(input->moveInput.x, c.expected);
        EXPECT_FLOAT_EQ(input->moveX, c.expected);
    }
}

// With no dead zone a centred stick is not cut off early, and scaling its zero length must not
// yield 0 / 0. A deflection of 0.5 passes unchanged.
TEST_F(InputControlTest, AZeroDeadZoneGivesZeroForAStillStick) {
    MakePlayer(true);
    input->deadzone = 0.f;
    for (float deflection : {0.f, 0.5f}) {
        SCOPED_TRACE(deflection);
        in.SetJoystickAxis(0, deflection);
        rt.RunFrames(1);
        EXPECT_FLOAT_EQ(input->moveX, deflection);
        EXPECT_FLOAT_EQ(input->moveY, 0.f);
        EXPECT_EQ(input->lookInput, engine::Vector2(0.f));
        EXPECT_FALSE(std::isnan(input->lookX) || std::isnan(input->lookY));
    }
}

// Each key adds its own direction, -1 + 1 = 0, while both hold flags stay true; letting go of D
// leaves A's -1.
TEST_F(InputControlTest, OpposingDirectionKeysCancel) {
    MakePlayer(true);
    in.Press(KeyCode::A);
    in.Press(KeyCode::D);
    in.Press(KeyCode::W);
    rt.RunFrames(1);
    EXPECT_TRUE(input->leftHold && input->rightHold);
    EXPECT_EQ(input->moveXButton, 0.f);
    EXPECT_EQ(input->moveYButton, 1.f);
    in.Release(KeyCode::D);
    rt.RunFrames(1);
    EXPECT_EQ(input->moveXButton, -1.f);
}

TEST_F(InputControlTest, KeyboardVariantReadsTheSameControls) {
    auto* keyboardOnly = GameObject::Create("Menu Player")->AddComponent<game::InputControlKeyboard>();
    in.Press(KeyCode::Space);
    rt.RunFrames(1);
    EXPECT_TRUE(keyboardOnly->jumpPress && keyboardOnly->jumpHold);
    // A press lasts one frame, and a hold lasts as long as the key is down.
    rt.RunFrames(1);
    EXPECT_FALSE(keyboardOnly->jumpPress);
    EXPECT_TRUE(keyboardOnly->jumpHold);
}

// Touch mode with the on-screen controls showing.
class TouchInputTest : public InputControlTest {
protected:
    game::UIInputManager* buttons = nullptr;
    UIButton *jump = nullptr, *zoom = nullptr;
    engine::Transform* camera = nullptr;

    void SetUp() override {
        InputControlTest::SetUp();
        GameObject* ui = GameObject::Create("UI");
        // The UI and the canvas stay inactive until their references are set, so they wake up
        // complete.
        ui->SetActive(false);
        auto* manager = ui->AddComponent<game::UIManager>();
        manager->m_GamePlayButtons = engine::Ref<GameObject>(GameObject::Create("Buttons", ui->transform()));
        ui->SetActive(true);
        GameObject* canvas = GameObject::Create("GamePlay");
        canvas->SetActive(false);
        buttons = canvas->AddComponent<game::UIInputManager>();
        jump = GameObject::Create("Jump", canvas->transform())->AddComponent<UIButton>();
        zoom = GameObject::Create("Zoom", canvas->transform())->AddComponent<UIButton>();
        buttons->m_JumpButton = engine::Ref<UIButton>(jump);
        buttons->m_ZoomButton = engine::Ref<UIButton>(zoom);
        canvas->SetActive(true);
        camera = GameObject::Create("Camera")->transform();
        MakePlayer(false);
        input->m_Camera = engine::Ref<engine::Transform>(camera);
        input->m_XLookSlow1 = 0.8f;
        input->m_XLookSlow2 = 0.5f;
        rt.RunFrames(1);
    }

    static void Press(UIButton* b) {
        engine::PointerEventData e;
        b->OnPointerDown(e);
    }
    static void Release(UIButton* b) {
        engine::PointerEventData e;
        b->OnPointerUp(e);
    }
};

TEST_F(TouchInputTest, EachZoomTapTogglesZoom) {
    for (bool expected : {true, false, true}) {
        Press(zoom);
        // The button stays down for two frames because a toggle on each held frame would then
        // cancel itself.
        rt.RunFrames(2);
        Release(zoom);
        rt.RunFrames(1);
        EXPECT_EQ(input->zoomHold, expected);
    }
}

TEST_F(TouchInputTest, AHeldJumpTapGivesOnePress) {
    Press(jump);
    int presses = 0;
    for (int i = 0; i < 4; ++i) {
        rt.RunFrames(1);
        // The bool adds 0 or 1, so the sum counts the frames that report a press.
        presses += input->jumpPress;
    }
    Release(jump);
    rt.RunFrames(1);
    presses += input->jumpPress;
    EXPECT_EQ(presses, 1);
}

// The raw look is 2 on both axes. At pitch 70 the factor 0.5 gives 1; at 45, and at 310, which is
// 50 the other way, 0.8 gives 1.6; at 10 it stays 2. Standing still at 70 leaves the vertical at
// 2.
TEST_F(TouchInputTest, SteepPitchSlowsLookAndOnlyTheVerticalWhileMoving) {
    auto& look = Input::virtualInput();
    look.RegisterAxis("Mouse X")->Update(2.f);
    look.RegisterAxis("Mouse Y")->Update(2.f);
    const struct {
        float pitch;
        bool moving;
        float lookX, lookY;
    } cases[] = {
        {70.f, true, 1.f, 1.f},  {70.f, false, 1.f, 2.f}, {45.f, true, 1.6f, 1.6f},
        {310.f, true, 1.6f, 1.6f}, {10.f, true, 2.f, 2.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        camera->SetLocalEulerAngles(engine::Vector3(c.pitch, 0.f, 0.f));
        buttons->getForward = c.moving;
        rt.RunFrames(1);
        EXPECT_NEAR(input->lookX, c.lookX, 1e-4f);
        EXPECT_NEAR(input->lookY, c.lookY, 1e-4f);
    }
}

}  // namespace
