/*
 * Checks how SceneManager queues, builds, swaps and unloads scenes while a Runtime runs frames.
 * The fixture registers three small scenes, each with one recorder on its root, and logs a
 * "loaded:" entry for every sceneLoaded notification into the shared CallRecorder log, so
 * notifications can be ordered against Awake, OnDestroy and the like. A load request only takes
 * effect at the end of a frame, so each test runs at least one frame between the request and its
 * checks.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "tests/support/call_recorder.h"

using namespace engine;
using testsupport::CallRecorder;
using Calls = std::vector<std::string>;

namespace {
void RegisterScene(const std::string& name) {
    // The builder runs later, during the load, so it has to hold its own copy of the name. It sets
    // the label before AddComponent for the same reason: Awake may log at once.
    SceneManager::RegisterScene(name, [name] {
        CallRecorder::NextLabel() = name;
        GameObject::Create(name + "Root")->AddComponent<CallRecorder>();
    });
}

struct Scenes : ::testing::Test {
    Runtime rt;
    void SetUp() override {
        // A scene's place in this list is its build index: LoadScene(0) means Splash.
        SceneManager::SetBuildList({"Splash", "Menu", "Level1"});
        for (const char* n : {"Splash", "Menu", "Level1"}) RegisterScene(n);
        SceneManager::sceneLoaded().Add([](Scene& s, LoadSceneMode) { CallRecorder::Log().push_back("loaded:" + s.name); });
    }
};
}  // namespace

TEST_F(Scenes, LoadHappensAtEndOfFrameWithNotificationBeforeStart) {
    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Untitled");
    rt.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Splash");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    // The scene arrived at the end of the previous frame, so its Start calls wait for this one,
    // after the notification.
    rt.RunFrames(1);
    EXPECT_EQ(CallRecorder::Log(), (Calls{"Splash:Awake", "Splash:OnEnable", "loaded:Splash", "Splash:Start"}));
}

TEST_F(Scenes, SingleLoadTearsDownTheOldSceneButKeepsSurvivors) {
    SceneManager::LoadScene("Splash");
    rt.RunFrames(2);
    GameObject* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    int handle = SceneManager::GetActiveScene().handle;
    CallRecorder::Log().clear();
    SceneManager::LoadScene("Menu");
    rt.RunFrames(1);
    // The second load replaces Menu with a fresh Menu, which shows that the keeper survives more
    // than one switch.
    SceneManager::LoadScene("Menu");
    rt.RunFrames(1);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(GameObject::Find("SplashRoot"), nullptr);
    EXPECT_NE(SceneManager::GetActiveScene().handle, handle);
    // Only the first switch is compared: the old scene is torn down completely before the new one
    // wakes. The entries of the reload come after these five.
    Calls first(CallRecorder::Log().begin(), CallRecorder::Log().begin() + 5);
    EXPECT_EQ(first, (Calls{"Splash:OnDisable", "Splash:OnDestroy", "Menu:Awake", "Menu:OnEnable", "loaded:Menu"}));
}

TEST_F(Scenes, AdditiveLoadNotifiesAndKeepsTheActiveScene) {
    SceneManager::LoadScene("Level1");
    rt.RunFrames(1);
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    rt.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level1");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(CallRecorder::Only("loaded:").back(), "loaded:Menu");
    SceneManager::UnloadSceneAsync("Menu");
    rt.RunFrames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, AsyncProgressWaitsAtPointNineUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Menu");
    // Progress gains 0.3 a frame and stays at 0.9 from the third frame while this is false.
    // Setting it to true lets the next frame finish the load.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        rt.RunFrames(1);
        progress.push_back(op->progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    rt.RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
}

TEST_F(Scenes, UnknownSceneIsRefusedAndTheRuntimeGoesOn) {
    // Index 7 is outside the one-entry list and "Nowhere" was never registered, so each request
    // logs an error and no scene changes.
    SceneManager::SetBuildList({"Splash"});
    LogCapture log;
    SceneManager::LoadScene(7);
    SceneManager::LoadScene("Nowhere");
    rt.RunFrames(2);
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Untitled");
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsOnASingleLoad) {
    // This second before the load must not count afterwards; the 30 frames after it make 0.5 s.
    rt.RunSeconds(1.f);
    SceneManager::LoadScene("Menu");
    rt.RunFrames(1);
    rt.RunFrames(30);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-4);
}

namespace {
// Leaves an object behind when it goes, as an explosion or a dropped pickup would.
class Spawner : public Behaviour {
public:
    // Runs while the old scene is being torn down, so the new object appears in the middle of a
    // scene switch.
    void OnDestroy() override { GameObject::Create("spawned"); }
};
}  // namespace

TEST_F(Scenes, ObjectsSpawnedWhileTheOldSceneGoesNeverLandInTheNewOne) {
    SceneManager::RegisterScene("Old", [] { GameObject::Create("spawner")->AddComponent<Spawner>(); });
    SceneManager::LoadScene("Old");
    rt.RunFrames(1);
    SceneManager::LoadScene("Menu");
    rt.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) EXPECT_NE(root->name, "spawned");
    // The root check covers only the active scene; Find also rules out a leftover anywhere else it
    // can see.
    EXPECT_EQ(GameObject::Find("spawned"), nullptr);
}

TEST_F(Scenes, ABuilderThatThrowsLeavesTheRuntimeAsItWas) {
    SceneManager::RegisterScene("Broken", [] {
        GameObject::Create("half")->AddComponent<CallRecorder>();
        // By now "half" already exists, so the load has to remove it again and keep Splash as the
        // active scene.
        throw std::runtime_error("bad wall");
    });
    SceneManager::LoadScene("Splash");
    rt.RunFrames(1);
    LogCapture log;
    SceneManager::LoadScene("Broken");
    rt.RunFrames(1);
    EXPECT_TRUE(log.Contains("bad wall"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Splash");
    EXPECT_NE(GameObject::Find("SplashRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("half"), nullptr);
    // Awake and OnEnable must again run inside AddComponent; they would be held back if the failed
    // load had left a creation batch open.
    CallRecorder::Log().clear();
    CallRecorder::NextLabel() = "later";
    GameObject::Create("later")->AddComponent<CallRecorder>();
    EXPECT_EQ(CallRecorder::Log(), (Calls{"later:Awake", "later:OnEnable"}));
}
