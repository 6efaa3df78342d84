/*
 * Exercises both directions between the game and its host. A call goes to whichever host was
 * installed last; an answer comes back as object name, method name and value, waits in a queue,
 * and is delivered by a later frame through the object's reflected methods. The pair of object and
 * method has to be accepted beforehand, or the answer is refused with a warning. The tests put
 * probe components at the receiving end and run frames to move answers along.
 */
#include "engine/services/host_activity.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/services/host_desktop.h"
#include "engine/services/host_none.h"
#include "engine/services/host_scripted.h"

namespace engine_test {
namespace {

using engine::HostActivity;
using engine::HostCall;
using engine::LogCapture;

// Notes every answer it gets as "method:value".
struct AnswerProbe : engine::Behaviour {
    std::vector<std::string> got;
    // The strings here are what an answer's method name is matched against, so "setPolicy" has to
    // keep its small s although the function is SetPolicy.
    static void Reflect(engine::Reflection<AnswerProbe>& r) {
        r.Method("Reward", &AnswerProbe::Reward).Method("setPolicy", &AnswerProbe::SetPolicy);
    }
    // Takes no value, so an answer to it is noted by its name alone, without the colon.
    void Reward() { got.push_back("Reward"); }
    void SetPolicy(std::string value) { got.push_back("setPolicy:" + value); }
};
ENGINE_REGISTER_COMPONENT(AnswerProbe);

// The name matters: answers find their object by it.
AnswerProbe* Probe(const char* name) { return engine::GameObject::Create(name)->AddComponent<AnswerProbe>(); }

TEST(HostActivity, AnswersReachOnlyTheAcceptedPairsAtTheEndOfTheFrame) {
    engine::Runtime rt;
    auto& host = HostActivity::Install<engine::HostScripted>();
    AnswerProbe* asked = Probe("Asked");
    AnswerProbe* other = Probe("Other");
    HostActivity::AcceptAnswers("Asked", "setPolicy");
    struct Case {
        const char* object;
        const char* method;
        bool delivered;
    } cases[] = {
        {"Asked", "setPolicy", true},
        {"Asked", "Reward", false},  // the object is known, the method is not
        {"Other", "setPolicy", false},  // the method is known, but this object never asked
        {"Nobody", "Reward", false},
    };
    // The cases share one runtime and its probes, so the notes are cleared for each, and a new
    // LogCapture keeps the warning counts apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + "." + c.method);
        LogCapture log;
        asked->got.clear();
        host.Answer(c.object, c.method, "-1");
        // Answer only queues. Delivering at once would run game code in the middle of whatever the
        // host was doing.
        EXPECT_TRUE(asked->got.empty()) << "delivered inside the call that answered";
        rt.RunFrames(1);
        EXPECT_EQ(asked->got, c.delivered ? std::vector<std::string>{"setPolicy:-1"} : std::vector<std::string>{});
        EXPECT_TRUE(other->got.empty());
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.delivered ? 0 : 1);
        EXPECT_EQ(log.Contains("refused"), !c.delivered);
    }
}

TEST(HostActivity, AnAcceptedAnswerWithoutItsObjectIsDroppedWithOneLine) {
    engine::Runtime rt;
    auto& host = HostActivity::Install<engine::HostScripted>();
    AnswerProbe* probe = Probe("Asked");
    HostActivity::AcceptAnswers("Asked", "Reward");
    // The pair stays accepted, so the answer gets past the refusal check and is dropped later,
    // when delivery looks for an active object of that name.
    probe->gameObject()->SetActive(false);
    LogCapture log;
    host.Answer("Asked", "Reward");
    rt.RunFrames(1);
    EXPECT_TRUE(probe->got.empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("no active object"));
}

// An answer that makes the game call the host again: the host's next answer waits for the next frame.
struct Chain : engine::Behaviour {
    int rewards = 0;
    static void Reflect(engine::Reflection<Chain>& r) { r.Method("Reward", &Chain::Reward); }
    // Queues the next answer while this one is being delivered. If delivery kept going until the
    // queue was empty, a single frame would never end.
    void Reward() {
        ++rewards;
        HostActivity::Answer({"Chain", "Reward", ""});
    }
};
ENGINE_REGISTER_COMPONENT(Chain);

TEST(HostActivity, AnswersQueuedDuringDeliveryWaitForTheNextFrame) {
    engine::Runtime rt;
    auto& host = HostActivity::Install<engine::HostScripted>();
    auto* chain = engine::GameObject::Create("Chain")->AddComponent<Chain>();
    HostActivity::AcceptAnswers("Chain", "Reward");
    host.Answer("Chain", "Reward");
    rt.RunFrames(1);
    EXPECT_EQ(chain->rewards, 1);
    // Each frame delivers one answer and queues one more, so two frames take the count from 1 to
    // 3.
    rt.RunFrames(2);
    EXPECT_EQ(chain->rewards, 3);
}

TEST(HostActivity, TheScriptedHostRecordsEveryCallAndTheAbsentHostTakesNone) {
    engine::Runtime rt;
    auto& host = HostActivity::Install<engine::HostScripted>();
    EXPECT_TRUE(HostActivity::Call("ShowADOnPlay"));
    EXPECT_TRUE(HostActivity::Call("ShowVideo", {"KV", "Reward", ""}));
    // Calls are compared in order and with their arguments; a call made without any is recorded
    // with an empty list.
    EXPECT_EQ(host.calls, (std::vector<HostCall>{{"ShowADOnPlay", {}}, {"ShowVideo", {"KV", "Reward", ""}}}));

    HostActivity::Install<engine::HostNone>();
    LogCapture log;
    EXPECT_FALSE(HostActivity::Call("ShowADOnPlay"));
    EXPECT_FALSE(HostActivity::Call("ShowVideo", {"KV", "Reward", ""}));
    EXPECT_TRUE(log.entries().empty()) << "the caller says what failed, in its own words";
}

TEST(HostActivity, TheDesktopHostRewardsAVideoAfterItsRealTimeAndAlsoAtTimeScaleZero) {
    engine::Runtime rt;
    HostActivity::Install<engine::HostDesktop>(1.0);
    AnswerProbe* probe = Probe("Rewards");
    HostActivity::AcceptAnswers("Rewards", "Reward");
    // Scaled time stands still from here on, so a reward can come only from a clock that ignores
    // the time scale.
    engine::Time::SetTimeScale(0.f);
    LogCapture log;
    EXPECT_TRUE(HostActivity::Call("ShowVideo", {"Rewards", "Reward", ""}));
    EXPECT_TRUE(log.Contains("ShowVideo(\"Rewards\", \"Reward\", \"\")"));
    // The video lasts 1.0 s: 0.9 s is too early and 1.1 s in all is past it. The margin of 0.1 s
    // on both sides keeps the check independent of the exact frame length.
    rt.RunSeconds(0.9f);
    EXPECT_TRUE(probe->got.empty());
    rt.RunSeconds(0.2f);
    EXPECT_EQ(probe->got, std::vector<std::string>{"Reward"});
    rt.RunSeconds(2.f);
    EXPECT_EQ(probe->got.size(), 1u) << "one video, one answer";
}

TEST(HostActivity, TheDesktopHostAnswersQueriesMinusOneAndTakesAdvertsAndNeedsAnAddressForAnswers) {
    engine::Runtime rt;
    HostActivity::Install<engine::HostDesktop>();
    AnswerProbe* probe = Probe("Policy");
    HostActivity::AcceptAnswers("Policy", "setPolicy");
    LogCapture log;
    // The first two arguments are the address for the answer. The "1" passed as the third is not
    // echoed: the answer is -1.
    EXPECT_TRUE(HostActivity::Call("SetPolicy", {"Policy", "setPolicy", "1"}));
    EXPECT_TRUE(probe->got.empty());
    rt.RunFrames(1);
    EXPECT_EQ(probe->got, std::vector<std::string>{"setPolicy:-1"});

    EXPECT_TRUE(HostActivity::Call("ShowADOnPlay"));
    EXPECT_TRUE(log.Contains("ShowADOnPlay()"));
    // A call that wants an answer is turned down when its arguments don't fit, even if, as in the
    // second case, they name a pair that was accepted.
    const HostCall unanswerable[] = {{"ShowVideo", {}}, {"ShowVideo", {"Policy", "setPolicy"}}, {"SetEmail", {"x"}}};
    for (const HostCall& call : unanswerable) {
        SCOPED_TRACE(call.method + " with " + std::to_string(call.args.size()) + " arguments");
        EXPECT_FALSE(HostActivity::Call(call.method, call.args));
    }
    // Gives a refused call time to answer all the same; the one note left is from SetPolicy.
    rt.RunSeconds(3.f);
    EXPECT_EQ(probe->got.size(), 1u);
}

TEST(HostActivity, TheDesktopVideoTimeComesFromTheEnvironment) {
    engine::Runtime rt;
    struct Case {
        const char* text;
        double seconds;
        bool warns;
    } cases[] = {{"", engine::HostDesktop::kVideoSeconds, false}, {"0.5", 0.5, false}, {"0", 0.0, false},
                 {"-1", engine::HostDesktop::kVideoSeconds, true}, {"soon", engine::HostDesktop::kVideoSeconds, true},
                 {"2s", engine::HostDesktop::kVideoSeconds, true}, {"inf", engine::HostDesktop::kVideoSeconds, true}};
    // "0" is a valid time and must not be mistaken for a missing one. Negative, non-numeric and
    // infinite text, and a number with trailing letters such as "2s", each give one warning and
    // the default.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        setenv("VS_HOST_VIDEO_SECONDS", c.text, 1);
        LogCapture log;
        EXPECT_EQ(engine::HostDesktop::ConfiguredVideoSeconds(), c.seconds);
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.warns ? 1 : 0);
    }
    // The environment belongs to the whole process, so a value left here would reach the tests
    // that run after this one.
    unsetenv("VS_HOST_VIDEO_SECONDS");
}

}  // namespace
}  // namespace engine_test
