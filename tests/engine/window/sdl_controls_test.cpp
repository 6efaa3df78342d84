/*
 * Feeds hand-made SDL events to an SdlInput and reads them back through Input under the names of
 * the input map. SetUp gives the source to Input but keeps a pointer to it, so the events go into
 * the same object that Input reads. Each group of checks follows a RunFrames call, so it tests the
 * state a frame sees.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"

namespace engine_test {
namespace {

using namespace engine;

// Pad events as SDL's game-controller layer sends them, read back by the input map's names.
struct SdlPadTest : ::testing::Test {
    Runtime rt;
    // Borrowed: Input owns the source after SetUp, so this is valid only while that source stays
    // installed.
    SdlInput* sdl = nullptr;
    void SetUp() override {
        auto owned = std::make_unique<SdlInput>(false);
        // Taken before the move below, which leaves owned empty.
        sdl = owned.get();
        Input::SetSource(std::move(owned));
    }
    void Axis(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        sdl->Handle(e);
    }
    // The event type alone tells a press from a release here. The zeroed event leaves
    // cbutton.state at 0, SDL's value for released, even for a press.
    void Button(Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = button;
        sdl->Handle(e);
    }
};

TEST_F(SdlPadTest, SticksHaveDeadZonesAndTriggersReadFromZeroToOne) {
    // Outside the dead zone the expected reading is the raw value over 32767: 16384 gives about
    // 0.5, not rescaled from the edge of the zone. 3000 would be about 0.09 but must read 0.
    // -32768 comes to about -1.00003, which is within the tolerance of -1.
    const struct {
        Uint8 axis;
        Sint16 value;
        const char* name;
        float reads;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_RIGHTX, 3000, "Joystick Look X", 0.f},  // inside the dead zone
        {SDL_CONTROLLER_AXIS_RIGHTX, 16384, "Joystick Look X", 16384.f / 32767.f},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, "Joystick Move X", -1.f},
        {SDL_CONTROLLER_AXIS_RIGHTY, 32767, "Joystick Look Y", -1.f},  // stick down reads negative
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, "Xbox R Trigger", 1.f},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0, "Xbox L Trigger", 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Axis(c.axis, c.value);
        rt.RunFrames(1);
        EXPECT_NEAR(Input::GetAxis(c.name), c.reads, 1e-4f);
    }
}

TEST_F(SdlPadTest, ButtonsAndTheDpadReachTheMapsNames) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    rt.RunFrames(1);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Fire"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Xbox Dpad X"), 1.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Xbox Dpad Y"), 1.f);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);  // both ways at once cancel out
    // Right is still held from the first half, so X is 1 - 1 = 0, while Y drops to 0 because
    // neither up nor down is held.
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Xbox Dpad X"), 0.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Xbox Dpad Y"), 0.f);
}

// A click whose press and release reach one frame's events still presses for that frame, then releases.
TEST_F(SdlPadTest, AClickInsideOneFramePressesThenReleases) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        sdl->Handle(e);
    }
    rt.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // No event is sent before this second frame, so the release seen below comes from the first
    // batch.
    rt.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
}  // namespace engine_test
