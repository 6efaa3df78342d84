/*
 * Plays the tutorial through its stages, Look, Movement, Pickup, Shoot and Finished, in a small
 * world built by hand. Fresh makes the runtime, interface and player; StartTutorial adds the
 * hints, gun, targets and the manager, so a test can change the player or saved data between the
 * two. The Reach helpers build on each other, each satisfying one stage and running the clock long
 * enough for the manager to act. Results are read from which objects are active, the saved Data
 * flags, the recorded analytics events and the scenes asked of the loader. The last tests cover
 * the hint fader, the arrow and the object container by themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data.h"
#include "game/frontend/i_loading_screen.h"
#include "game/frontend/ui_manager.h"
#include "game/level/i_level_analytics.h"
#include "game/level/text_or_image_fader.h"
#include "game/level/tutorial_arrow.h"
#include "game/level/tutorial_manager.h"
#include "game/level/tutorial_obj_container.h"
#include "game/level/ui_end_tutorial_animation.h"
#include "game/level/ui_game_play.h"
#include "game/level/ui_information_manager.h"
#include "game/player/fps_player.h"
#include "game/player/joystick.h"
#include "game/player/stats.h"
#include "game/weapons/weapon.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using game::Data;
using game::TutorialManager;
using Stage = game::TutorialManager::TutorialStage;

// Keeps the event names in the order sent and drops their parameters. The counters answer zero.
struct FakeAnalytics : engine::Behaviour, game::ILevelAnalytics {
    std::vector<std::string> events;
    int NumberOfDeaths() const override { return 0; }
    int NumberOfDeathWatches() const override { return 0; }
    int NumberOfAmmoWatches() const override { return 0; }
    void CustomEvent(const std::string& name, const std::map<std::string, int>&) override { events.push_back(name); }
    static void Reflect(engine::Reflection<FakeAnalytics>&) {}
};

// The loading popup: a load shows it, and it stays up for the rest of the test.
struct FakeLoader : engine::Behaviour, game::ILoadingScreen {
    std::vector<std::string> loads;
    void LoadAsync(const std::string& sceneName) override {
        loads.push_back(sceneName);
        gameObject()->SetActive(true);
    }
    // Drops the callback and records the load as the other overload does, so a test sees the scene
    // name whichever one the code calls.
    void LoadAsync(const std::string& sceneName, std::function<void()>) override { LoadAsync(sceneName); }
    // Nothing closes this popup, so a callback handed over here is dropped and does not run.
    void AddOnClose(std::function<void()>) override {}
};

GameObject* Child(const char* name, GameObject* parent) { return GameObject::Create(name, parent->transform()); }

// A hint with one text and one image, fading at 4 alpha per second, hidden until its stage.
game::TextOrImageFader* MakeHint(const char* name) {
    GameObject* go = GameObject::Create(name);
    auto* hint = go->AddComponent<game::TextOrImageFader>();
    // From full alpha the fade takes a quarter of a second, which fits in the half second RunStage
    // adds after the stage delay.
    hint->FadeSpeed = 4.f;
    hint->m_Texts = {Ref<engine::Text>(Child("Text", go)->AddComponent<engine::Text>())};
    hint->m_Images = {Ref<engine::Image>(Child("Image", go)->AddComponent<engine::Image>())};
    // Hidden last, with the lists already filled; a test that wants the fade by itself has to
    // switch the object on first.
    go->SetActive(false);
    return hint;
}

// The tutorial scene in small: the persistent UI with its HUD, information texts and loading popup, a player
// standing at the origin with a camera, the hints, the gun and two targets.
class TutorialTest : public ::testing::Test {
protected:
    // Held by pointer so that Fresh can end one world and start another within a single test.
    std::unique_ptr<engine::Runtime> rt;
    FakeAnalytics* analytics = nullptr;
    FakeLoader* loader = nullptr;
    game::UIGamePlay* hud = nullptr;
    game::UIInformationManager* info = nullptr;
    GameObject *cubePanel = nullptr, *pauseButton = nullptr, *firePanel = nullptr, *levelTexts = nullptr;
    engine::Image* crosshairs = nullptr;
    game::Joystick* joystick = nullptr;
    game::FPSPlayer* player = nullptr;
    game::Weapon* weapon = nullptr;
    engine::Transform* camera = nullptr;
    game::TextOrImageFader *look = nullptr, *move = nullptr;
    GameObject *grab = nullptr, *shoot = nullptr, *gun = nullptr, *closing = nullptr, *canvas = nullptr;
    GameObject* deactivated = nullptr;
    // Plain pointers into the current world. They dangle once a target's object is destroyed, so a
    // test must not touch a target after the frame in which it went.
    std::vector<game::Stats*> targets;
    TutorialManager* tutorial = nullptr;

    void SetUp() override { Fresh(); }

    // A new run with a new world, for each case of a table.
    void Fresh() {
        targets.clear();
        // The old runtime is destroyed before the new one is built. Assigning alone would
        // construct the second while the first was still alive.
        rt.reset();
        rt = std::make_unique<engine::Runtime>();
        game_test::NameAs<FakeAnalytics>("AnalyticsManager");
        game_test::MakeRegistry();
        game_test::RegisterEmptyScenes();
        analytics = GameObject::Create("Analytics")->AddComponent<FakeAnalytics>();
        // The fake does not register itself when it wakes, so it is added by hand, before the
        // manager starts and sends its first event.
        game::Locator::Add(analytics);
        MakeUi();
        MakePlayer();
    }

    void MakeUi() {
        GameObject* root = GameObject::Create("UI");
        root->AddComponent<game::UIManager>()->loader =
            Ref<engine::Behaviour>(loader = Child("Loading", root)->AddComponent<FakeLoader>());
        // Starts hidden, because the tutorial waits while the loading screen is up and no stage
        // would advance.
        loader->gameObject()->SetActive(false);
        GameObject* gamePlay = Child("GamePlayCanvas", root);
        hud = gamePlay->AddComponent<game::UIGamePlay>();
        hud->_normal.cubePanel = Ref<GameObject>(cubePanel = Child("CubePanel", gamePlay));
        hud->_normal.crosshairs = Ref<engine::Image>(crosshairs = Child("Crosshairs", gamePlay)->AddComponent<engine::Image>());
        hud->_controls.pauseButton = Ref<GameObject>(pauseButton = Child("PauseButton", gamePlay));
        hud->_controls.firePanel = Ref<GameObject>(firePanel = Child("FireButton", gamePlay));
        GameObject* stick = Child("Joystick", gamePlay);
        // The joystick needs an image on its own object: its colour is what the movement stage
        // turns red and later white again.
        stick->AddComponent<engine::Image>();
        hud->_controls.joystick = Ref<game::Joystick>(joystick = stick->AddComponent<game::Joystick>());
        game::Locator::Add(hud);
        info = Child("InformationManager", root)->AddComponent<game::UIInformationManager>();
        levelTexts = Child("Information", gamePlay);
        info->m_LevelText = Ref<engine::Text>(Child("Level", levelTexts)->AddComponent<engine::Text>());
        info->m_EnemyText = Ref<engine::Text>(Child("EnemyCount", levelTexts)->AddComponent<engine::Text>());
        info->SkipTutorialButton = Ref<GameObject>(Child("SkipTutorial", gamePlay));
        // Hidden here so that finding it active after the start proves that the tutorial showed
        // it.
        info->SkipTutorialButton->SetActive(false);
    }

    // The player's own behaviours stay off: the tutorial reads only where it stands, where it looks and its
    // current weapon's clip.
    void MakePlayer() {
        GameObject* body = GameObject::Create("Player");
        player = body->AddComponent<game::FPSPlayer>();
        // Disabled before a frame runs. The transform can still be moved by the tests, and no
        // input or physics of the player moves it in between.
        player->SetEnabled(false);
        GameObject* gunHeld = GameObject::Create("Held Gun");
        gunHeld->SetActive(false);
        weapon = gunHeld->AddComponent<game::Weapon>();
        // An empty clip keeps the pickup stage open until a test raises the number above 1.
        weapon->bulletsPerClip = 0;
        player->WeaponBehaviorComponent = Ref<game::Weapon>(weapon);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        camera = eye->transform();
    }

    // Builds the scene's own part; the manager wakes last, with its fields set, as a loaded scene would have it.
    void StartTutorial() {
        look = MakeHint("LookTutorial");
        move = MakeHint("MovementTutorial");
        grab = GameObject::Create("GrabWeapon");
        shoot = GameObject::Create("Shoot");
        gun = GameObject::Create("TutorialGun");
        canvas = GameObject::Create("TutorialCanvas");
        closing = GameObject::Create("EndTutorial");
        deactivated = GameObject::Create("Deactivated");
        // The gun is left out of this list and stays active, since it lies in the scene from the
        // start.
        for (GameObject* go : {grab, shoot, closing, canvas, deactivated}) go->SetActive(false);
        closing->AddComponent<game::UIEndTutorialAnimation>();
        GameObject* holder = GameObject::Create("TutorialManager");
        // Inactive while the fields are filled in, so that the manager does not wake with them
        // unset; switching it on further down is what starts the tutorial.
        holder->SetActive(false);
        tutorial = holder->AddComponent<TutorialManager>();
        tutorial->LookTutorial = Ref<game::TextOrImageFader>(look);
        tutorial->MovementTutorial = Ref<game::TextOrImageFader>(move);
        tutorial->GrabWeaponTutorial = {Ref<GameObject>(grab)};
        // The second entry is an unset reference, so each test that gets to the shoot stage also
        // shows that a gap in the list is tolerated.
        tutorial->ShootTutorial = {Ref<GameObject>(shoot), Ref<GameObject>()};
        tutorial->TutorialGun = Ref<GameObject>(gun);
        tutorial->TutorialCanvas = Ref<GameObject>(canvas);
        tutorial->EndTutorialObj = Ref<engine::Image>(closing->AddComponent<engine::Image>());
        // Handed over switched off; the start of the tutorial has to switch it on.
        tutorial->OriginalDeactivate = {Ref<GameObject>(deactivated)};
        for (int i = 0; i < 2; ++i) {
            targets.push_back(GameObject::Create("Target")->AddComponent<game::Stats>());
            tutorial->enemies.emplace_back(targets.back());
        }
        holder->SetActive(true);
        rt->RunFrames(1);
    }

    // Yaw turns both the body and the camera, while pitch tilts the camera alone and leaves the
    // body upright.
    void Turn(float yaw, float pitch) {
        player->transform()->SetEulerAngles(Vector3(0.f, yaw, 0.f));
        camera->SetEulerAngles(Vector3(pitch, yaw, 0.f));
    }

    // The damage is enough to kill, but the objects remain until a frame has run, so the targets
    // do not yet count as dead when this returns.
    void KillTargets() {
        for (game::Stats* target : targets) target->Damage(1000.f, Vector3(0.f), Vector3(0.f));
    }

    // Runs until the stage acts (three seconds in), then long enough for a hint to fade out.
    void RunStage() { rt->RunSeconds(TutorialManager::kStageDelay + 0.5f); }

    void ReachMovement() {
        StartTutorial();
        // The look is measured from the rotation saved two seconds in, so the turn has to come
        // after that. Turning 20 degrees at 2.5 seconds passes the limit of 10, and the stage then
        // acts at three seconds.
        rt->RunSeconds(2.5f);
        Turn(20.f, 0.f);
        RunStage();
        ASSERT_EQ(tutorial->stage, Stage::Movement);
    }

    void ReachPickup() {
        ReachMovement();
        // Four units from where the stage began is 16 squared, past the limit of 10.
        player->transform()->SetPosition(Vector3(4.f, 0.f, 0.f));
        RunStage();
        ASSERT_EQ(tutorial->stage, Stage::Pickup);
    }

    void ReachShoot() {
        ReachPickup();
        // Any clip above 1 would do; the stage looks at the size of the clip of the player's
        // current weapon.
        weapon->bulletsPerClip = 8;
        RunStage();
        ASSERT_EQ(tutorial->stage, Stage::Shoot);
    }

    bool Sent(const std::string& name) const {
        return std::find(analytics->events.begin(), analytics->events.end(), name) != analytics->events.end();
    }
};

TEST_F(TutorialTest, AtTheStartOnlyTheLookHintShowsAndTheHudHidesItsControls) {
    StartTutorial();
    EXPECT_TRUE(look->gameObject()->activeSelf());
    EXPECT_FALSE(move->gameObject()->activeSelf());
    // This object was handed over inactive, so being active now shows that the start switched on
    // the OriginalDeactivate list.
    EXPECT_TRUE(deactivated->activeSelf());
    for (GameObject* hidden : {cubePanel, pauseButton, firePanel, joystick->gameObject(), levelTexts}) {
        SCOPED_TRACE(hidden->name);
        EXPECT_FALSE(hidden->activeSelf());
    }
    // The crosshairs are hidden by disabling the image, not the object, unlike the controls in the
    // loop above.
    EXPECT_FALSE(crosshairs->enabled());
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(info->SkipTutorialButton->activeSelf());
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    // Compares the whole list, so a second event at the start would fail as well.
    EXPECT_EQ(analytics->events, std::vector<std::string>{"TutorialStarted"});
}

TEST_F(TutorialTest, AReplayIsReportedAsOne) {
    // Saved before the manager wakes, because it decides at its start between the replay event and
    // the first-play event.
    Data::FinishedTutorial(true);
    StartTutorial();
    EXPECT_EQ(analytics->events, std::vector<std::string>{"ReplayingTutorial"});
    EXPECT_TRUE(tutorial->finished);
}

// The timer stops at 3.5; the look is measured from where the player faced two seconds in.
TEST_F(TutorialTest, TheTimerIsCappedAndTheRotationIsTakenAtTwoSeconds) {
    // Facing 30 at the start and 45 from 1.5 seconds on: the saved yaw must be 45, which shows
    // that it is taken at two seconds and not when the tutorial begins.
    Turn(30.f, 0.f);
    StartTutorial();
    rt->RunSeconds(1.5f);
    Turn(45.f, 0.f);
    rt->RunSeconds(0.6f);
    EXPECT_TRUE(tutorial->bSavedRotation);
    EXPECT_NEAR(tutorial->originalrot.y, 45.f, 1e-3f);
    Turn(50.f, 0.f);  // 5 degrees from the saved yaw: not a look
    // About 5.1 seconds have now passed, yet the timer reads its cap of 3.5. The cap lies above
    // the three-second delay, so a player who looks around late can still end the stage.
    rt->RunSeconds(3.f);
    EXPECT_FLOAT_EQ(tutorial->fTimer, TutorialManager::kTimerCap);
    EXPECT_EQ(tutorial->stage, Stage::Look);
    EXPECT_FALSE(look->bFadingOut);
}

TEST_F(TutorialTest, AStageActsOnlyOnceItsTimerReachesThreeSeconds) {
    StartTutorial();
    // The turn comes after the rotation was saved, so the condition is met from 2.2 seconds on. At
    // 2.7 the hint must still stand, and at 3.1 it must be fading.
    rt->RunSeconds(2.2f);
    Turn(20.f, 0.f);
    rt->RunSeconds(0.5f);
    EXPECT_FALSE(look->bFadingOut);
    rt->RunSeconds(0.4f);
    EXPECT_TRUE(look->bFadingOut);
}

// Yaw counts past 10 degrees and pitch past 1.5, both as the Euler angles read: a slight upward tilt reads
// near 360 and so counts.
TEST_F(TutorialTest, TheLookStageEndsOnceThePlayerHasLookedAndTheHintHasFaded) {
    // The second row stays under both limits at once, 9 below 10 and 1 below 1.5, so the two
    // angles are not added together. One degree up reads as 359, far more than 1.5 from the saved
    // pitch.
    const struct {
        const char* what;
        float yaw, pitch;
        bool ends;
    } cases[] = {
        {"11 degrees sideways", 11.f, 0.f, true},
        {"9 degrees sideways and 1 down", 9.f, 1.f, false},
        {"2 degrees down", 0.f, 2.f, true},
        {"1 degree up", 0.f, -1.f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        StartTutorial();
        rt->RunSeconds(2.5f);
        Turn(c.yaw, c.pitch);
        // Moved during the look stage to show that the distance walked is measured from where the
        // player stands when the movement stage begins, and not from the origin.
        player->transform()->SetPosition(Vector3(1.f, 0.f, 2.f));
        // This reaches 3.1 seconds, just past the delay, so the hint is fading but not gone. The
        // half second that follows covers the quarter second of fading, and only then does the
        // stage change.
        rt->RunSeconds(0.6f);
        EXPECT_EQ(look->bFadingOut, c.ends);
        rt->RunSeconds(0.5f);
        EXPECT_EQ(tutorial->stage, c.ends ? Stage::Movement : Stage::Look);
        EXPECT_EQ(look->gameObject()->activeSelf(), !c.ends);
        EXPECT_EQ(move->gameObject()->activeSelf(), c.ends);
        EXPECT_EQ(joystick->gameObject()->activeSelf(), c.ends);
        if (!c.ends) continue;
        EXPECT_EQ(joystick->GetComponent<engine::Image>()->color, Color::red());
        EXPECT_EQ(tutorial->originalpos, Vector3(1.f, 0.f, 2.f));
        // The timer starts again with the new stage; carried over from the look stage it would
        // already be above 3.
        EXPECT_LT(tutorial->fTimer, 1.f);
    }
}

// Squared distance past 10: 3.2 units is 10.24, 3.1 units 9.61. The pickup stage begins on the step after the
// movement hint began to fade, while it still shows.
TEST_F(TutorialTest, TheMoveStageEndsPastTheDistanceAndThePickupStartsAsTheHintFades) {
    const struct {
        float walked;
        bool ends;
    } cases[] = {{3.2f, true}, {3.1f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walked);
        Fresh();
        ReachMovement();
        const Vector3 from = tutorial->originalpos;
        player->transform()->SetPosition(from + Vector3(0.f, 0.f, c.walked));
        // Stops on the very frame in which the hint begins to fade, so the checks below can tell
        // that frame from the next. For 3.1 units neither condition comes true and the wait runs
        // out.
        EXPECT_TRUE(rt->RunUntil([&] { return move->bFadingOut || tutorial->stage != Stage::Movement; }, 3.5f) ==
                    c.ends);
        if (!c.ends) {
            EXPECT_EQ(tutorial->stage, Stage::Movement);
            EXPECT_FALSE(grab->activeSelf());
            continue;
        }
        EXPECT_EQ(tutorial->stage, Stage::Movement);
        rt->RunFrames(1);
        EXPECT_EQ(tutorial->stage, Stage::Pickup);
        EXPECT_TRUE(move->gameObject()->activeSelf()) << "the hint is still fading";
        EXPECT_TRUE(grab->activeSelf());
        EXPECT_EQ(joystick->GetComponent<engine::Image>()->color, Color::white());
        EXPECT_FALSE(tutorial->bFlag1);
        rt->RunSeconds(0.5f);
        EXPECT_FALSE(move->gameObject()->activeSelf());
    }
}

TEST_F(TutorialTest, OnlyAGunWithMoreThanOneShotPerClipEndsThePickupStage) {
    ReachPickup();
    // A Ref reads as false once its object is destroyed, so this copy can show that the gun is
    // gone where the plain pointer could not.
    const Ref<GameObject> lying(gun);
    for (int clip : {0, 1}) {
        weapon->bulletsPerClip = clip;
        // Each clip size gets a full stage delay, so a stage that stays put does so because of the
        // clip and not because its timer was still short.
        RunStage();
        EXPECT_EQ(tutorial->stage, Stage::Pickup) << clip << " per clip";
    }
    weapon->bulletsPerClip = 2;
    RunStage();
    EXPECT_EQ(tutorial->stage, Stage::Shoot);
    EXPECT_FALSE(lying) << "the tutorial's own gun is taken away";
    EXPECT_FALSE(grab->activeSelf());
    EXPECT_TRUE(shoot->activeSelf());
    EXPECT_TRUE(firePanel->activeSelf());
    EXPECT_TRUE(crosshairs->enabled());
}

TEST_F(TutorialTest, ShootingEveryTargetShowsTheClosingAnimationAndFinishesOnce) {
    ReachShoot();
    // One target down is not enough: even after a full delay the stage must remain Shoot.
    targets[0]->Damage(1000.f, Vector3(0.f), Vector3(0.f));
    RunStage();
    EXPECT_EQ(tutorial->stage, Stage::Shoot);
    targets[1]->Damage(1000.f, Vector3(0.f), Vector3(0.f));
    // The killed target's object has to go first, and then the manager sees that no target is left
    // and moves to Finished. The finished stage does its own work one frame later.
    rt->RunFrames(2);
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_FALSE(shoot->activeSelf());
    rt->RunFrames(1);
    EXPECT_TRUE(closing->activeSelf());
    EXPECT_TRUE(Data::FinishedTutorial());
    EXPECT_FALSE(info->SkipTutorialButton->activeSelf());
    EXPECT_FALSE(tutorial->enter);

    // Undoes what the finished stage did, by hiding the animation and clearing the saved flag. If
    // the stage ran again in the next second, both would come back.
    closing->SetActive(false);
    Data::FinishedTutorial(false);
    rt->RunSeconds(1.f);
    EXPECT_FALSE(closing->activeSelf()) << "the finished stage ran twice";
    EXPECT_FALSE(Data::FinishedTutorial());
}

// A dead target whose object is still there counts as alive; so does one that went without dying.
TEST_F(TutorialTest, ATargetCountsAsDeadOnlyOnceItDiedAndItsObjectIsGone) {
    StartTutorial();
    targets[0]->Damage(1000.f, Vector3(0.f), Vector3(0.f));
    // The two targets cover the two halves of the rule: the first died but its object remains, the
    // second loses its object without dying. After a frame the first one counts as dead and the
    // second alone keeps the answer false.
    engine::Object::Destroy(targets[1]->gameObject());
    EXPECT_FALSE(tutorial->EnemiesDied()) << "the first target's object is still there";
    rt->RunFrames(1);
    EXPECT_FALSE(tutorial->EnemiesDied()) << "the second target never died";

    Fresh();
    StartTutorial();
    KillTargets();
    // Both targets have died here, but their objects last until the next frame, so the answer
    // changes from false to true across that one frame.
    EXPECT_FALSE(tutorial->EnemiesDied());
    rt->RunFrames(1);
    EXPECT_TRUE(tutorial->EnemiesDied());
}

// All targets down before the tutorial asked for them: straight to the closing animation, no other hint.
TEST_F(TutorialTest, KillingEveryTargetDuringTheLookStageFinishesTheTutorial) {
    // The player never turns, so the look condition is not met; the dead targets alone carry the
    // tutorial from Look to Finished.
    StartTutorial();
    KillTargets();
    RunStage();
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_TRUE(closing->activeSelf());
    EXPECT_TRUE(Data::FinishedTutorial());
    EXPECT_FALSE(move->gameObject()->activeSelf());
    EXPECT_FALSE(grab->activeSelf());
    EXPECT_FALSE(shoot->activeSelf());
}

// The closing animation's end and the skip button leave through the loading screen; the replaying flag as it
// was before the tutorial's end wrote it decides for a tutorial that never finished.
TEST_F(TutorialTest, LeavingLoadsLevelSelectUnlessAnUnfinishedReplayIsSkipped) {
    // Menu is expected in just one row: a skip, with the replay flag set and the tutorial never
    // finished. With the tutorial finished before, or completed this time, the same replay flag
    // leads to LevelSelect.
    const struct {
        const char* what;
        bool finishedBefore, replayingBefore, completed;
        const char* loads;
        const char* event;
    } cases[] = {
        {"first play completed", false, false, true, "LevelSelect", "TutorialFinished"},
        {"first play skipped", false, false, false, "LevelSelect", "TutorialSkipped"},
        {"skipped replay, never finished", false, true, false, "Menu", "TutorialSkipped"},
        {"skipped replay, finished before", true, true, false, "LevelSelect", "TutorialSkipped"},
        {"completed replay", false, true, true, "LevelSelect", "TutorialFinished"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Written after Fresh and before the manager starts, because it reads the flags as they
        // stood before its own end changes them.
        Data::FinishedTutorial(c.finishedBefore);
        Data::ReplayingTutorial(c.replayingBefore);
        StartTutorial();
        if (c.completed) {
            KillTargets();
            RunStage();
            ASSERT_TRUE(closing->activeSelf());
            // Called by hand in place of the animation reaching its end; it hides the animation
            // and asks for the scene load.
            closing->GetComponent<game::UIEndTutorialAnimation>()->Ended();
            EXPECT_FALSE(closing->activeSelf());
        } else {
            tutorial->Skip();
        }
        EXPECT_EQ(loader->loads, std::vector<std::string>{c.loads});
        EXPECT_TRUE(Sent(c.event));
        // Holds for each row: whichever way the tutorial is left, the next visit counts as a
        // replay.
        EXPECT_TRUE(Data::ReplayingTutorial());
        EXPECT_EQ(tutorial->stage, Stage::Finished);
    }
}

// The skip shows the loading screen at once, and the tutorial waits on it from then on: its end stage never
// runs, so a skipped first play is not saved as finished.
TEST_F(TutorialTest, ASkippedTutorialRestoresTheHudAndIsNotSavedAsFinished) {
    StartTutorial();
    rt->RunSeconds(1.f);
    tutorial->Skip();
    EXPECT_TRUE(loader->gameObject()->activeSelf());
    rt->RunSeconds(1.f);
    EXPECT_FALSE(Data::FinishedTutorial());
    // The flag is still set, meaning that the end stage has not run. That stage clears it, as the
    // test of shooting every target shows.
    EXPECT_TRUE(tutorial->enter);
    EXPECT_TRUE(tutorial->skipped);
    for (GameObject* shown : {pauseButton, firePanel, joystick->gameObject(), levelTexts}) {
        SCOPED_TRACE(shown->name);
        EXPECT_TRUE(shown->activeSelf());
    }
    EXPECT_FALSE(look->gameObject()->activeSelf());
    EXPECT_FALSE(closing->activeSelf());
}

// The back key ends the tutorial without loading anything itself; its end stage then runs without the
// closing animation.
TEST_F(TutorialTest, TheBackKeyEndsTheTutorialWithoutTheClosingAnimation) {
    ReachPickup();
    tutorial->SkipWithBackButton();
    EXPECT_TRUE(loader->loads.empty());
    EXPECT_TRUE(Sent("TutorialSkipped"));
    EXPECT_TRUE(Data::ReplayingTutorial());
    EXPECT_FALSE(grab->activeSelf());
    EXPECT_FALSE(move->gameObject()->activeSelf());
    // No loading screen is up after the back key, so one frame is enough for the end stage to run.
    // Unlike the skip button, this path therefore saves the tutorial as finished.
    rt->RunFrames(1);
    EXPECT_FALSE(tutorial->enter);
    EXPECT_TRUE(Data::FinishedTutorial());
    EXPECT_FALSE(closing->activeSelf());
    EXPECT_FALSE(info->SkipTutorialButton->activeSelf());
}

TEST_F(TutorialTest, LeavingTheSceneGivesTheHudBackAndSwitchesTheOriginalObjectsOn) {
    StartTutorial();
    // The start switched this object on, so it is turned off again; otherwise the check below
    // would pass without the manager doing anything.
    deactivated->SetActive(false);
    // Switching off the manager's object stands in for the scene being left, and triggers the same
    // clean-up.
    tutorial->gameObject()->SetActive(false);
    EXPECT_TRUE(crosshairs->enabled());
    EXPECT_TRUE(cubePanel->activeSelf());
    EXPECT_TRUE(pauseButton->activeSelf());
    EXPECT_TRUE(deactivated->activeSelf());
    EXPECT_TRUE(Data::ReplayingTutorial());
}

// Content without the first two hints, or with a target missing, could never get through the tutorial.
TEST_F(TutorialTest, ContentWithoutItsHintsOrTargetsIsRefused) {
    const struct {
        const char* says;
        std::function<void(TutorialManager&)> change;
    } cases[] = {
        {"", [](TutorialManager&) {}},
        {"LookTutorial must be set", [](TutorialManager& t) { t.LookTutorial.reset(); }},
        {"MovementTutorial must be set", [](TutorialManager& t) { t.MovementTutorial.reset(); }},
        {"enemies must hold at least one target", [](TutorialManager& t) { t.enemies.clear(); }},
        {"enemies: entry 1 is not set", [](TutorialManager& t) { t.enemies[1].reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        Fresh();
        StartTutorial();
        // The change is made after the manager has started and no frame follows, so the broken
        // setup is seen by Validate alone.
        c.change(*tutorial);
        EXPECT_EQ(tutorial->Validate(), c.says);
    }
    // With a speed of 0 the alpha would never fall, the hint would never hide, and the look stage
    // could not end.
    look->FadeSpeed = 0.f;
    EXPECT_EQ(look->Validate(), "FadeSpeed must be above 0, got 0.000000");
}

// Each step takes frame time times the speed off the alpha and keeps the colour; at 0 the hint hides.
TEST_F(TutorialTest, AHintFadesItsTextsAndImagesAtItsSpeedThenHides) {
    game::TextOrImageFader* hint = MakeHint("Hint");
    hint->m_Texts.front()->color = Color(1.f, 0.5f, 0.f, 1.f);
    hint->gameObject()->SetActive(true);
    hint->FadeOut();
    EXPECT_TRUE(hint->bFadingOut);
    rt->RunFrames(6);  // 0.1 s at 4 per second
    EXPECT_NEAR(hint->m_Texts.front()->color.a, 0.6f, 1e-3f);
    EXPECT_NEAR(hint->m_Images.front()->color.a, 0.6f, 1e-3f);
    EXPECT_EQ(hint->m_Texts.front()->color.g, 0.5f);
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    // Sixteen frames in all take off 16 / 60 * 4, about 1.07, more than the full alpha. The result
    // must be exactly 0 and not negative, and the hint hides.
    rt->RunFrames(10);
    EXPECT_EQ(hint->m_Images.front()->color.a, 0.f);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
}

TEST_F(TutorialTest, TheArrowPointsAtEachTargetInTurnAndHidesAfterTheLast) {
    GameObject* first = GameObject::Create("First");
    first->transform()->SetPosition(Vector3(10.f, 0.f, 0.f));
    GameObject* second = GameObject::Create("Second");
    second->transform()->SetPosition(Vector3(0.f, 0.f, -10.f));
    auto* arrow = GameObject::Create("Arrow")->AddComponent<game::TutorialArrow>();
    arrow->ObjectsToPointAt = {Ref<engine::Transform>(first->transform()), Ref<engine::Transform>(second->transform())};
    rt->RunFrames(1);
    // The arrow stands at the origin and the first target lies 10 units along x, so its forward
    // direction is close to (1, 0, 0).
    EXPECT_NEAR(arrow->transform()->forward().x, 1.f, 1e-4f);
    // Destroying the target is what moves the arrow on. The index goes to 1, and the second target
    // along negative z turns forward.z to -1.
    engine::Object::Destroy(first);
    rt->RunFrames(3);
    EXPECT_EQ(arrow->CurObj, 1);
    EXPECT_NEAR(arrow->transform()->forward().z, -1.f, 1e-4f);
    engine::Object::Destroy(second);
    rt->RunFrames(3);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
}

TEST_F(TutorialTest, AnObjectContainerSwitchesItsObjectAsItSays) {
    GameObject* go = GameObject::Create("Switched");
    // The object starts active, so each of the three calls has to change its state; a call that
    // did nothing would be noticed.
    for (bool enable : {false, true, false}) {
        SCOPED_TRACE(enable);
        game::TutorialObjContainer{Ref<GameObject>(go), enable}.Toggle();
        EXPECT_EQ(go->activeSelf(), enable);
    }
    // A container without an object must do nothing; the test passes if the call returns.
    game::TutorialObjContainer{}.Toggle();
}

}  // namespace
