/*
 * Drives Animator components through a Runtime with a fixed frame time and checks states,
 * transitions, parameters, events and the poses their clips produce. The first fixture uses a
 * controller whose states have only lengths, and records callbacks in g_calls and in a receiver
 * component. PanelRig adds real clips, so that blending and clip lengths can be seen in an
 * object's position and fields. The last tests load controllers from JSON, from files and from
 * code, and check that faulty ones are refused with the path of the bad value.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// Global because the controller creates AnimatorTestLog from its name in the JSON, so a test holds
// no pointer to the instances. SetUp clears it, or calls of an earlier test would remain.
std::vector<std::string> g_calls;

RuntimeOptions Frames(float frameTime, std::string contentDir = {}) {
    RuntimeOptions o;
    o.frameTime = frameTime;
    o.contentDir = std::move(contentDir);
    return o;
}

// States that name this behaviour write to one shared list, which makes the order between an enter
// of one state and an exit of another visible.
class AnimatorTestLog : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { g_calls.push_back("enter " + info.name()); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { g_calls.push_back("exit " + info.name()); }
};
ENGINE_REGISTER_STATE_BEHAVIOUR(AnimatorTestLog);

// Receives the events of the animator on the same object. Step takes no argument and Hit takes an
// int, so both ways of calling an event method are covered.
class AnimatorTestReceiver : public Behaviour {
public:
    int steps = 0;
    std::vector<int> arguments;
    int ikCalls = 0;
    static void Reflect(Reflection<AnimatorTestReceiver>& r) {
        // Events find their methods through these names. OnAnimatorIK needs no entry, since it
        // overrides a virtual function.
        r.Method("Step", &AnimatorTestReceiver::Step).Method("Hit", &AnimatorTestReceiver::Hit);
    }
    void Step() { ++steps; }
    void Hit(int damage) { arguments.push_back(damage); }
    void OnAnimatorIK(int) override { ++ikCalls; }
};
ENGINE_REGISTER_COMPONENT(AnimatorTestReceiver);

// Idle -(Fire trigger and Ready bool, 0.2 s fade)-> Attack -(exit time 1)-> Recover -(exit time 0.5, no fade)-> Idle
const char* kController = R"({
  "parameters": [{"name": "Fire", "type": "trigger"}, {"name": "Ready", "type": "bool"},
                 {"name": "Speed", "type": "float", "default": 2}],
  "layers": [{"name": "Base", "ikPass": true, "states": [
    {"name": "Idle", "length": 1, "behaviours": ["AnimatorTestLog"],
     "events": [{"time": 0.25, "function": "Step"}, {"time": 0.5, "function": "Hit", "argument": 7}],
     "transitions": [{"to": "Attack", "duration": 0.2,
                      "conditions": [{"parameter": "Fire", "mode": "if"}, {"parameter": "Ready", "mode": "if"}]}]},
    {"name": "Attack", "length": 0.5, "loop": false, "behaviours": ["AnimatorTestLog"],
     "transitions": [{"to": "Recover", "hasExitTime": true, "exitTime": 1, "duration": 0.1}]},
    {"name": "Recover", "length": 1, "behaviours": ["AnimatorTestLog"],
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 0.5}]}
  ]}]
})";

// Builds a soldier with a receiver and an animator on one object. At 0.05 s a frame, Idle and
// Recover last 20 frames and Attack lasts 10.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        // Has to come before the Load below, which finds the controller by this name.
        Assets::Add("Soldier", AnimatorController::FromJson(Json::parse(kController), "Soldier"));
        go = GameObject::Create("Soldier");
        receiver = go->AddComponent<AnimatorTestReceiver>();
        animator = go->AddComponent<Animator>();
        animator->runtimeAnimatorController = Assets::Load<AnimatorController>("Soldier");
    }
    bool CurrentIs(const char* name) { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }

    Runtime rt{Frames(0.05f)};
    GameObject* go = nullptr;
    AnimatorTestReceiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerStaysLatchedUntilATransitionTakesItAndTheSourceStaysCurrentWhileFading) {
    animator->SetTrigger("Fire");
    // Ten frames with Fire set and Ready false: the transition needs both, so the trigger must
    // survive all of them.
    rt.RunSeconds(0.5f);
    EXPECT_TRUE(CurrentIs("Idle"));
    EXPECT_TRUE(animator->GetBool("Fire")) << "no transition could use the trigger yet";

    animator->SetBool("Ready", true);
    // This frame takes the transition and uses up the trigger, but the fade itself still stands at
    // 0, so its full 0.2 s follows.
    rt.RunFrames(1);
    EXPECT_FALSE(animator->GetBool("Fire"));
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(CurrentIs("Idle"));
    EXPECT_TRUE(CurrentIs("Base.Idle"));
    // A state answers to its short name and to layer name, dot, state name; the full path hash is
    // made from the long form.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash(), Animator::StringToHash("Base.Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Attack"));

    rt.RunFrames(4);  // 0.2 s of fade
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(CurrentIs("Attack"));
    // With the fade over there is no next state, so the returned info must no longer match Attack.
    EXPECT_FALSE(animator->GetNextAnimatorStateInfo(0).IsName("Attack"));
}

TEST_F(AnimatorTest, ExitTimeTransitionsWaitForTheirNormalizedTime) {
    animator->Play("Recover");
    rt.RunFrames(9);  // 0.45 of Recover
    EXPECT_TRUE(CurrentIs("Recover"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.45f, 1e-4f);
    // The tenth frame brings Recover to 0.5 s of its 1 s length, exactly its exit time.
    rt.RunFrames(1);
    EXPECT_TRUE(CurrentIs("Idle"));
    EXPECT_FALSE(animator->IsInTransition(0)) << "a zero duration switches at once";

    animator->Play("Attack");
    // Exit times count in lengths of the state, not in seconds: Attack lasts 0.5 s, so nine frames
    // are 0.45 / 0.5 = 0.9 of it and the tenth reaches 1.
    rt.RunFrames(9);
    EXPECT_TRUE(CurrentIs("Attack"));
    rt.RunFrames(1);  // normalized time 1 reached
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Recover"));
}

TEST_F(AnimatorTest, StateBehavioursEnterTheNextStateBeforeLeavingTheSource) {
    animator->SetBool("Ready", true);
    animator->SetTrigger("Fire");
    // A state's time runs from the start of the fade into it, so Attack's 0.5 s include the 0.2 s
    // fade. Recover has had at most 0.45 s when the second is over, short of its exit at 0.5 s,
    // which is why the list has no exit for it.
    rt.RunSeconds(1.f);  // Idle -> Attack (0.2 s), Attack ends at 0.5 s into it -> Recover (0.1 s)
    EXPECT_EQ(g_calls, (std::vector<std::string>{"enter Idle", "enter Attack", "exit Idle", "enter Recover",
                                                 "exit Attack"}));
}

TEST_F(AnimatorTest, EventsCallTheirMethodOncePerLoopWithTheirArgument) {
    // Fire is never set, so Idle has no way out and simply loops.
    rt.RunSeconds(3.f);  // three loops of Idle
    EXPECT_EQ(receiver->steps, 3);
    EXPECT_EQ(receiver->arguments, (std::vector<int>{7, 7, 7}));
}

TEST_F(AnimatorTest, UnknownParametersAreIgnoredWithOneWarning) {
    LogCapture log;
    animator->SetFloat("Sped", 1.f);
    animator->SetFloat("Sped", 2.f);
    // Reading an unknown parameter gives 0. It is the third use of the name, yet the whole test
    // allows only one warning for it.
    EXPECT_EQ(animator->GetFloat("Sped"), 0.f);
    animator->SetInteger("Speed", 3);  // wrong type
    // The refused SetInteger leaves the float at its default of 2 from the controller.
    EXPECT_EQ(animator->GetFloat("Speed"), 2.f);
    // One warning for the unknown name and one for the wrong type.
    EXPECT_EQ(log.Count(LogType::Warning), 2);
}

TEST_F(AnimatorTest, IkPassReachesTheObjectsBehavioursAndSpeedScalesTime) {
    animator->speed = 0.5f;
    rt.RunFrames(4);
    EXPECT_EQ(receiver->ikCalls, 4);
    // Four frames are 0.2 s, halved by the speed to 0.1 of the 1 s Idle. The IK calls follow the
    // frames and are not scaled.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.1f, 1e-4f);
    animator->SetEnabled(false);
    // A disabled animator must not send further IK calls, so the count stays at 4.
    rt.RunFrames(2);
    EXPECT_EQ(receiver->ikCalls, 4);
}

// Used twice in PanelRig: on the child its alpha is driven by a curve, on the root its Mark
// collects the events. The string argument covers a third kind of event method.
class AnimatorTestPanel : public Behaviour {
public:
    float alpha = 0.f;
    std::vector<std::string> marks;
    static void Reflect(Reflection<AnimatorTestPanel>& r) {
        r.Field("alpha", &AnimatorTestPanel::alpha).Method("Mark", &AnimatorTestPanel::Mark);
    }
    void Mark(const std::string& what) { marks.push_back(what); }
};
ENGINE_REGISTER_COMPONENT(AnimatorTestPanel);

// A result-screen panel: "Closed" holds it at x = 20, "Open" slides it from 0 to 100 and fades it in over 1 s,
// "Flash" (a 2 s clip) goes back to "Closed" halfway, "Pulse" loops with events from its clip and its own.
const char* kPanelClips[][2] = {
    {"PanelClosed", R"({"length": 1, "curves": [{"path": "Panel", "property": "localPosition.x", "keys": [[0, 20], [1, 20]]}]})"},
    {"PanelOpen", R"({"length": 1, "curves": [
        {"path": "Panel", "property": "localPosition.x", "keys": [[0, 0], [1, 100]]},
        {"path": "Panel", "component": "AnimatorTestPanel", "property": "alpha", "keys": [[0, 0], [1, 1]]}]})"},
    {"PanelFlash", R"({"length": 2})"},
    {"PanelPulse", R"({"length": 1, "events": [{"time": 0.8, "function": "Mark", "argument": "clip 0.8"},
                                               {"time": 0.3, "function": "Mark", "argument": "clip 0.3"}]})"},
};
// States may name their clip under "motion" or "clip"; Open uses the second so that both spellings
// are exercised. Pulse has an event of its own at 0.5, between the two events of its clip.
const char* kPanelController = R"({
  "parameters": [{"name": "Open", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [
    {"name": "Closed", "motion": "PanelClosed",
     "transitions": [{"to": "Open", "duration": 0.25, "conditions": [{"parameter": "Open"}]}]},
    {"name": "Open", "clip": "PanelOpen", "loop": false},
    {"name": "Flash", "motion": "PanelFlash", "transitions": [{"to": "Closed", "hasExitTime": true, "exitTime": 0.5}]},
    {"name": "Pulse", "motion": "PanelPulse", "events": [{"time": 0.5, "function": "Mark", "argument": "state 0.5"}]}
  ]}]
})";

// The panel object under an animator root; the runtime's frame time is the case's.
struct PanelRig {
    explicit PanelRig(float frameTime) : rt(Frames(frameTime)) {
        // Clips go in before the controller, because FromJson looks up the clip each state names
        // and throws when there is none.
        for (auto& [name, json] : kPanelClips) Assets::Add(name, AnimationClip::FromJson(Json::parse(json), name));
        Assets::Add("Panel", AnimatorController::FromJson(Json::parse(kPanelController), "Panel"));
        GameObject* root = GameObject::Create("ResultScreen");
        panelObject = GameObject::Create("Panel", root->transform());
        // The child's panel is the one the curves reach through the path "Panel"; the root's panel
        // sits next to the animator and gets the events.
        panel = panelObject->AddComponent<AnimatorTestPanel>();
        events = root->AddComponent<AnimatorTestPanel>();
        animator = root->AddComponent<Animator>();
        animator->runtimeAnimatorController = Assets::Load<AnimatorController>("Panel");
    }
    float X() const { return panelObject->transform()->localPosition().x; }

    Runtime rt;
    GameObject* panelObject = nullptr;
    AnimatorTestPanel* panel = nullptr;
    AnimatorTestPanel* events = nullptr;
    Animator* animator = nullptr;
};

TEST(AnimatorMotion, AStatePlaysItsClipOnTheObjectsChildrenAndFields) {
    PanelRig rig(0.05f);
    rig.animator->Play("Open");
    rig.rt.RunFrames(10);
    // Ten frames are 0.5 s, half of a slide from 0 to 100 and half of a fade from 0 to 1.
    EXPECT_NEAR(rig.X(), 50.f, 1e-3f);
    EXPECT_NEAR(rig.panel->alpha, 0.5f, 1e-5f);
    AnimatorStateInfo info = rig.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Open"));
    EXPECT_NEAR(info.normalizedTime(), 0.5f, 1e-4f);
    EXPECT_EQ(info.length(), 1.f) << "from the clip";

    rig.rt.RunFrames(20);
    EXPECT_NEAR(rig.X(), 100.f, 1e-3f) << "a state that does not loop holds its last pose";
    // The pose stops at the end of the clip but the normalized time runs on: 30 frames are 1.5 s
    // of a 1 s clip.
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.5f, 1e-3f);
}

TEST(AnimatorMotion, ATransitionBlendsBothClipsByItsWeight) {
    PanelRig rig(0.05f);
    // Lets Closed settle at 20 before the trigger, so the fade starts from a known pose.
    rig.rt.RunFrames(2);
    EXPECT_NEAR(rig.X(), 20.f, 1e-4f);
    rig.animator->SetTrigger("Open");
    // Each frame of the 0.25 s fade: (1 - w) * 20 from Closed + w * (100 * t) from Open, t the time into Open.
    const float expected[] = {20.f, 17.f, 16.f, 17.f, 20.f, 25.f, 30.f};
    // Frame 0 only starts the fade, with w = 0. At frame 2, w = 0.1 / 0.25 = 0.4 and t = 0.1 s, so
    // x = 0.6 * 20 + 0.4 * 10 = 16. From frame 5 on w is 1 and Open alone gives 100 * t: 25, then
    // 30.
    for (size_t frame = 0; frame < std::size(expected); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        rig.rt.RunFrames(1);
        EXPECT_NEAR(rig.X(), expected[frame], 1e-3f);
    }
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // Open has run 0.3 s since the fade began, and its alpha curve rises by 1 a second.
    EXPECT_NEAR(rig.panel->alpha, 0.3f, 1e-4f);
}

TEST(AnimatorMotion, ExitTimeIsMeasuredOnTheClipsLength) {
    PanelRig rig(0.05f);
    rig.animator->Play("Flash");
    // 0.5 s of the 2 s clip is 0.25. Were the length taken as 1 s, the state would already have
    // left at its exit time of 0.5.
    rig.rt.RunFrames(10);
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.25f, 1e-4f);
    // 19 frames make 0.95 s, just short of half the clip; the next frame reaches 1 s and leaves,
    // with no fade.
    rig.rt.RunFrames(9);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Flash"));
    rig.rt.RunFrames(1);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
}

TEST(AnimatorMotion, ClipAndStateEventsFireOncePerLoopInTimeOrderWhateverTheFrameStep) {
    // The clip lists 0.8 before 0.3 and the state's event belongs between them, so this order
    // needs both lists merged and sorted by time.
    const std::vector<std::string> loop = {"clip 0.3", "state 0.5", "clip 0.8"};
    for (float frameTime : {0.05f, 0.3f}) {
        SCOPED_TRACE(frameTime);
        PanelRig rig(frameTime);
        rig.animator->Play("Pulse");
        // Rounding instead of truncating gives 60 and 10 frames even if the float division lands
        // just below a whole number. With the 0.3 s step, the frame from 1.2 to 1.5 s can cover
        // the events at 1.3 and 1.5 together, and they still have to come in order.
        rig.rt.RunFrames(static_cast<int>(std::lround(3.f / frameTime)));
        std::vector<std::string> expected;
        for (int i = 0; i < 3; ++i) expected.insert(expected.end(), loop.begin(), loop.end());
        EXPECT_EQ(rig.events->marks, expected);
        EXPECT_TRUE(rig.panel->marks.empty()) << "events go to the animator's own object";
    }
}

TEST(AnimatorControllerLoad, ReadsFromContentAndNamesTheFaultyPath) {
    auto dir = std::filesystem::temp_directory_path() / ("animator_controller_load_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "animators");
    std::ofstream(dir / "animators" / "Good.json") << kController;
    std::ofstream(dir / "animators" / "Bad.json")
        << R"({"parameters": [], "layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]}]})";
    Runtime rt(Frames(1.f / 60.f, dir.string()));
    auto good = Assets::Load<AnimatorController>("Good");
    // ASSERT rather than EXPECT, because the next check dereferences good.
    ASSERT_TRUE(good);
    EXPECT_EQ(good->layers[0].states.size(), 3u);
    // Starts after the good load, so the first entry belongs to Bad.
    LogCapture log;
    EXPECT_FALSE(Assets::Load<AnimatorController>("Bad"));
    EXPECT_TRUE(log.Contains("Bad.json: layers[0].states[0].transitions[0].to: no state named 'B'")) << log.entries()[0].message;
    EXPECT_FALSE(Assets::Load<AnimatorController>("Missing"));
    EXPECT_TRUE(log.Contains("Missing.json: cannot open"));
    std::filesystem::remove_all(dir);
}

TEST(AnimatorControllerLoad, NumbersOutOfRangeAreRefusedByPath) {
    Runtime rt;
    // Rows below name this clip, so it must be registered first. Its length of 2 s makes an event
    // at 1.5 valid for a state that plays it, while a state with no clip and no length allows only
    // 0 to 1.
    Assets::Add("Slide", AnimationClip::FromJson(Json::parse(R"({"length": 2})"), "Slide"));
    const char* bad[][2] = {
        {R"({"parameters": [{"name": "P", "default": 1e39}], "layers": [{"states": [{"name": "A"}]}]})",
         "parameters[0].default: must be a finite number, got inf"},
        {R"({"layers": [{"weight": 1.5, "states": [{"name": "A"}]}]})", "layers[0].weight: must be between 0 and 1"},
        {R"({"layers": [{"states": [{"name": "A", "length": 1e39}]}]})",
         "layers[0].states[0].length: must be a finite number above 0, got inf"},
        {R"({"layers": [{"states": [{"name": "A", "length": -2}]}]})", "layers[0].states[0].length: must be a finite"},
        {R"({"layers": [{"states": [{"name": "A", "speed": -1e39}]}]})",
         "layers[0].states[0].speed: must be a finite number, got -inf"},
        {R"({"layers": [{"states": [{"name": "A", "events": [{"time": 1.5, "function": "F"}]}]}]})",
         "layers[0].states[0].events[0].time: must be between 0 and 1"},
        {R"({"layers": [{"states": [{"name": "A", "motion": "Slide", "events": [{"time": 1.5, "function": "F"}]}]}]})", ""},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "hasExitTime": true, "exitTime": 1e39}]}]}]})",
         "layers[0].states[0].transitions[0].exitTime: must be a finite number of at least 0, got inf"},
        {R"({"layers": [{"states": [{"name": "A"}], "anyState": [{"to": "A", "hasExitTime": true, "duration": 1e39}]}]})",
         "layers[0].anyState[0].duration: must be a finite number of at least 0, got inf"},
        {R"({"parameters": [{"name": "P"}], "layers": [{"states": [{"name": "A", "transitions": [{"to": "A",
            "conditions": [{"parameter": "P", "mode": "greater", "threshold": 1e39}]}]}]}]})",
         "layers[0].states[0].transitions[0].conditions[0].threshold: must be a finite number, got inf"},
        {R"({"layers": [{"states": [{"name": "A", "motion": "Nowhere"}]}]})", "layers[0].states[0].motion: no clip named 'Nowhere'"},
        {R"({"layers": [{"states": [{"name": "A", "moton": "Slide"}]}]})", "layers[0].states[0].moton: unknown key"},
        {R"({"layers": [{"states": [{"name": "A"}], "anyState": [{"to": "A", "hasExitTime": true, "exit": 1}]}]})",
         "layers[0].anyState[0].exit: unknown key"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "Slide", "length": 3}]}]})",
         "layers[0].states[0].length: a state with a clip takes the clip's length"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "Slide", "motion": "Slide"}]}]})", "layers[0].states[0].clip"},
    };
    for (auto& [json, says] : bad) {
        SCOPED_TRACE(json);
        LogCapture log;  // a missing clip also logs its own file
        try {
            AnimatorController::FromJson(Json::parse(json), "X");
            // An entry with empty text is JSON that must load, so for it the failure is an
            // exception, reported in the catch.
            if (*says) ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            if (!*says) ADD_FAILURE() << e.what();
            EXPECT_TRUE(std::string(e.what()).starts_with(says)) << e.what();
        }
    }
}

TEST(AnimatorControllerLoad, AStateOnAnInfiniteClipIsRefusedWithBothFilesNamed) {
    auto dir = std::filesystem::temp_directory_path() / ("animator_infinite_clip_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "animators");
    std::filesystem::create_directories(dir / "clips");
    std::ofstream(dir / "clips" / "Endless.json") << R"({"length": 1e39, "wrapMode": "loop"})";
    // The controller itself is sound apart from its clip. Loading it pulls in the clip by name, so
    // the clip's refusal is logged first under its own file and then again as a missing clip under
    // the controller's.
    std::ofstream(dir / "animators" / "Panel.json") << R"({"layers": [{"states": [{"name": "Open", "motion": "Endless"}]}]})";
    Runtime rt(Frames(1.f / 60.f, dir.string()));
    LogCapture log;
    EXPECT_FALSE(Assets::Load<AnimatorController>("Panel"));
    EXPECT_TRUE(log.Contains("clips/Endless.json: length: must be a finite number above 0, got inf"));
    EXPECT_TRUE(log.Contains("animators/Panel.json: layers[0].states[0].motion: no clip named 'Endless'"));
    std::filesystem::remove_all(dir);
}

// A controller assembled in code never passes through FromJson, so its faults come to light only
// when the animator takes it up.
TEST(AnimatorControllerCode, AFaultyControllerBuiltInCodeIsRefusedOnceAndTheAnimatorStaysQuiet) {
    Runtime rt;
    auto c = std::make_shared<AnimatorController>();
    c->name = "Turret";
    c->parameters.push_back({"Alert", AnimatorParameterType::Bool, 0.f});
    AnimatorLayer layer;
    layer.name = "Base";
    layer.states.emplace_back().name = "Scan";
    // A reference into layer, which is copied into the controller further down; changes made
    // through it after that copy would not reach the controller.
    AnimatorTransition& again = layer.states[0].transitions.emplace_back();
    again.destination = "Scan";
    // Greater compares numbers, but Alert is a bool, and this mismatch is the fault the test
    // expects to be named.
    again.conditions = {{AnimatorConditionMode::Greater, "Alert", 0.f}};
    c->layers.push_back(layer);
    auto* animator = GameObject::Create("Turret")->AddComponent<Animator>();
    animator->runtimeAnimatorController = c;
    LogCapture log;
    rt.RunFrames(3);
    animator->SetBool("Alert", true);
    // Three frames and a SetBool went by, and the refused controller may be reported only once in
    // all of them.
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains("Turret: layers[0].states[0].transitions[0].conditions[0].mode: does not fit parameter 'Alert'"));
    // No state is entered from a refused controller, not even the valid first one.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Scan"));

    c->layers[0].states[0].transitions[0].conditions[0].mode = AnimatorConditionMode::If;
    // The valid controller goes in as a copy, a different object from the refused one. The test
    // does not show that a change made in place would be noticed.
    auto fixed = std::make_shared<AnimatorController>(*c);
    animator->runtimeAnimatorController = fixed;
    rt.RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Scan"));
}

}  // namespace
}  // namespace engine
