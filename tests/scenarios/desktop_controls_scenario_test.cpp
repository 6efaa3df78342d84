/*
 * Covers the path from desktop events to the game in two parts. The DesktopControls tests build
 * SDL events by hand, pass them to the SDL input source, run a frame and read the result from the
 * input names, the player's controls and the mouse look. The MouseCapture test instead loads
 * scenes with the capture module present and reads the cursor's lock state and visibility.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/mouse_capture.h"
#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/input/sdl_input.h"
#include "engine/services/content_file.h"
#include "game/core/back_button.h"
#include "game/player/input_control.h"
#include "game/player/smooth_mouse_look.h"
#include "tests/game/core/core_test_support.h"

using namespace engine;

namespace {

// The window's events reach the game through SDL input, as in the window build.
struct DesktopControls : ::testing::Test {
    Runtime rt;
    SdlInput* sdl = nullptr;
    game::InputControl* input = nullptr;
    game::SmoothMouseLook* look = nullptr;

    void SetUp() override {
        // Input takes ownership of the source. The raw pointer is kept so the tests can hand
        // events to it, and it is valid only as long as that source stays installed.
        auto owned = std::make_unique<SdlInput>(false);
        sdl = owned.get();
        Input::SetSource(std::move(owned));
        game_test::MakeRegistry();
        GameObject* player = GameObject::Create("Player");
        // Inactive until the keyboard flag is set, so the control component already has it when it
        // wakes.
        player->SetActive(false);
        input = player->AddComponent<game::InputControl>();
        input->keyboard = true;
        player->SetActive(true);
        look = GameObject::Create("Camera", player->transform())->AddComponent<game::SmoothMouseLook>();
        // Lets the new components start before the first event arrives.
        rt.RunFrames(1);
    }

    // Hands the event straight to the input source without SDL's queue. The game sees the effect
    // in the next frame, so callers run one after each Send.
    void Send(Uint32 type, Uint8 button = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        sdl->Handle(e);
    }
};

// Reads the sensitivity from the same settings file the content ships, so retuning it does not
// break the expectation. The first axis of that name wins, and an unknown name gives 0.
float MapSensitivity(const std::string& name) {
    for (const AxisSetting& a : InputMap::Load(ContentPath("input.json")).axes)
        if (a.name == name) return a.sensitivity;
    return 0.f;
}

}  // namespace

TEST_F(DesktopControls, AHundredPixelsOfRelativeMotionTurnTheViewByTheSettingsSensitivity) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = 100;  // relative mode reports motion alone
    sdl->Handle(e);
    rt.RunFrames(1);
    // The three factors multiply: with a map sensitivity of 0.1 and an amount of 4, for example,
    // 100 pixels would give 100 * 0.1 * 4 = 40. The vertical motion is left at zero by the
    // initialisation, hence the 0 below.
    EXPECT_FLOAT_EQ(look->rotationX, 100.f * MapSensitivity("Mouse X") * look->sensitivityAmt);
    EXPECT_FLOAT_EQ(look->rotationY, 0.f);
}

TEST_F(DesktopControls, TheLeftButtonFiresThroughTheSameNameAsTheKeyboard) {
    Send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    rt.RunFrames(1);
    EXPECT_TRUE(input->fireHold);
    EXPECT_TRUE(Input::GetButton("Fire1"));
    Send(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    rt.RunFrames(1);
    EXPECT_FALSE(input->fireHold);

    // Sent only after the mouse button was released and fireHold seen to fall, so the key alone
    // must raise it again.
    SDL_Event ctrl{};
    ctrl.type = SDL_KEYDOWN;
    ctrl.key.keysym.sym = SDLK_LCTRL;
    sdl->Handle(ctrl);
    rt.RunFrames(1);
    EXPECT_TRUE(input->fireHold);
}

TEST_F(DesktopControls, TheWheelAndNumberKeysReachTheWeaponNames) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    sdl->Handle(wheel);
    SDL_Event three{};
    three.type = SDL_KEYDOWN;
    three.key.keysym.sym = SDLK_3;
    sdl->Handle(three);
    rt.RunFrames(1);
    EXPECT_GT(Input::GetAxis("Mouse Scroll Wheel"), 0.f);
    EXPECT_TRUE(Input::GetButtonDown("Select Weapon 3"));
    // The neighbouring name must stay silent, which shows that the key is matched to one weapon
    // and not to number keys in general.
    EXPECT_FALSE(Input::GetButtonDown("Select Weapon 2"));
}

namespace {
struct StubPopup : game::IPopup {
    void RemovePopup() override { game::BackButton::RemovePopup(this); }
};
}  // namespace

// Captured for mouse look in the levels, free in the menus and while a popup is open.
TEST(MouseCapture, TheLevelsCaptureThePointerAndPopupsAndMenusFreeIt) {
    Runtime rt;
    rt.Module<app::MouseCapture>();
    std::string error;
    ASSERT_TRUE(Content::Install(error)) << error;
    // Level1 appears twice, differing only in the popup, so that pair shows the popup alone
    // freeing the pointer.
    const struct {
        const char* scene;
        bool popup;
        bool captured;
    } cases[] = {
        {"Splash", false, false}, {"Menu", false, false},    {"Level1", false, true}, {"Level1", true, false},
        {"Level6", false, true},  {"Tutorial", false, true}, {"LevelSelect", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.popup ? " with a popup" : ""));
        SceneManager::LoadScene(c.scene);
        // Lives for one pass of the loop. AddPopup is given its address, so it is taken off again
        // at the end of the pass, before it goes out of scope.
        StubPopup popup;
        if (c.popup) game::BackButton::AddPopup(&popup);
        rt.RunFrames(2);
        EXPECT_EQ(Cursor::lockState() == CursorLockMode::Locked, c.captured);
        EXPECT_EQ(Cursor::visible(), !c.captured);
        if (c.popup) game::BackButton::RemovePopup(&popup);
    }
    // The loop ended in the level select, where the pointer is free anyway. A level is loaded
    // again so that stopping time is what frees it.
    SceneManager::LoadScene("Level1");
    rt.RunFrames(2);
    Time::SetTimeScale(0.f);
    rt.RunFrames(1);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None) << "a game standing still frees the pointer";
}
