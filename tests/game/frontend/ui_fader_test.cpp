/*
 * Checks a fader that moves an image's colour in steps towards a target and reports the end of
 * each fade through a callback. The fixture builds it switched off, so the image and speed are set
 * before it wakes, and Record notes the callbacks in order.
 */
#include "game/frontend/ui_fader.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::Color;
using game::UIFader;

class UIFaderTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    UIFader* fader = nullptr;
    engine::Image* image = nullptr;
    engine::CanvasGroup* blocker = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        game_test::MakeRegistry();
        engine::GameObject* go = engine::GameObject::Create("Fader");
        go->SetActive(false);
        image = go->AddComponent<engine::Image>();
        blocker = go->AddComponent<engine::CanvasGroup>();
        fader = go->AddComponent<UIFader>();
        fader->image = engine::Ref<engine::Image>(image);
        // At 60 frames a second, 6 ÷ 60 = 0.1 for each colour channel.
        fader->speed = 6.f;  // a tenth of a colour unit per frame
        go->SetActive(true);
    }

    std::function<void()> Record(const char* what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(UIFaderTest, FadesInThenOutOnceInItsLife) {
    // An idle fader must not keep touches from the UI behind it.
    EXPECT_FALSE(blocker->blocksRaycasts);
    fader->Fade(Record("in"), Record("out"));
    rt.RunFrames(1);
    EXPECT_NEAR(image->color.a, 0.1f, 1e-5f);
    ASSERT_TRUE(rt.RunUntil([&] { return !calls.empty(); }, 5.f));
    EXPECT_EQ(image->color, fader->fadeInColor);
    ASSERT_TRUE(rt.RunUntil([&] { return calls.size() == 2; }, 5.f));
    EXPECT_EQ(image->color, Color(0.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));

    // Both fades have been used up by now, so these calls must neither change the colour nor run
    // their callbacks.
    fader->FadeIn(Record("again"));
    fader->FadeOut(Record("again"));
    rt.RunSeconds(2.f);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(image->color, Color(0.f, 0.f, 0.f, 0.f));
}

TEST_F(UIFaderTest, FadeColorStopsOnTheTarget) {
    image->color = Color(0.95f, 0.f, 0.5f, 1.f);
    rt.RunFrames(1);
    fader->FadeColor(Color(1.f, 0.f, 0.f, 1.f));
    // One call makes one step at once, with no frame in between. Red would pass its target, 0.95 +
    // 0.1, and stops at 1; blue goes from 0.5 to 0.4; green and alpha are already there.
    EXPECT_EQ(image->color, Color(1.f, 0.f, 0.4f, 1.f));
}

TEST_F(UIFaderTest, ALaterCopyGoes) {
    engine::GameObject* copy = engine::GameObject::Create("Fader Copy");
    copy->AddComponent<UIFader>();
    // The reference can tell that its object has been destroyed, which the raw pointer can't.
    engine::Ref<engine::GameObject> ref(copy);
    rt.RunFrames(1);
    EXPECT_TRUE(ref.destroyed());
    EXPECT_EQ(UIFader::instance(), fader);
}

}  // namespace
