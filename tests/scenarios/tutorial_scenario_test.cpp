#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/services/files.h"
#include "engine/services/preference_store.h"
#include "engine/ui/rect_transform.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/level/text_or_image_fader.h"
#include "game/level/tutorial_manager.h"
#include "game/player/fps_rigid_body_walker.h"
#include "tests/engine/services/temp_folder.h"
#include "tests/support/scripted_player.h"

using namespace engine;
using Stage = game::TutorialManager::TutorialStage;

namespace {

constexpr float kMaxTutorialSeconds = 90.f;

RuntimeOptions InFolder(const std::string& dataDir) {
    RuntimeOptions options;
    options.dataDir = dataDir;
    return options;
}

// One game from the splash to the tutorial, in a data folder of its own, worked as a person would.
struct TutorialScenario : ::testing::Test {
    engine_test::TempFolder folder;
    Runtime rt{InFolder(folder.path())};
    ScriptedInput& in = Input::Scripted();
    LogCapture log;

    static bool In(const char* scene) { return game::SceneManagement::Name() == scene; }
    static Transform* Ui(const char* path) { return game::UIManager::instance()->transform()->Find(path); }
    static bool Loading() { return Ui("LoadingCanvas")->gameObject()->activeSelf(); }
    static game::TutorialManager* Tutorial() { return game::Locator::Get<game::TutorialManager>(); }
    void Click(Transform* ui) { test_support::ClickAt(rt, static_cast<RectTransform*>(ui)->worldRect().center()); }

    // Splash, menu, its Tutorial button, and through the loading screen.
    bool ReachTutorial() {
        std::string error;
        EXPECT_TRUE(Content::Install(error)) << error;
        SceneManager::LoadScene(0);
        if (!rt.RunUntil([] { return In("Menu"); }, 5.f)) return false;
        rt.RunFrames(2);
        Click(Ui("MenuCanvas/Tutorial"));
        if (!rt.RunUntil([] { return Loading(); }, 1.f)) return false;
        return rt.RunUntil([] { return In("Tutorial") && !Loading(); }, 10.f) && Tutorial();
    }

    // Turns the mouse a little to the right over a few frames, once the first hint asks for it.
    void LookAround() {
        rt.RunSeconds(game::TutorialManager::kSaveRotationAt + 0.5f);
        for (int i = 0; i < 10; ++i) {
            in.MoveMouseBy(Vector2(6.f, 0.f));
            rt.RunFrames(1);
        }
    }

    // Walks over the pistol with the player's own keys and mouse.
    test_support::ScriptedPlayer* WalkToTheGun() {
        auto* walker = game::Locator::Get<game::FPSRigidBodyWalker>();
        auto* bot = walker->gameObject()->AddComponent<test_support::ScriptedPlayer>();
        bot->pickup = Ref<Transform>(GameObject::Find("Pistol")->transform());
        bot->eye = Ref<Transform>(Camera::main()->transform());
        return bot;
    }

    std::optional<PreferenceStore::Values> Saved() const {
        auto text = Files::ReadAll(folder.path() + "/" + PreferenceStore::kFileName);
        return text ? PreferenceStore::Parse(*text) : std::nullopt;
    }
};

TEST_F(TutorialScenario, TheScriptedPlayerCompletesTheTutorialFromTheMenuAndLandsInTheLevelSelect) {
    ASSERT_TRUE(ReachTutorial()) << "the menu's Tutorial button never reached the tutorial";
    game::TutorialManager* tutorial = Tutorial();
    rt.RunFrames(2);
    EXPECT_TRUE(tutorial->LookTutorial->gameObject()->activeSelf());
    EXPECT_TRUE(Ui("GamePlayCanvas/SkipTutorial")->gameObject()->activeSelf());
    EXPECT_FALSE(Ui("GamePlayCanvas/Buttons/FireButton")->gameObject()->activeSelf());
    std::vector<Stage> stages{tutorial->stage};
    bool closingShown = false;
    const auto note = [&] {
        game::TutorialManager* now = Tutorial();
        if (!now) return;
        if (now->stage != stages.back()) stages.push_back(now->stage);
        closingShown = closingShown || now->EndTutorialObj->gameObject()->activeSelf();
    };

    LookAround();
    ASSERT_TRUE(rt.RunUntil([&] { note(); return tutorial->stage == Stage::Movement; }, 5.f)) << "the look never counted";
    EXPECT_TRUE(tutorial->MovementTutorial->gameObject()->activeSelf());
    test_support::ScriptedPlayer* bot = WalkToTheGun();
    ASSERT_TRUE(rt.RunUntil([&] { note(); return tutorial->stage == Stage::Shoot; }, 20.f)) << "no gun in hand";
    EXPECT_FALSE(GameObject::Find("Pistol"));
    EXPECT_TRUE(Ui("GamePlayCanvas/Buttons/FireButton")->gameObject()->activeSelf());
    bot->enemies = Ref<Transform>(GameObject::Find("Targets")->transform());
    const bool done = rt.RunUntil([&] { note(); return In("LevelSelect") && !Loading(); }, kMaxTutorialSeconds);
    ASSERT_TRUE(done) << "the tutorial never ended; last stage " << static_cast<int>(stages.back());
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::Look, Stage::Movement, Stage::Pickup, Stage::Shoot, Stage::Finished}));
    EXPECT_TRUE(closingShown);
    rt.RunFrames(2);
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value()) << "no preference file on disk";
    EXPECT_TRUE(saved->contains("FinishedTutorial"));
    EXPECT_TRUE(game::Data::FinishedTutorial());
    EXPECT_TRUE(game::Data::ReplayingTutorial());
    EXPECT_EQ(Content::errorCount(), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// The skip shows the loading screen at once and the tutorial waits on it: a skipped first play is not saved
// as finished and goes on to the level select.
TEST_F(TutorialScenario, TheSkipButtonLeavesForTheLevelSelectWithoutFinishingTheTutorial) {
    ASSERT_TRUE(ReachTutorial());
    rt.RunSeconds(1.f);
    Click(Ui("GamePlayCanvas/SkipTutorial"));
    EXPECT_TRUE(Loading());
    ASSERT_TRUE(rt.RunUntil([] { return In("LevelSelect") && !Loading(); }, 10.f));
    EXPECT_FALSE(game::Data::FinishedTutorial());
    EXPECT_TRUE(game::Data::ReplayingTutorial());
    EXPECT_EQ(Content::errorCount(), 0);
}

// The back key loads the menu itself, without the loading screen, so the tutorial's end stage still runs in
// the frame of the key: a tutorial left by the back key counts as finished.
TEST_F(TutorialScenario, TheBackKeySkipsTheTutorialAndReturnsToTheMenu) {
    ASSERT_TRUE(ReachTutorial());
    rt.RunSeconds(1.f);
    in.Tap(KeyCode::Escape);
    ASSERT_TRUE(rt.RunUntil([] { return In("Menu"); }, 2.f));
    rt.RunFrames(2);
    EXPECT_TRUE(game::Data::ReplayingTutorial());
    EXPECT_TRUE(game::Data::FinishedTutorial());
    EXPECT_TRUE(Ui("MenuCanvas")->gameObject()->activeSelf());
    EXPECT_FALSE(Ui("GamePlayCanvas")->gameObject()->activeSelf());
    EXPECT_EQ(Content::errorCount(), 0);
}

}  // namespace
