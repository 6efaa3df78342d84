/*
 * Drives the input system without hardware: tests queue device events on a ScriptedInput, let the
 * Runtime run whole frames, then read the outcome through the static Input calls. Queued events
 * are checked after a frame has run, so the order of event, RunFrames and check matters. Inline
 * JSON maps bind names to keys, pads and the mouse, while on-screen controls feed names through
 * Input::virtualInput(). The expected ramps follow from a frame step of 1/60 second. Problems are
 * observed through LogCapture, and one test replaces the scripted source with SdlInput and feeds
 * it raw SDL events.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/input/input_module.h"
#include "engine/input/scripted_input.h"
#include "engine/input/sdl_input.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_test_util.h"

namespace {

using namespace engine;
using Json = nlohmann::json;

// GoogleTest builds a new fixture object for every test, so keys held or axes fed through these
// members belong to a single runtime.
class InputTest : public ::testing::Test {
protected:
    // Declared before `in` because members initialise in declaration order: Scripted() is called
    // with the runtime already built.
    Runtime rt;
    ScriptedInput& in = Input::Scripted();

    // Replaces the active map in mid-test. The second argument to FromJson is just a label that
    // prefixes error messages; no file is opened. Malformed JSON makes Json::parse throw, which
    // fails the test.
    void UseMap(const char* json) { rt.Module<InputModule>().SetMap(InputMap::FromJson(Json::parse(json), "test.json")); }
};

// Down and up are edges that last a single frame, whereas GetKey is a level that stays true for as
// long as the key is held. The extra frame after each edge proves that the edge clears by itself.
TEST_F(InputTest, KeyPressAndReleaseLastOneFrame) {
    in.Press(KeyCode::Space);
    rt.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    rt.RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    in.Release(KeyCode::Space);
    rt.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    rt.RunFrames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, KeyAxisMovesBySensitivityAndFallsBackByGravity) {
    // At 1/60 second per frame, sensitivity 3 moves the value 0.05 per frame towards the key's
    // target, and gravity 6 brings it back 0.1 per frame after release.
    UseMap(R"({"axes": [{"name": "Horizontal", "positive": "d", "negative": "a", "gravity": 6, "sensitivity": 3,
                         "dead": 0.1, "snap": true}]})");
    in.Press(KeyCode::D);
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    // The raw value jumps straight to 1, but the smoothed one has made one step of 0.05, below the
    // dead limit of 0.1, and reads as 0. The hidden value still accumulates: after ten frames in
    // total it is 0.5.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f) << "0.05 is inside the dead zone";
    rt.RunFrames(9);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    // Thirty frames at 0.05 would add up to 1.5, so this also checks the stop at 1.
    rt.RunFrames(20);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f) << "never past the target";

    in.Release(KeyCode::D);
    // Gravity takes five steps of 0.1, from 1 down to 0.5, while the raw reading has already
    // dropped to 0.
    rt.RunFrames(5);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
    rt.RunFrames(5);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);

    in.Press(KeyCode::D);
    rt.RunFrames(30);
    in.Release(KeyCode::D);
    in.Press(KeyCode::A);
    // The value stood at 1 when the direction reversed. Snap resets it to 0, then four steps of
    // 0.05 give -0.2; without the reset it would still be positive here.
    rt.RunFrames(4);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.2f, 1e-4f) << "snap jumps through 0 first";
}

TEST_F(InputTest, PadAxisDeadZoneInvertAndLargestReadingWins) {
    // Two entries share the name "Move", so their readings compete and the one with the larger
    // magnitude is returned with its sign. Sensitivity 1000 lets the key reach 1 within one frame.
    UseMap(R"({"axes": [{"name": "Move", "positive": "d", "negative": "a", "gravity": 1000, "sensitivity": 1000},
                        {"name": "Move", "type": "joystick", "axis": 0, "dead": 0.2},
                        {"name": "Look", "type": "joystick", "axis": 4, "invert": true}]})");
    struct Case {
        float stick;
        bool key;
        // 0.15 lies inside the dead zone of 0.2 and reads 0, while 0.5 comes through unscaled. In
        // the last row the key's 1 beats the stick's -0.5. That row has to stay last, since D is
        // not released between rows.
        float expected;
    } cases[] = {{0.15f, false, 0.f}, {0.5f, false, 0.5f}, {-0.9f, false, -0.9f}, {-0.5f, true, 1.f}};
    for (const Case& c : cases) {
        in.SetJoystickAxis(0, c.stick);
        if (c.key) in.Press(KeyCode::D);
        rt.RunFrames(1);
        EXPECT_FLOAT_EQ(Input::GetAxis("Move"), c.expected) << "stick " << c.stick;
    }
    in.SetJoystickAxis(4, 0.25f);
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Look"), -0.25f);
}

TEST_F(InputTest, MouseAxesAndButtonsByName) {
    UseMap(R"({"axes": [{"name": "Mouse X", "type": "mouse", "axis": 0, "sensitivity": 0.1},
                        {"name": "Mouse Scroll Wheel", "type": "mouse", "axis": 2},
                        {"name": "Fire", "positive": "mouse 0", "altPositive": "left ctrl"}]})");
    // Sensitivity 0.1 turns 30 units of motion into 3. The wheel entry gives no sensitivity, and
    // its vertical scroll of -1 arrives unchanged.
    in.MoveMouseBy({30.f, 5.f});
    in.Scroll({0.f, -1.f});
    // Fire is reached through altPositive here, so a named button answers to its second key as
    // well as its first.
    in.Press(KeyCode::LeftControl);
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Scroll Wheel"), -1.f);
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f) << "deltas last one frame";
    EXPECT_TRUE(Input::GetButton("Fire"));
    EXPECT_FALSE(Input::GetButtonDown("Fire"));
}

// A finger's phase is worked out anew each frame: Began, then Moved with the change since the
// previous frame, (15,12) - (10,10) = (5,2), then Stationary when nothing arrives. The lifted
// finger stays in the list for one more frame as Ended, so that game code can see it leave.
TEST_F(InputTest, TouchPhasesAndDeltas) {
    in.TouchDown(3, {10.f, 10.f});
    rt.RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    in.TouchMove(3, {15.f, 12.f});
    rt.RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5.f, 2.f));
    rt.RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    in.TouchUp(3);
    rt.RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    rt.RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // With no touches left, index 0 is already out of range and throws instead of returning a
    // blank touch.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, TouchEmulationMakesTheMouseFingerZero) {
    // Emulation has to be on before the mouse goes down for the press to show up as a touch in the
    // next frame.
    Input::SetTouchEmulation(true);
    in.MoveMouse({40.f, 50.f});
    in.PressMouse();
    rt.RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(40.f, 50.f));
    in.ReleaseMouse();
    rt.RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, VirtualButtonPressedByAnOnScreenControlReadsDownForExactlyOneFrame) {
    // The empty map leaves the virtual button as the sole source of "Jump".
    UseMap(R"({"axes": []})");
    auto jump = Input::virtualInput().RegisterButton("Jump");
    GameObject* canvas = uitest::MakeCanvas("HUD")->gameObject();
    auto* button = uitest::MakeBox("JumpButton", canvas, {100.f, 100.f}, {80.f, 80.f})->AddComponent<Button>();
    // Pressed and released inside one callback, so the button is already up again when the
    // callback returns. The down edge must outlive that and still reach an update.
    button->onClick.AddListener([&] {
        jump->Pressed();
        jump->Released();
    });
    std::vector<int> downFrames;
    // The probe polls as a game script would, from its own update, and records the frame number of
    // every down edge it sees.
    GameObject::Create("Player")->AddComponent<uitest::UpdateProbe>()->onUpdate = [&] {
        if (Input::GetButtonDown("Jump")) downFrames.push_back(Time::frameCount());
    };
    in.Click({100.f, 100.f});
    // Six frames give the click time to pass through the UI, and would also reveal a down edge
    // that repeated.
    rt.RunFrames(6);
    ASSERT_EQ(downFrames.size(), 1u);
    EXPECT_FALSE(Input::GetButton("Jump"));
}

TEST_F(InputTest, VirtualAxisJoinsTheMappedOne) {
    UseMap(R"({"axes": [{"name": "Horizontal", "type": "joystick", "axis": 0}]})");
    // The virtual axis and the pad entry share a name, and -0.7 wins over 0.2 by magnitude.
    Input::virtualInput().RegisterAxis("Horizontal")->Update(-0.7f);
    in.SetJoystickAxis(0, 0.2f);
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.7f);
    LogCapture log;
    // Registering a taken name logs a message but still returns a usable handle. After the name is
    // unregistered, feeding 0.9 through that handle changes nothing, and the pad's 0.2 is what
    // remains.
    auto again = Input::virtualInput().RegisterAxis("Horizontal");
    EXPECT_TRUE(log.Contains("already registered"));
    Input::virtualInput().UnregisterAxis("Horizontal");
    again->Update(0.9f);  // still safe to feed, but read by nobody
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.2f);
}

TEST_F(InputTest, DeviceAxisLeavesTheOnScreenStickOut) {
    UseMap(R"({"axes": [{"name": "Horizontal", "positive": "d", "negative": "a", "gravity": 3, "sensitivity": 3},
                        {"name": "Horizontal", "type": "joystick", "axis": 0}]})");
    // GetAxisRaw merges this virtual axis with the keys and pad, while GetDeviceAxisRaw considers
    // the mapped devices alone. With the stick at -1 and the pad at 0.3, the first returns -1 and
    // the second 0.3.
    auto stick = Input::virtualInput().RegisterAxis("Horizontal");  // what an on-screen stick feeds
    struct Case {
        float onScreen, pad;
        bool key;
        float merged, device;
    } cases[] = {
        {0.6f, 0.f, false, 0.6f, 0.f},
        {0.6f, 0.f, true, 1.f, 1.f},
        {-1.f, 0.3f, false, -1.f, 0.3f},
        {0.f, -0.4f, false, -0.4f, -0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.onScreen << ", pad " << c.pad << ", key " << c.key);
        stick->Update(c.onScreen);
        in.SetJoystickAxis(0, c.pad);
        // The key is set both ways for each row, so D held in the second row does not leak into
        // the third.
        if (c.key) in.Press(KeyCode::D);
        else in.Release(KeyCode::D);
        rt.RunFrames(1);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), c.merged);
        EXPECT_FLOAT_EQ(Input::GetDeviceAxisRaw("Horizontal"), c.device);
    }
    // "Mouse X" has no entry in this test's map but is registered on screen, so asking for its
    // device value gives 0 without an error. "Nowhere" is unknown to both and accounts for the
    // single error counted below.
    Input::virtualInput().RegisterAxis("Mouse X")->Update(5.f);
    LogCapture log;
    EXPECT_FLOAT_EQ(Input::GetDeviceAxisRaw("Mouse X"), 0.f) << "a name only the screen feeds";
    EXPECT_FLOAT_EQ(Input::GetDeviceAxisRaw("Nowhere"), 0.f);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(InputTest, BadMapEntriesAndUnknownNamesAreReported) {
    LogCapture log;
    // A bad entry is dropped and reported by its index in the array, and loading carries on: of
    // five entries only "Ok" survives. The entry without a name can be identified by its index
    // alone.
    InputMap map = InputMap::FromJson(Json::parse(R"({"axes": [{"name": "Ok", "positive": "q"},
        {"name": "BadKey", "positive": "hyperspace"}, {"name": "BadAxis", "type": "mouse", "axis": 7},
        {"positive": "e"}, {"name": "BadType", "type": "wheel"}]})"), "input.json");
    EXPECT_EQ(map.axes.size(), 1u);
    EXPECT_TRUE(log.Contains("input.json: axes[1].positive: unknown key 'hyperspace'"));
    EXPECT_TRUE(log.Contains("axes[2].axis"));
    EXPECT_TRUE(log.Contains("axes[3].name"));
    EXPECT_TRUE(log.Contains("axes[4].type"));
    log.Clear();
    // The axis and the button lookup ask for the same unknown name, yet one error is logged
    // between them, so polling every frame does not flood the log.
    EXPECT_FLOAT_EQ(Input::GetAxis("No Such Axis"), 0.f);
    EXPECT_FALSE(Input::GetButton("No Such Axis"));
    EXPECT_EQ(log.Count(LogType::Error), 1) << "reported once per name";
}

// Lookups go by exact string, spaces included, so renaming an entry in input.json breaks whatever
// reads the old name. The loop adds "Select Weapon 0" to "Select Weapon 9".
TEST_F(InputTest, ShippedMapHasEveryNameTheGameReads) {
    LogCapture log;
    InputMap map = InputMap::Load(std::string(VS_CONTENT_DIR) + "/input.json");
    EXPECT_EQ(log.Count(LogType::Error), 0);
    std::vector<std::string> names = {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse Scroll Wheel", "Fire",
                                      "Fire1", "Fire2", "Zoom", "Reload", "Jump", "Crouch", "Prone", "Sprint", "Use",
                                      "Lean Left", "Lean Right", "Select Next Weapon", "Select Previous Weapon",
                                      "Joystick Move X", "Joystick Move Y", "Joystick Look X", "Joystick Look Y",
                                      "Xbox R Trigger", "Xbox L Trigger", "Xbox Dpad X", "Xbox Dpad Y"};
    for (int i = 0; i < 10; ++i) names.push_back("Select Weapon " + std::to_string(i));
    for (const auto& n : names) EXPECT_TRUE(map.Has(n)) << n;
}

TEST_F(InputTest, SdlEventsBecomeDeviceStateWithoutADisplay) {
    auto owned = std::make_unique<SdlInput>(false);
    // The reference is taken before ownership moves to Input; it stays valid for as long as Input
    // keeps this source.
    SdlInput& sdl = *owned;
    Input::SetSource(std::move(owned));
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_w;
    sdl.Handle(e);
    // SDL_Event is a union, so it is cleared between events to keep fields of the previous type
    // from being read as part of the next.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 20;
    e.motion.xrel = 4;
    e.motion.yrel = 2;
    sdl.Handle(e);
    e = {};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = -32767;
    sdl.Handle(e);
    rt.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    // SDL counts y down from the top, Input up from the bottom: y = 20 becomes 700, which
    // corresponds to a height of 720.
    EXPECT_EQ(Input::mousePosition(), Vector3(100.f, 700.f, 0.f)) << "origin moves to the bottom left";
    // SDL reports an upward stick as negative, so -32767 has to be flipped and scaled to give 1.
    // No map is set in this test; the axis name comes from the one already in place.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move Y"), 1.f) << "stick up reads positive";
}

}  // namespace
