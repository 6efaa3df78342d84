/*
 * Checks that menu buttons, footsteps, jumps, landings and cube pickups are wired to real sounds,
 * and that a button's tint follows the mouse. The fixture installs the content and loads the first
 * scene; the two menu tests then load the menu and drive it through scripted input, while the last
 * test instantiates templates and inspects the clips they hold. Sounds played are read back from
 * the audio system's event list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/frontend/ui_manager.h"
#include "game/level/cube_pickup_manager.h"
#include "game/player/footsteps.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"

using namespace engine;

namespace {

// The log capture exists before SetUp runs, so the tests that expect zero errors also cover
// installing the content and loading the first scene.
struct SoundHooks : ::testing::Test {
    Runtime rt;
    LogCapture log;

    void SetUp() override {
        std::string error;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against
        // content that failed to install.
        ASSERT_TRUE(Content::Install(error)) << error;
        SceneManager::LoadScene(0);
        rt.RunFrames(2);
    }
};

// A clip named in content that resolved to a sound file, not a silent stand-in.
void ExpectSound(const std::shared_ptr<AudioClip>& clip, const char* name) {
    SCOPED_TRACE(name);
    // Returns from this helper alone, before the null clip is dereferenced; the calling test goes
    // on to its next clip.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, name);
    EXPECT_FALSE(clip->samples.empty());
}

}  // namespace

TEST_F(SoundHooks, MenuAndPopupButtonsClickWhenPressed) {
    SceneManager::LoadScene("Menu");
    rt.RunFrames(2);
    auto clicks = [] {
        const auto& events = AudioSystem::Current().events();
        return std::count_if(events.begin(), events.end(), [](const AudioEvent& e) { return e.clip == "MenuClick"; });
    };
    Transform* ui = game::UIManager::instance()->transform();
    for (const char* button : {"MenuCanvas/Settings", "SettingsCanvas/Panel/Close"}) {
        SCOPED_TRACE(button);
        // Clicks are compared with a count taken just before the press, so earlier sounds don't
        // matter and a double click sound would fail too.
        auto before = clicks();
        Input::Scripted().TouchDown(3, static_cast<RectTransform*>(ui->Find(button))->worldRect().center());
        // A frame runs between touch down and touch up so that the button sees the press and the
        // release in separate frames.
        rt.RunFrames(1);
        Input::Scripted().TouchUp(3);
        rt.RunFrames(1);
        EXPECT_EQ(clicks(), before + 1);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// The menu's buttons light up under the mouse and darken while held.
TEST_F(SoundHooks, MenuButtonsLookDifferentAtRestUnderTheMouseAndPressed) {
    SceneManager::LoadScene("Menu");
    rt.RunFrames(2);
    Transform* play = game::UIManager::instance()->transform()->Find("MenuCanvas/Play");
    ASSERT_NE(play, nullptr);
    auto* image = play->gameObject()->GetComponent<Image>();
    const ColorBlock& colors = play->gameObject()->GetComponent<Selectable>()->colors;
    ScriptedInput& in = Input::Scripted();
    // The steps run in order and build on each other: the press doesn't move the mouse, so it
    // relies on the hover step having left it over the button. Expected colours are copied when
    // the table is built.
    const struct { const char* step; std::function<void()> act; Color expected; } steps[] = {
        {"away", [&] { in.MoveMouse({1.f, 1.f}); }, colors.normalColor},
        {"hover", [&] { in.MoveMouse(static_cast<RectTransform*>(play)->worldRect().center()); }, colors.highlightedColor},
        {"press", [&] { in.PressMouse(); }, colors.pressedColor},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        // One frame is all the button gets, so its colour has to change at once; a gradual fade
        // would fail the comparison.
        rt.RunFrames(1);
        EXPECT_EQ(image->drawColor(), s.expected);
    }
    // Without these two checks, a button with one colour for all its states would pass the loop
    // above.
    EXPECT_NE(colors.normalColor, colors.highlightedColor);
    EXPECT_NE(colors.highlightedColor, colors.pressedColor);
}

TEST_F(SoundHooks, ThePlayersStepsJumpsLandingsAndCubePickupsHaveSounds) {
    GameObject* player = Templates::Instantiate("Player");
    ASSERT_NE(player, nullptr);
    auto* steps = player->GetComponentInChildren<game::Footsteps>();
    ASSERT_NE(steps, nullptr);
    for (const auto* list : {&steps->dirtSteps, &steps->woodSteps, &steps->metalSteps, &steps->stoneSteps})
        for (const auto& clip : *list) ExpectSound(clip, "Footstep");
    // Landing clips are looked up by surface name, and the four surfaces are expected to give a
    // clip of the same name.
    for (const char* surface : {"Dirt", "Wood", "Metal", "Stone"}) ExpectSound(steps->LandClip(surface), "Land");
    // The jump clip sits on the player component and the landing clip on the walker, so both are
    // checked separately from the footsteps' own.
    ExpectSound(player->GetComponentInChildren<game::FPSPlayer>()->jumpfx, "Jump");
    ExpectSound(player->GetComponentInChildren<game::FPSRigidBodyWalker>()->landfx, "Land");

    GameObject* cubes = Templates::Instantiate("CubePickupManager");
    ASSERT_NE(cubes, nullptr);
    ExpectSound(cubes->GetComponent<game::CubePickupManager>()->pickupSound, "CubePickup");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}
