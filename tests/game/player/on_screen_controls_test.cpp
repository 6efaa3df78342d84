/*
 * Puts a stick and a look pad on a test canvas, moves a scripted finger one step per frame, and
 * reads the virtual axes they feed.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/player/joystick.h"
#include "game/player/touch_pad.h"
#include "tests/engine/ui/ui_test_util.h"

namespace {

using namespace uitest;

class OnScreenControlsTest : public ::testing::Test {
protected:
    // Declared first, so the runtime exists before the canvas is made.
    Runtime rt;
    ScriptedInput& in = Input::Scripted();
    GameObject* canvas = MakeCanvas("Canvas")->gameObject();
};

// The range is 100: 50 to the right gives 0.5, while 300 up is cut to 1 and the knob stops at 200
// + 100 = 300.
TEST_F(OnScreenControlsTest, TheStickGivesItsDeflectionUpToItsRangeAndRecentres) {
    auto* stick = MakeBox("Stick", canvas, {200.f, 200.f}, {120.f, 120.f})->AddComponent<game::Joystick>();
    stick->CreateVirtualAxes();
    rt.RunFrames(1);
    in.TouchDown(1, {200.f, 200.f});
    rt.RunFrames(1);
    in.TouchMove(1, {250.f, 200.f});
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    in.TouchMove(1, {200.f, 500.f});
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(stick->vertical(), 1.f);
    EXPECT_FLOAT_EQ(stick->transform()->position().y, 300.f);
    in.TouchUp(1);
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(stick->vertical(), 0.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);
    EXPECT_FLOAT_EQ(stick->transform()->position().y, 200.f);
}

// The pad reports a tenth of the finger's movement since the last frame, (30, -10) as 3 and -1, so
// a resting finger gives 0 although it is still down.
TEST_F(OnScreenControlsTest, TheLookPadFeedsTheMouseAxesOnlyWhileTheFingerMoves) {
    MakeBox("Pad", canvas, {400.f, 300.f}, {400.f, 400.f})->AddComponent<game::TouchPad>();
    rt.RunFrames(1);
    in.TouchDown(1, {400.f, 300.f});
    rt.RunFrames(1);
    in.TouchMove(1, {430.f, 290.f});
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::virtualInput().FindAxis("Mouse X")->value(), 3.f);
    EXPECT_FLOAT_EQ(Input::virtualInput().FindAxis("Mouse Y")->value(), -1.f);
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::virtualInput().FindAxis("Mouse X")->value(), 0.f);
}

}  // namespace
