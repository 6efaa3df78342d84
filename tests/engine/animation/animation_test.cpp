/*
 * Runs clips on an Animation component through a Runtime with a fixed frame time and checks the
 * pose, component fields and method calls they leave behind. The fixture gives a test a fresh gun
 * object with a Barrel child, a lamp on that child and the clip Slide; the test starts clips, runs
 * a counted number of frames and compares with the clip's keys at frame count times 0.1 s. The
 * later tests feed JSON and keys straight to clip loading and curve evaluation, without a scene.
 */
#include "engine/animation/animation.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// Target for curves and events. intensity is a float, so a curve can drive it; shots is an int
// that Shoot counts up, and doubles as a field that a curve must leave alone.
class AnimationTestLamp : public Behaviour {
public:
    float intensity = 0.f;
    int shots = 0;
    static void Reflect(Reflection<AnimationTestLamp>& r) {
        r.Field("intensity", &AnimationTestLamp::intensity)
            .Field("shots", &AnimationTestLamp::shots)
            .Method("Shoot", &AnimationTestLamp::Shoot);
    }
    void Shoot() { ++shots; }
};
ENGINE_REGISTER_COMPONENT(AnimationTestLamp);

// A fixed frame time ties clip time to the number of frames run: four frames of 0.1 s put a clip
// at 0.4 s on a machine of any speed.
RuntimeOptions Frames(float frameTime) {
    RuntimeOptions o;
    o.frameTime = frameTime;
    return o;
}

// One name serves as the clip's label and as its asset key. JSON that FromJson refuses throws
// here, before anything is registered.
std::shared_ptr<AnimationClip> Clip(const char* json, const char* name) {
    auto clip = AnimationClip::FromJson(Json::parse(json), name);
    Assets::Add(name, clip);
    return clip;
}

// rt is a member, so it exists before SetUp creates the objects and lives until the test body is
// done.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Moves the object along x from 0 to 1 over one second.
        slide = Clip(R"({"length": 1, "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]})", "Slide");
        go = GameObject::Create("Gun");
        child = GameObject::Create("Barrel", go->transform());
        lamp = child->AddComponent<AnimationTestLamp>();
        animation = go->AddComponent<Animation>();
        // Tests call Play themselves, so their frame counts start from that call.
        animation->playAutomatically = false;
        animation->AddClip(slide, "Slide");
    }
    float X() const { return go->transform()->localPosition().x; }

    Runtime rt{Frames(0.1f)};
    std::shared_ptr<AnimationClip> slide;
    GameObject* go = nullptr;
    GameObject* child = nullptr;
    AnimationTestLamp* lamp = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, PlayOnAPlayingClipKeepsItsTimeAndAOnceClipStopsAtItsEnd) {
    ASSERT_TRUE(animation->Play("Slide"));
    rt.RunFrames(4);
    EXPECT_NEAR((*animation)["Slide"]->time, 0.4f, 1e-5f);
    animation->Play("Slide");
    EXPECT_NEAR((*animation)["Slide"]->time, 0.4f, 1e-5f);
    EXPECT_NEAR(X(), 0.4f, 1e-5f);
    // Together with the first four frames this is 1.1 s, one frame past the end of the 1 s clip.
    rt.RunFrames(7);
    EXPECT_FALSE(animation->IsPlaying("Slide"));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(X(), 1.f, 1e-5f) << "the last pose stays";
    EXPECT_EQ((*animation)["Slide"]->time, 0.f) << "stopping rewinds";
}

// Played backwards from the start, the clip begins at its end: three frames take x from 1 to 0.7.
// Eleven frames pass the start, where x rests at 0 and the clip stops.
TEST_F(AnimationTest, NegativeSpeedPlaysBackwardsToZero) {
    AnimationState* s = (*animation)["Slide"];
    s->speed = -1.f;
    animation->Play("Slide");
    rt.RunFrames(3);
    EXPECT_NEAR(X(), 0.7f, 1e-5f);
    EXPECT_NEAR(s->normalizedTime(), 0.7f, 1e-5f);
    rt.RunFrames(8);
    EXPECT_NEAR(X(), 0.f, 1e-5f);
    EXPECT_FALSE(animation->IsPlaying("Slide"));
}

TEST_F(AnimationTest, WrapModesSampleLoopPingPongAndClampForever) {
    struct Case {
        WrapMode mode;
        int frames;
        float x;
        bool playing;
    };
    // All cases run 1.3 s of a 1 s clip. Loop wraps to 0.3, PingPong is on its way back at 1 - 0.3
    // = 0.7, ClampForever holds 1 and counts as playing, Once holds 1 but has stopped.
    const Case cases[] = {{WrapMode::Loop, 13, 0.3f, true},
                          {WrapMode::PingPong, 13, 0.7f, true},
                          {WrapMode::ClampForever, 13, 1.f, true},
                          {WrapMode::Once, 13, 1.f, false}};
    for (const Case& c : cases) {
        // Play on a clip that is still running keeps its time, so without Stop the case after Loop
        // would carry on from 1.3 s instead of 0.
        animation->Stop();
        (*animation)["Slide"]->wrapMode = c.mode;
        animation->Play("Slide");
        rt.RunFrames(c.frames);
        EXPECT_NEAR(X(), c.x, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_EQ(animation->IsPlaying("Slide"), c.playing) << static_cast<int>(c.mode);
    }
}

TEST_F(AnimationTest, CrossFadeOnLayerZeroLeavesOtherLayersAlone) {
    // Recoil sits on layer -1 and moves only the scale, so both its weight and its pose show
    // whether the fade on layer 0 touched it.
    auto recoil = Clip(R"({"length": 1, "wrapMode": "loop", "layer": -1,
        "curves": [{"property": "localScale.y", "keys": [[0, 2], [1, 2]]}]})", "Recoil");
    auto aim = Clip(R"({"length": 1, "wrapMode": "loop",
        "curves": [{"property": "localPosition.x", "keys": [[0, 5], [1, 5]]}]})", "Aim");
    animation->AddClip(recoil, "Recoil");
    animation->AddClip(aim, "Aim");
    animation->Play("Recoil");
    animation->Play("Slide");
    rt.RunFrames(2);

    animation->CrossFade("Aim");  // 0.3 s
    rt.RunFrames(1);
    EXPECT_TRUE(animation->IsPlaying("Slide")) << "still fading out";
    // One frame into the fade x must be a mix: above the 0.3 that Slide alone would give and below
    // the 5 of Aim.
    EXPECT_GT(X(), 0.3f);
    EXPECT_LT(X(), 5.f);
    rt.RunFrames(2);
    // Slide is only 0.5 s into its 1 s here, so it was the finished fade that stopped it, not its
    // own end.
    EXPECT_FALSE(animation->IsPlaying("Slide"));
    EXPECT_NEAR(X(), 5.f, 1e-4f);
    EXPECT_TRUE(animation->IsPlaying("Recoil"));
    EXPECT_EQ((*animation)["Recoil"]->weight, 1.f);
    EXPECT_NEAR(go->transform()->localScale().y, 2.f, 1e-5f);
}

TEST_F(AnimationTest, CurvesDriveAChildsComponentFieldAndEventsFireOncePerLoop) {
    auto flash = Clip(R"({"length": 0.5, "wrapMode": "loop",
        "curves": [{"path": "Barrel", "component": "AnimationTestLamp", "property": "intensity", "keys": [[0, 0], [0.5, 4]]}],
        "events": [{"time": 0.2, "function": "Shoot"}]})", "Flash");
    // Both objects carry the same component type, so a curve or an event that reached the wrong
    // one would show up in the other's fields.
    auto* gunLamp = go->AddComponent<AnimationTestLamp>();  // events go to the clip player's own object
    animation->AddClip(flash, "Flash");
    animation->Play("Flash");
    rt.RunFrames(3);
    // 0.3 s into keys that rise from 0 to 4 over 0.5 s gives 0.3 / 0.5 * 4 = 2.4.
    EXPECT_NEAR(lamp->intensity, 2.4f, 1e-4f);
    EXPECT_EQ(gunLamp->intensity, 0.f);
    rt.RunFrames(17);  // two seconds: four loops
    EXPECT_EQ(gunLamp->shots, 4);
    EXPECT_EQ(lamp->shots, 0);
}

TEST_F(AnimationTest, PlayQueuedStartsWhenTheLayerIsFree) {
    auto back = Clip(R"({"length": 0.5, "curves": [{"property": "localPosition.z", "keys": [[0, 0], [0.5, 1]]}]})", "Back");
    animation->AddClip(back, "Back");
    animation->Play("Slide");
    animation->PlayQueued("Back");
    EXPECT_FALSE(animation->IsPlaying("Back"));
    // Ten frames end the 1 s Slide, and Back has to start in that same frame: a frame later, z
    // would be only 0.8 after the next five.
    rt.RunFrames(10);
    EXPECT_TRUE(animation->IsPlaying("Back"));
    rt.RunFrames(5);
    EXPECT_NEAR(go->transform()->localPosition().z, 1.f, 1e-5f);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, CurvesThatFindNoTargetWarnOnceAndTheRestStillApply) {
    // Each of these curves misses in its own way: a property name that is not known, a child that
    // does not exist, and a field of the wrong type.
    slide->SetCurve("", "", "position.x", AnimationCurve::Linear(0, 0, 1, 1));
    slide->SetCurve("Stock", "", "localScale.x", AnimationCurve::Linear(0, 0, 1, 1));
    slide->SetCurve("Barrel", "AnimationTestLamp", "shots", AnimationCurve::Linear(0, 0, 1, 9));
    LogCapture log;
    animation->Play("Slide");
    rt.RunFrames(5);
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    EXPECT_EQ(lamp->shots, 0) << "an int field is not a float channel";
    // Five frames ran with three unusable curves, so three warnings mean one for each curve and
    // none repeated per frame.
    EXPECT_EQ(log.Count(LogType::Warning), 3);
}

TEST_F(AnimationTest, ANaNPlayTimeHoldsTheFirstKey) {
    AnimationState* s = (*animation)["Slide"];
    s->wrapMode = WrapMode::Loop;
    // A NaN speed makes the play time NaN at the first step, and wrapping it for the loop cannot
    // repair it. NaN compares unequal to everything, so the check below would also catch a NaN
    // position.
    s->speed = std::numeric_limits<float>::quiet_NaN();
    animation->Play("Slide");
    rt.RunFrames(3);
    EXPECT_EQ(X(), 0.f);
}

TEST(AnimationClipLoad, BadValuesAreNamedByPath) {
    Runtime rt;
    // Pairs of JSON and the text the error must start with, so an entry may leave out the end of
    // the message. 1e39 is a valid double but lies beyond the float range of about 3.4e38, which
    // is why it is reported as inf.
    const char* bad[][2] = {
        {R"({"curves": [{"property": "position.x", "keys": [[0, 1]]}]})", "curves[0].property"},
        {R"({"curves": [{"property": "localScale.x", "keys": [[1, 1], [0, 1]]}]})", "curves[0].keys[1]: keys must be in time order"},
        {R"({"curves": [{"property": "localScale.x", "keys": [[0, 1], [1e39, 1]]}]})", "curves[0].keys[1][0]: must be a finite number"},
        {R"({"curves": [{"property": "localScale.x", "keys": [[0, -1e39]]}]})", "curves[0].keys[0][1]: must be a finite number, got -inf"},
        {R"({"wrapMode": "sometimes"})", "wrapMode"},
        {R"({"lenght": 2})", "lenght: unknown key"},
        {R"({"curves": [{"property": "localScale.x", "key": [[0, 1]]}]})", "curves[0].key: unknown key"},
        {R"({"length": 0})", "length: must be a finite number above 0, got 0"},
        {R"({"length": 1e39, "wrapMode": "loop"})", "length: must be a finite number above 0, got inf"},
        {R"({"length": "long"})", "length: expected a number"},
        {R"({"layer": 1e39})", "layer: expected an integer"},
        {R"({"events": [{"time": 0.1}]})", "events[0].function"},
        {R"({"events": [{"time": 0.5, "function": "F"}, {"time": -0.1, "function": "F"}]})", "events[1].time: must be between 0 and 1"},
        {R"({"length": 2, "events": [{"time": 2.5, "function": "F"}]})", "events[0].time: must be between 0 and 2, got 2.5"},
        {R"({"events": [{"time": 0.5, "function": "F", "argument": 1e39}]})", "events[0].argument: must be a finite number"},
        {R"({"events": [{"function": "F", "argument": [0, 1e39, 0]}]})", "events[0].argument[1]: must be a finite number"},
    };
    for (auto& [json, says] : bad) {
        SCOPED_TRACE(json);
        try {
            AnimationClip::FromJson(Json::parse(json), "X");
            // Reached only when FromJson returns without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(says)) << e.what();
        }
    }
}

TEST(AnimationClipLoad, AnInfiniteLengthIsRefusedWithTheFileAndField) {
    // The process id keeps test processes running at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("animation_clip_load_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "clips");
    std::ofstream(dir / "clips" / "Endless.json")
        << R"({"length": 1e39, "wrapMode": "loop", "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]})";
    RuntimeOptions options;
    options.contentDir = dir.string();
    Runtime rt(options);
    LogCapture log;
    // Unlike FromJson, Load does not throw here: it returns null and logs the error with the
    // file's path in front.
    EXPECT_FALSE(Assets::Load<AnimationClip>("Endless"));
    EXPECT_TRUE(log.Contains("clips/Endless.json: length: must be a finite number above 0, got inf"))
        << (log.entries().empty() ? "nothing logged" : log.entries()[0].message);
    std::filesystem::remove_all(dir);
}

TEST(AnimationCurveEvaluate, AnyTimeOnAnyKeysStaysInsideTheKeys) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        std::vector<Keyframe> keys;
        float time, value;
    } cases[] = {
        {"empty", {}, nan, 0.f},
        {"empty", {}, 0.5f, 0.f},
        {"one key", {{0.5f, 3.f}}, nan, 3.f},
        {"one key", {{0.5f, 3.f}}, inf, 3.f},
        {"one key", {{0.5f, 3.f}}, -inf, 3.f},
        {"one key", {{0.5f, 3.f}}, 0.5f, 3.f},
        {"two keys", {{0.f, 0.f}, {1.f, 10.f}}, nan, 0.f},
        {"two keys", {{0.f, 0.f}, {1.f, 10.f}}, inf, 10.f},
        {"two keys", {{0.f, 0.f}, {1.f, 10.f}}, -inf, 0.f},
        {"two keys", {{0.f, 0.f}, {1.f, 10.f}}, 0.25f, 2.5f},
        {"three keys", {{0.f, 0.f}, {1.f, 10.f}, {2.f, 0.f}}, 1.5f, 5.f},
        {"same times", {{0.f, 0.f}, {1.f, 10.f}, {1.f, 20.f}, {2.f, 0.f}}, 1.f, 20.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.time));
        // Exact comparison works because the results are exact in binary, such as 10 * 0.25 = 2.5.
        // A NaN time gives the first key, infinities give the nearest end, and of two keys at the
        // same time the later one counts.
        EXPECT_EQ(AnimationCurve{c.keys}.Evaluate(c.time), c.value);
    }
    // Keys built in code out of order or with NaN times: any answer, as long as it reads only the keys.
    const std::vector<Keyframe> odd[] = {{{0.f, 1.f}, {5.f, 2.f}, {1.f, 3.f}, {2.f, 4.f}},
                                         {{nan, 1.f}, {1.f, 2.f}, {nan, 3.f}},
                                         {{0.f, 1.f}, {nan, 2.f}, {nan, 3.f}, {3.f, 4.f}}};
    for (const auto& keys : odd)
        for (float t : {nan, -inf, inf, 0.5f, 1.5f, 2.5f}) {
            float v = AnimationCurve{keys}.Evaluate(t);
            // The key values all lie between 1 and 4, so a result outside that range would come
            // from extrapolating or from reading past the keys. NaN is accepted because key times
            // can be NaN.
            EXPECT_TRUE(std::isnan(v) || (v >= 1.f && v <= 4.f)) << t << " gave " << v;
        }
}

}  // namespace
}  // namespace engine
