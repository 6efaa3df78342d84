/*
 * Sends video and ad requests through KVADManager and checks what reaches the host and what comes
 * back. A video request puts its reward into the single slot of KVRewardManager and tells the host
 * which object and method to answer; the answer then pays out the slot. The scripted host records
 * calls and answers on demand, while HostNone and HostDesktop stand for no host and for one that
 * answers after a delay.
 */
#include "game/publisher/kvad_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/services/application.h"
#include "engine/services/host_activity.h"
#include "engine/services/host_desktop.h"
#include "engine/services/host_none.h"
#include "engine/services/host_scripted.h"
#include "engine/services/player_prefs.h"
#include "game/publisher/kv_reward_manager.h"
#include "tests/game/core/core_test_support.h"
#include "tests/game/publisher/publisher_test_support.h"

namespace {

using engine::HostActivity;
using engine::HostCall;
using engine::LogCapture;
using game::KVADManager;
using game::KVRewardManager;

// A runtime whose host is scripted, with empty scenes of the build list to move between.
struct RewardRoad : ::testing::Test {
    // Declared before host, because members are built in this order and the runtime has to exist
    // when the host is installed.
    engine::Runtime rt;
    engine::HostScripted& host = HostActivity::Install<engine::HostScripted>();
    std::vector<std::string> granted;

    void SetUp() override { game_test::RegisterEmptyScenes(); }
    std::function<void()> Grant(const std::string& what) {
        return [this, what] { granted.push_back(what); };
    }
    // Answers on the reward manager's object with its reward method, then runs a frame so that the
    // answer is delivered.
    void AnswerReward() {
        host.Answer(KVRewardManager::kObjectName, KVRewardManager::kAnswer);
        rt.RunFrames(1);
    }
};

TEST_F(RewardRoad, TheFirstRequestMakesTheManagerAtTheOriginAndLaterOnesReuseItAcrossScenes) {
    // Lies away from the origin, so the position check below cannot pass just because everything
    // in the scene is at 0.
    engine::GameObject::Create("Elsewhere")->transform()->SetPosition({3, 4, 5});
    LogCapture log;
    KVADManager::ShowVideo(Grant("a"));
    const HostCall video{"ShowVideo", {"KV_RewardManager", "RewardCallBack", ""}};
    EXPECT_EQ(host.calls, std::vector<HostCall>{video});
    KVRewardManager* manager = KVRewardManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject(), engine::GameObject::Find("KV_RewardManager"));
    EXPECT_EQ(manager->transform()->position(), engine::Vector3(0.f));
    EXPECT_EQ(manager->transform()->localScale(), engine::Vector3(1.f));
    EXPECT_TRUE(log.Contains("激励管理器已就绪"));

    // The scene change must not take the manager with it: the second request finds the same object
    // and creates no other.
    game_test::LoadNow(rt, "Menu");
    KVADManager::ShowVideo(Grant("b"));
    EXPECT_EQ(KVRewardManager::instance(), manager);
    EXPECT_EQ(engine::Object::FindObjectsOfType<KVRewardManager>().size(), 1u);
    EXPECT_EQ(host.calls, (std::vector<HostCall>{video, video}));
    // Both requests reached the host, yet the slot holds only b, which replaced a, so one answer
    // grants b alone.
    AnswerReward();
    EXPECT_EQ(granted, std::vector<std::string>{"b"});
}

TEST_F(RewardRoad, OneAnswerGrantsTheLatestRequestOnceAndAnAnswerWithoutARequestNothing) {
    KVADManager::ShowVideo(Grant("first"));
    KVADManager::ShowVideo(Grant("second"));
    AnswerReward();
    EXPECT_EQ(granted, std::vector<std::string>{"second"});
    AnswerReward();
    EXPECT_EQ(granted, std::vector<std::string>{"second"});
    // rewardAction tells whether a request is waiting, and the first answer has already emptied
    // the slot.
    EXPECT_FALSE(KVRewardManager::rewardAction());

    KVADManager::ShowVideo(nullptr);  // a video without a reward still takes the slot
    EXPECT_TRUE(KVRewardManager::rewardAction());
    AnswerReward();
    EXPECT_FALSE(KVRewardManager::rewardAction());
    EXPECT_EQ(granted, std::vector<std::string>{"second"});
}

TEST_F(RewardRoad, ARewardThatAsksForTheNextVideoKeepsThatOneWaiting) {
    // The slot has to be emptied before the reward runs. Cleared afterwards, it would lose the
    // request that the reward itself has just made, and the second answer would grant nothing.
    KVADManager::ShowVideo([this] {
        granted.push_back("first");
        KVADManager::ShowVideo(Grant("next"));
    });
    AnswerReward();
    EXPECT_EQ(granted, std::vector<std::string>{"first"});
    AnswerReward();
    EXPECT_EQ(granted, (std::vector<std::string>{"first", "next"}));
}

TEST_F(RewardRoad, ARewardWhoseOwnerWasUnloadedIsDropped) {
    auto* panel = engine::GameObject::Create("SaveMePanel");
    // The second argument ties the reward to an owner. Loading another scene destroys the panel,
    // so the answer frees the slot without granting.
    KVADManager::ShowVideo(Grant("continue"), panel);
    game_test::LoadNow(rt, "LevelSelect");
    AnswerReward();
    EXPECT_TRUE(granted.empty());
    EXPECT_FALSE(KVRewardManager::rewardAction());

    auto* alive = engine::GameObject::Create("Shop");
    KVADManager::ShowVideo(Grant("cubes"), alive);
    AnswerReward();
    EXPECT_EQ(granted, std::vector<std::string>{"cubes"});
}

TEST_F(RewardRoad, OnlyTheRewardAndTheServiceQueriesOfTheAskersGetThrough) {
    KVADManager::ShowVideo(Grant("video"));
    auto* policy = engine::GameObject::Create("PolicyButton")->AddComponent<game_test::HostAnswerProbe>();
    auto* other = engine::GameObject::Create("OtherButton")->AddComponent<game_test::HostAnswerProbe>();
    KVADManager::ShowAD("SetPolicy", "PolicyButton", "setPolicy", "1");
    KVADManager::ShowAD("SetOther", "OtherButton", "setOther", "1");
    LogCapture log;
    // Four answers to be turned away, with one warning for each: a method other than the reward's
    // on the manager, the reward's method on a button, and two on a button whose SetOther request
    // opened the way for neither.
    host.Answer("KV_RewardManager", "Reset");
    host.Answer("PolicyButton", KVRewardManager::kAnswer);
    host.Answer("OtherButton", "setOther", "-1");
    host.Answer("OtherButton", "setPolicy", "-1");
    rt.RunFrames(1);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 4);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(other->got.empty());

    host.Answer("PolicyButton", "setPolicy", "-1");
    // The refused answers left the slot alone, so the waiting video still pays out.
    AnswerReward();
    EXPECT_EQ(policy->got, std::vector<std::string>{"setPolicy:-1"});
    EXPECT_EQ(granted, std::vector<std::string>{"video"});
}

TEST(KVADManager, WithoutAHostEveryCallLogsItsLineAndNothingIsGranted) {
    engine::Runtime rt;
    HostActivity::Install<engine::HostNone>();
    // The logged lines must match in full and in order. ShowOV logs two because it makes two host
    // calls. ShowVideo is the first case to need the reward manager, so the line that the manager
    // is ready comes before its own.
    struct Case {
        const char* call;
        std::function<void()> make;
        std::vector<std::string> lines;
    } cases[] = {
        {"ShowTestNative", KVADManager::ShowTestNative, {"接口：ShowTestNative()没有实现"}},
        {"ShowTestTable", KVADManager::ShowTestTable, {"接口：ShowTestChaPing()没有实现"}},
        {"ShowADOnPlay", KVADManager::ShowADOnPlay, {"接口：ShowADOnPlay()没有实现"}},
        {"ShowADOnAnyWhere", KVADManager::ShowADOnAnyWhere, {"接口：ShowADOnAnyWhere()没有实现"}},
        {"ShowADOnFinish", KVADManager::ShowADOnFinish, {"接口：ShowADOnFinish()没有实现"}},
        {"ShowOV", [] { KVADManager::ShowOV(); }, {"接口：ShowOPPO()没有实现", "接口：ShowVIVO()没有实现"}},
        {"form 1", [] { KVADManager::ShowAD("Show233", "Menu"); }, {"接口：Show233(String GameObjectName)没有实现"}},
        {"form 2",
         [] { KVADManager::ShowAD("SetX", "Menu", "setX"); },
         {"接口：SetX(String GameObjectName,String Method)没有实现"}},
        {"ShowVideo",
         [] { KVADManager::ShowVideo([] { ADD_FAILURE() << "granted without a host"; }); },
         {"激励管理器已就绪", "接口：ShowVideo(String GameObjectName,String Method,String CallbackValue)没有实现"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // A new capture for each case keeps the lines of one call apart from those of the calls
        // before it.
        LogCapture log;
        c.make();
        std::vector<std::string> lines;
        for (const auto& entry : log.entries()) lines.push_back(entry.message);
        EXPECT_EQ(lines, c.lines);
    }
    rt.RunSeconds(5.f);
    EXPECT_TRUE(KVRewardManager::rewardAction()) << "the reward stays waiting, neither granted nor withdrawn";
}

TEST(KVADManager, TheDesktopHostRewardsTheVideoInRealTimeAtTimeScaleZero) {
    engine::Runtime rt;
    HostActivity::Install<engine::HostDesktop>(1.5);
    engine::Time::SetTimeScale(0.f);
    int granted = 0;
    KVADManager::ShowVideo([&] { ++granted; });
    // The host is set to 1.5 seconds: nothing is granted at 1.4 and the reward is there by 1.6,
    // although scaled time stands still.
    rt.RunSeconds(1.4f);
    EXPECT_EQ(granted, 0);
    rt.RunSeconds(0.2f);
    EXPECT_EQ(granted, 1);
}

TEST(KVADManager, ShowOVShowsThePairOnEvery_ClickNumPlusOne_thCallAndTheCountSurvivesARestart) {
    // The pair is due when the count of calls reaches clickNum + 1. With clickNum 2, the first two
    // calls only count and the third shows; with 0, each call shows.
    struct Case {
        int clickNum;
        std::vector<bool> shown;
    } cases[] = {{0, {true, true, true}}, {1, {false, true, false, true}}, {2, {false, false, true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("clickNum " + std::to_string(c.clickNum));
        engine::Runtime rt;
        auto& host = HostActivity::Install<engine::HostScripted>();
        // Each clickNum gets its own key, so the stored count of one case cannot shift the next.
        const std::string key = "OV" + std::to_string(c.clickNum);
        for (bool expected : c.shown) {
            host.calls.clear();
            KVADManager::ShowOV(key, c.clickNum);
            const std::vector<HostCall> pair = {{"ShowOPPO", {}}, {"ShowVIVO", {}}};
            EXPECT_EQ(host.calls, expected ? pair : std::vector<HostCall>{});
        }
    }
    {
        engine::Runtime rt;
        HostActivity::Install<engine::HostScripted>();
        // With clickNum 1 this first call shows nothing and only raises the stored count. The
        // enclosing block then ends this runtime before the next one is made.
        KVADManager::ShowOV("Restart", 1);
        engine::Application::Quit();
    }
    engine::Runtime rt;
    auto& host = HostActivity::Install<engine::HostScripted>();
    KVADManager::ShowOV("Restart", 1);
    // The count carried over makes this the second call, so both host calls are made and the count
    // goes back to 0. Had it been lost, this would be a first call again and show nothing.
    EXPECT_EQ(host.calls.size(), 2u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Restart"), 0);
}

}  // namespace
