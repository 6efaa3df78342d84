/*
 * Runs a splash scene built in code and checks what the script shows for a studio and when it asks
 * for the menu. SetUp registers the scene as a builder that runs on every load, so a test sets
 * studio or menuRefused first and loads the splash afterwards. Time advances only through the
 * frames a test runs, which makes the moment of the switch countable.
 */
#include "game/frontend/logo_changer_script.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "game/core/scene_management.h"
#include "tests/game/frontend/front_end_fakes.h"

namespace {

using engine::GameObject;
using game::LogoChangerScript;

const engine::Color kSceneColor{0.1f, 0.2f, 0.3f, 1.f};
const engine::Color kStudioColor{0.9f, 0.5f, 0.1f, 1.f};

// The splash as its scene holds it: a camera, a logo and the script, with one entry for the only studio.
LogoChangerScript* MakeSplash(std::shared_ptr<engine::Sprite> logo) {
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = kSceneColor;
    auto* renderer = GameObject::Create("Logo")->AddComponent<engine::SpriteRenderer>();
    auto* script = GameObject::Create("Splash")->AddComponent<LogoChangerScript>();
    script->camera = engine::Ref<engine::Camera>(camera);
    script->spriteRenderer = engine::Ref<engine::SpriteRenderer>(renderer);
    // The entry gets no name here, so the one the first test reads does not come from this
    // fixture.
    LogoChangerScript::Content entry;
    entry._sprite = std::move(logo);
    entry._color = kStudioColor;
    script->content.push_back(entry);
    return script;
}

// Frames of a quarter second add up exactly, so the frame that passes 3 s is known.
class LogoChangerScriptTest : public ::testing::Test {
protected:
    engine::Runtime rt{game_test::FrameTime(0.25f)};
    std::shared_ptr<engine::Sprite> logo =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0.f, 0.f, 4.f, 4.f));
    int studio = -1;  // none: no studio settings in the run
    bool menuRefused = false;

    // Every scene but the splash is empty; the menu's file may be refused.
    void SetUp() override {
        game_test::MakeRegistry();
        engine::SceneManager::SetBuildList(game_test::kBuildList);
        // The flag is read at load time, so a test may set it after SetUp. Text in error makes the
        // result false, which refuses the scene.
        engine::SceneManager::SetSceneSource([this](const std::string& name, std::string& error) {
            if (name == "Menu" && menuRefused) error = "Menu.json: damaged";
            return error.empty();
        });
        engine::SceneManager::RegisterScene("Splash", [this] {
            // The settings are registered before the splash is built, so they can be found as soon
            // as the script runs.
            if (studio >= 0) game_test::MakeService<game_test::FakeStudioSettings>("StudioSettings")->studio = studio;
            MakeSplash(logo);
        });
    }

    // Looked up afresh on each call, because every load builds a new script.
    LogoChangerScript* Splash() { return GameObject::Find("Splash")->GetComponent<LogoChangerScript>(); }
};

TEST_F(LogoChangerScriptTest, ShowsTheStudiosLogoAndColourOnlyForAKnownStudio) {
    const struct {
        int studio;
        bool shown;
    } cases[] = {{-1, false}, {0, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.studio);
        studio = c.studio;
        game_test::LoadNow(rt, "Splash");
        rt.RunFrames(1);
        LogoChangerScript* script = Splash();
        EXPECT_EQ(script->spriteRenderer->sprite, c.shown ? logo : nullptr);
        EXPECT_EQ(script->camera->backgroundColor, c.shown ? kStudioColor : kSceneColor);
        EXPECT_EQ(script->content[0].name, "A_Brindlecove");
    }
}

TEST_F(LogoChangerScriptTest, LoadsTheMenuOnTheFirstFrameOverThreeSecondsWithOrWithoutAStudio) {
    for (int s : {-1, 0}) {
        SCOPED_TRACE(s);
        studio = s;
        game_test::LoadNow(rt, "Splash");
        rt.RunFrames(12);  // 3 s exactly: not over yet
        EXPECT_FLOAT_EQ(Splash()->m_TimeToSwitch, 3.f);
        EXPECT_EQ(game::SceneManagement::Name(), "Splash");
        rt.RunFrames(1);
        EXPECT_EQ(game::SceneManagement::Name(), "Menu");
    }
}

TEST_F(LogoChangerScriptTest, RunsOnScaledTime) {
    game_test::LoadNow(rt, "Splash");
    // At half speed a frame adds 0.125 s, so 24 frames make exactly 3 s, which is not yet over.
    // The 25th frame passes it.
    engine::Time::SetTimeScale(0.5f);
    rt.RunFrames(24);
    EXPECT_EQ(game::SceneManagement::Name(), "Splash");
    rt.RunFrames(2);
    EXPECT_EQ(game::SceneManagement::Name(), "Menu");
}

TEST_F(LogoChangerScriptTest, AsksForTheMenuOnceEvenWhenTheMenuCannotLoad) {
    menuRefused = true;
    engine::LogCapture log;
    game_test::LoadNow(rt, "Splash");
    // Thirty frames are 7.5 s, long past the switch. A request repeated every frame would log many
    // errors instead of one.
    rt.RunFrames(30);
    EXPECT_EQ(game::SceneManagement::Name(), "Splash");
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
