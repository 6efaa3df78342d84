/*
 * Follows the strip through its cycle of three pages and checks that the page position, the black
 * dot and the index given to the promotion panel stay in step. The fixture wires a view with its
 * pages and three dots, and each test then advances the run to the moments it wants to see. The
 * last test leaves out pages, dots and panel and reads only the computed distance.
 */
#include "game/frontend/scroll_view_controller.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "tests/game/frontend/front_end_fakes.h"

namespace {

using engine::GameObject;
using game::ScrollViewController;

struct FakePromotionPanel : engine::Behaviour {
    // The start value of -1 is no page, so a 0 read later must have been written by the strip.
    int _index = -1;
    static void Reflect(engine::Reflection<FakePromotionPanel>& r) { r.Field("_index", &FakePromotionPanel::_index); }
};

class ScrollViewControllerTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    FakePromotionPanel* panel = nullptr;
    ScrollViewController* strip = nullptr;
    engine::Transform* pages = nullptr;
    engine::Image* dots[3] = {};

    void SetUp() override {
        game_test::MakeRegistry();
        panel = game_test::MakeService<FakePromotionPanel>("UISdkInterstitial");
        GameObject* view = GameObject::Create("PageView");
        // The view stands away from the origin so that local and world positions differ; the pages
        // are checked by their local position.
        view->transform()->SetPosition({100.f, 50.f, 0.f});
        pages = GameObject::Create("Pages", view->transform())->transform();
        strip = view->AddComponent<ScrollViewController>();
        strip->content = engine::Ref<engine::Transform>(pages);
        engine::Ref<engine::Image>* fields[] = {&strip->dot1, &strip->dot2, &strip->dot3};
        for (int i = 0; i < 3; ++i) {
            dots[i] = GameObject::Create("Dot", view->transform())->AddComponent<engine::Image>();
            *fields[i] = engine::Ref<engine::Image>(dots[i]);
        }
    }

    // Gives the index of the one black dot, -1 if none is black, or 9 if several are, a value that
    // matches no page. A dot of another colour must be plain white.
    int BlackDot() const {
        int black = -1;
        for (int i = 0; i < 3; ++i) {
            const engine::Color c = dots[i]->color;
            if (c == engine::Color(0.f, 0.f, 0.f, 255.f)) black = black < 0 ? i : 9;
            else EXPECT_EQ(c, engine::Color(255.f, 255.f, 255.f, 255.f));
        }
        return black;
    }

};

TEST_F(ScrollViewControllerTest, PagesThroughTheThreePagesOnATenSecondCycle) {
    const struct {
        float at;
        int page;
        float x;
    } steps[] = {
        {0.5f, 0, 892.f},    // the first page for the first second
        {4.5f, 1, 0.f},      // slid to the second
        {9.5f, 2, -892.f},   // slid to the third after 5 s
        {10.5f, 0, 892.f},   // jumped back after 10 s and stays there for a second
        {10.9f, 0, 892.f},
        {14.5f, 1, 0.f},     // the next cycle goes the same way
        {19.5f, 2, -892.f},
    };
    rt.RunFrames(1);
    float elapsed = 0.f;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        // The table holds absolute times, so only the difference is run: from 4.5 to 9.5 it is 5
        // s.
        rt.RunSeconds(s.at - elapsed);
        elapsed = s.at;
        EXPECT_EQ(BlackDot(), s.page);
        EXPECT_EQ(panel->_index, s.page);
        EXPECT_NEAR(pages->localPosition().x, s.x, 1.f);
        EXPECT_EQ(pages->localPosition().y, 0.f);
        EXPECT_EQ(strip->contentVec, pages->localPosition());
    }
}

TEST_F(ScrollViewControllerTest, SlidesSmoothlyRatherThanJumping) {
    rt.RunFrames(1);
    // The run stops on the first frame in which the pages leave 892, so the check below sees just
    // the first step of the slide.
    ASSERT_TRUE(rt.RunUntil([&] { return pages->localPosition().x < 892.f; }, 2.f));
    EXPECT_GT(strip->time, 1.f);
    EXPECT_GT(pages->localPosition().x, 850.f);  // the first frame of the slide moves only a little
}

TEST(ScrollViewControllerAlone, CyclesWithoutThePromotionPanel) {
    engine::Runtime rt;
    game_test::MakeRegistry();
    auto* strip = GameObject::Create("PageView")->AddComponent<ScrollViewController>();
    // Seven seconds is past the second slide, so the distance must be that of the third page even
    // with nothing to move.
    rt.RunSeconds(7.f);
    EXPECT_NEAR(strip->distance, -892.f, 1.f);
}

}  // namespace
