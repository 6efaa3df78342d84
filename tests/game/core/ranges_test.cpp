/*
 * Checks small gameplay helpers: random ranges, a timer, index arithmetic, log formatting, a
 * real-time wait and an exception type. Tests that draw random values or read a clock first create
 * an engine::Runtime. Several timer tests then advance it in fixed frame steps, so the expected
 * times can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "game/core/float_group_range.h"
#include "game/core/float_range.h"
#include "game/core/format.h"
#include "game/core/index_utility.h"
#include "game/core/int_range.h"
#include "game/core/subclass_responsibility_exception.h"
#include "game/core/timer.h"
#include "game/core/wait_for_real_seconds.h"

namespace {

using namespace game;

TEST(Ranges, IntRangeNeverGivesItsMaximumFloatRangeIncludesBoth) {
    engine::Runtime rt;
    std::set<int> seen;
    // With three possible values, the chance that 500 draws miss one of them is negligible, so
    // comparing the whole set is dependable.
    for (int i = 0; i < 500; ++i) seen.insert(IntRange(2, 5).Get());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // An empty interval is the exception to the excluded maximum: when both ends are equal, that
    // value is returned.
    EXPECT_EQ(IntRange(5, 5).Get(), 5);
    EXPECT_EQ(FloatRange(5, 5).Get(), 5.f);
    for (int i = 0; i < 500; ++i) {
        float f = FloatRange(2, 5).Get();
        ASSERT_TRUE(f >= 2.f && f <= 5.f) << f;
    }
}

TEST(Ranges, EqualityAndText) {
    EXPECT_EQ(FloatRange(1, 2), FloatRange(1, 2));
    EXPECT_NE(FloatRange(1, 2), FloatRange(1, 2.0001f));
    EXPECT_EQ(FloatRange(2, 5.5f).ToString(), "[FloatRange: Min=2, Max=5.5]");
    EXPECT_EQ(FloatGroupRange().ToString(), "FloatGroupRange with no values");
    EXPECT_EQ(FloatGroupRange({1.f, 2.5f, 0.1f}).ToString(), "FloatGroupRange with values: 1, 2.5, 0.1");
}

TEST(Ranges, FloatGroupRangeKeepsItsOwnCopy) {
    engine::Runtime rt;
    std::vector<float> values = {3.f};
    FloatGroupRange group(values);
    // Changing the source after construction shows that the group does not refer to the caller's
    // vector.
    values[0] = 9.f;
    EXPECT_EQ(group.Get(), 3.f);
    EXPECT_EQ(FloatGroupRange(), FloatGroupRange(std::vector<float>{}));
    EXPECT_TRUE(FloatGroupRange().Empty());
    EXPECT_NE(FloatGroupRange({1.f}), FloatGroupRange());
    // Order counts: the same values in another sequence make a different group.
    EXPECT_NE(FloatGroupRange({1.f, 2.f}), FloatGroupRange({2.f, 1.f}));
    // With nothing to choose from, the result is 0.
    EXPECT_EQ(FloatGroupRange().Get(), 0.f);
}

TEST(Timer, OverAtTheExactEndOfItsPeriod) {
    engine::Runtime rt;
    // A step of 0.25 is exact in binary, so forty of them add up to 10 without rounding error.
    for (int i = 0; i < 40; ++i) rt.Frame(0.25f);  // game time 10
    Timer t;
    t.Set(2.f);
    EXPECT_TRUE(t.set);
    // Seven steps add 1.75, giving 11.75; the 0.15 after them makes 11.9, just short of the end at
    // 12.
    for (int i = 0; i < 7; ++i) rt.Frame(0.25f);
    rt.Frame(0.15f);  // 11.9
    EXPECT_FALSE(t.Over());
    EXPECT_TRUE(t.set);
    rt.Frame(0.1f);  // 12.0
    EXPECT_TRUE(t.Over());
    // Over clears the flag when it reports the end; the earlier call that returned false left it
    // on.
    EXPECT_FALSE(t.set);
    // secs cuts off the fraction and does not round, so 2.9 gives 2.
    EXPECT_EQ(Timer(2.9f, 0).secs(), 2);
    EXPECT_TRUE(Timer().Over());  // never set: over at once
}

TEST(Timer, RealTimeIsTheGameClockLeft) {
    engine::Runtime rt;
    for (int i = 0; i < 40; ++i) rt.Frame(0.25f);  // game time 10
    Timer t;
    t.Set(2.f);
    EXPECT_FLOAT_EQ(t.RealTime(), 2.f);
    for (int i = 0; i < 6; ++i) rt.Frame(0.25f);
    EXPECT_FLOAT_EQ(t.RealTime(), 0.5f);
    for (int i = 0; i < 4; ++i) rt.Frame(0.25f);
    // Ten steps make 2.5 s, so 2 - 2.5 = -0.5: the remaining time runs below zero and is not
    // clamped.
    EXPECT_FLOAT_EQ(t.RealTime(), -0.5f);
}

TEST(Timer, OverStandsStillWhileTheGameIsFrozen) {
    engine::Runtime rt;
    Timer t(1.f, 0);
    // Without an argument, Set starts the period given to the constructor.
    t.Set();
    engine::Time::SetTimeScale(0.f);
    // Three seconds would outlast the period of one, but with a time scale of 0 the game clock the
    // timer reads does not move.
    rt.RunSeconds(3.f);
    EXPECT_FALSE(t.Over());
}

TEST(Timer, FrameTimerCountsFrames) {
    engine::Runtime rt;
    rt.RunFrames(100);
    Timer t;
    t.SetFrame(3);
    EXPECT_EQ(t.frames(), 3);
    // The frame countdown is separate from the flag that marks a running time period.
    EXPECT_FALSE(t.set);
    rt.RunFrames(2);
    EXPECT_FALSE(t.FrameOver());
    rt.RunFrames(1);
    EXPECT_TRUE(t.FrameOver());
    rt.RunFrames(2);
    // Five frames have passed since SetFrame(3), and 3 - 5 = -2.
    EXPECT_EQ(t.frames(), -2);
}

TEST(IndexUtility, WrapsAndClamps) {
    const std::vector<int> five(5), three(3);
    const int array[5] = {};
    EXPECT_EQ(IndexUtility::Last(five), 4);
    EXPECT_EQ(IndexUtility::Last(array), 4);
    // Stepping past either end wraps round: 4 goes to 0 here, and Remove takes 0 back to 4.
    EXPECT_EQ(IndexUtility::Add(4, five), 0);
    EXPECT_EQ(IndexUtility::Add(2, five), 3);
    EXPECT_EQ(IndexUtility::Remove(0, five), 4);
    EXPECT_EQ(IndexUtility::Remove(3, five), 2);
    EXPECT_EQ(IndexUtility::Clamp(three, 7), 2);
    EXPECT_EQ(IndexUtility::Clamp(three, -1), 0);
    EXPECT_EQ(IndexUtility::Clamp(three, 1), 1);
    EXPECT_TRUE(IndexUtility::OutOfBounds(three, 3));
    EXPECT_TRUE(IndexUtility::OutOfBounds(three, -1));
    EXPECT_FALSE(IndexUtility::OutOfBounds(three, 0));
    // Asks whether a step of that size stays inside: 2 + 2 = 4 is the last index, while 3 + 2 = 5
    // is outside.
    EXPECT_TRUE(IndexUtility::Right(five, 2, 2));
    EXPECT_FALSE(IndexUtility::Right(five, 3, 2));
    EXPECT_TRUE(IndexUtility::Left(five, 2, 2));
    EXPECT_FALSE(IndexUtility::Left(five, 1, 2));
    // The one-step form takes the index first and the container second, the reverse of the form
    // above.
    EXPECT_TRUE(IndexUtility::Right(3, five));
    EXPECT_FALSE(IndexUtility::Right(4, five));
    // The lower bound is 0 whatever the container, so Left needs just the index.
    EXPECT_FALSE(IndexUtility::Left(0));
    EXPECT_TRUE(IndexUtility::Left(1));
}

TEST(Format, RichTextForTheLog) {
    EXPECT_EQ(Format::ColorToHex(engine::Color::blue()), "#0000FF");
    // 0.5 × 255 = 127.5 rounds up to 128, which is 80 in hexadecimal; the alpha of 0 leaves no
    // trace.
    EXPECT_EQ(Format::ColorToHex(engine::Color(1.f, 0.5f, 0.f, 0.f)), "#FF8000");
    EXPECT_EQ(Format::Log("Reloading", true, engine::Color::blue()), "<color=#0000FF><b>Reloading</b></color>");
    EXPECT_EQ(Format::Log("a", "<i>", "</i>"), "a<i></i>");
}

TEST(Format, TrailingArgumentsFillTheBuiltString) {
    const engine::Color blue = engine::Color::blue();
    // Placeholders are filled by number, so "{1}{0}" with a and b gives "ba". Doubled braces stand
    // for literal ones: "{{0}} {0}" with 7 gives "{0} 7".
    const struct {
        std::string built, expected;
    } cases[] = {
        {Format::Log("Reloading {0}", true, {"Rifle"}), "<b>Reloading Rifle</b>"},
        {Format::Log("{0} of {1}", blue, {3, 2.5f}), "<color=#0000FF>3 of 2.5</color>"},
        {Format::Log("{1}{0}", true, blue, {"a", "b"}), "<color=#0000FF><b>ba</b></color>"},
        {Format::Log("{0}", "<i>", "</i>", {"x"}), "x<i></i>"},
        {Format::Log("{{0}} {0}", true, {7}), "<b>{0} 7</b>"},
        {Format::Log("{1} {x} {", true, {"only"}), "<b>{1} {x} {</b>"},  // no such argument: kept as written
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.built, c.expected);
    }
}

struct RealWaiter : engine::Behaviour {
    // Negative until the routine resumes, which lets the test tell "still waiting" from a real
    // time stamp.
    float resumedAt = -1.f;
    engine::Routine Body() {
        co_await WaitForRealSeconds(1.f);
        resumedAt = engine::Time::realtimeSinceStartup();
    }
};

TEST(WaitForRealSeconds, EndsInRealTimeWhileTheGameIsFrozen) {
    engine::Runtime rt;
    engine::Time::SetTimeScale(0.f);
    auto* w = engine::GameObject::Create("w")->AddComponent<RealWaiter>();
    w->StartRoutine("Wait", w->Body());
    rt.RunSeconds(0.9f);
    EXPECT_LT(w->resumedAt, 0.f);
    // Brings the total to 1.1 s; the bound of 1.05 below shows that the wait ended soon after its
    // second was up.
    rt.RunSeconds(0.2f);
    EXPECT_GE(w->resumedAt, 1.f);
    EXPECT_LT(w->resumedAt, 1.05f);
}

TEST(SubclassResponsibilityException, CarriesItsMessageAndInner) {
    auto inner = std::make_exception_ptr(std::logic_error("inner"));
    SubclassResponsibilityException e("override Copy", inner);
    EXPECT_STREQ(e.what(), "override Copy");
    // Two exception pointers are equal when they refer to the same exception object, so this
    // checks identity and not just the text.
    EXPECT_EQ(e.inner(), inner);
    EXPECT_THROW(throw SubclassResponsibilityException(), std::exception);
}

}  // namespace
