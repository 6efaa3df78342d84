/*
 * Tests the weapon carousel: which model is centred, where its neighbours stand, which material
 * they use and when a selection is raised. The Shop fixture supplies the page, models and swipe
 * input. Tests either send pointer drags or call the page's Scroll and Move methods, let frames
 * run, then read the index and the recorded selections.
 */
#include "game/frontend/weapon_world_space_page.h"

#include <gtest/gtest.h>

#include "tests/game/frontend/shop_fixture.h"

namespace {

using namespace shop_test;

// Three models, spacing (2, 0, 1): each slide runs about a second.
struct CarouselTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the runtime is there for the
    // whole life of the shop.
    Runtime rt;
    Shop shop{{{WeaponID::M1911, 0}, {WeaponID::Shotgun, 800}, {WeaponID::AK47, 1200}}};
    std::vector<game::UIWeapon*> selected;

    void SetUp() override {
        // Added before the first frame, so the selection raised by the first layout is recorded
        // too. Tests that care about later ones clear the list first.
        shop.page->onWeaponSelected.Add([this](game::UIWeapon* w) { selected.push_back(w); });
        rt.RunFrames(1);
    }

    // Returns with the slide still under way; use SwipeAndSettle when the final position matters.
    void Swipe(float dx) { Drag(rt, Shop::kSwipeStart, Shop::kSwipeStart + Vector2(dx, 0.f)); }
    void SwipeAndSettle(float dx) {
        Swipe(dx);
        rt.RunSeconds(2.f);
    }
    bool Shown(int i) const { return shop.models[i]->gameObject()->activeSelf(); }
    // Looks at which material is assigned, not at its look, so a model counts as see-through when
    // it uses the shop's own transparent one.
    bool SeeThrough(int i) const {
        return shop.models[i]->GetComponent<MeshRenderer>()->sharedMaterial() == shop.transparent;
    }
};

TEST_F(CarouselTest, ASwipeMustGoBeyondFiftyPixels) {
    // The limit itself does not count: -50 stays at 0 and -51 moves to 1. A swipe of 51 is long
    // enough but points before the first model, so it also stays at 0.
    const struct {
        float dx;
        int index;
    } cases[] = {{-50.f, 0}, {50.f, 0}, {-51.f, 1}, {51.f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        // Goes back to the first model, as the case before may have moved the row.
        shop.page->selectedWeaponIndex = 0;
        shop.page->Set();
        SwipeAndSettle(c.dx);
        EXPECT_EQ(shop.page->SelectedWeaponIndex(), c.index);
        EXPECT_EQ(shop.swipe->Direction, game::SwipeDirection::None);
    }
}

TEST_F(CarouselTest, TheFirstLayoutCentresTheFirstModelBetweenItsNeighbours) {
    // Comparing the whole list also proves that the first layout raised the selection just once.
    EXPECT_EQ(selected, std::vector<game::UIWeapon*>{shop.models[0]});
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(SeeThrough(0));
    EXPECT_TRUE(SeeThrough(1));
    // The spacing's x is added to the right and subtracted to the left, while its z is subtracted
    // on both sides: (2, 0, 1) gives (2, 0, -1) here and (-2, 0, -1) for a left neighbour.
    EXPECT_EQ(shop.page->LocalPosition(1), Vector3(2.f, 0.f, -1.f));
    EXPECT_EQ(shop.name->text, "M1911") << "the screen shows the centred weapon before the first frame";
}

TEST_F(CarouselTest, ASlideBringsTheNextModelToTheCentreAndStopsAtTheEnds) {
    selected.clear();
    SwipeAndSettle(-200.f);
    EXPECT_EQ(shop.page->SelectedWeaponIndex(), 1);
    EXPECT_EQ(selected, std::vector<game::UIWeapon*>{shop.models[1]});
    EXPECT_EQ(shop.page->LocalPosition(1), Vector3(0.f));
    EXPECT_EQ(shop.page->LocalPosition(0), Vector3(-2.f, 0.f, -1.f));
    EXPECT_EQ(shop.page->LocalPosition(2), Vector3(2.f, 0.f, -1.f));
    EXPECT_FALSE(SeeThrough(1)) << "the new centre is drawn solid again";
    EXPECT_TRUE(SeeThrough(0));
    EXPECT_TRUE(SeeThrough(2));
    EXPECT_EQ(shop.name->text, "Shotgun");

    // The first of these goes from 1 to 2; the second finds no further model and leaves the index
    // at 2.
    SwipeAndSettle(-200.f);
    SwipeAndSettle(-200.f);
    EXPECT_EQ(shop.page->SelectedWeaponIndex(), 2);
    EXPECT_FALSE(Shown(0));
    selected.clear();
    SwipeAndSettle(-200.f);
    EXPECT_TRUE(selected.empty()) << "nothing slides past the last model";

    // Three swipes back from 2 give 1, then 0, then nothing, hence two recorded selections.
    SwipeAndSettle(200.f);
    SwipeAndSettle(200.f);
    SwipeAndSettle(200.f);
    EXPECT_EQ(shop.page->SelectedWeaponIndex(), 0);
    EXPECT_EQ(selected.size(), 2u);
}

TEST_F(CarouselTest, SwipesDuringASlideAreIgnored) {
    Swipe(-200.f);
    // Without a running slide the next two swipes would prove nothing.
    ASSERT_TRUE(shop.page->scrolling);
    Swipe(-200.f);
    Swipe(200.f);
    rt.RunSeconds(2.f);
    // Had the second left swipe counted, the row would stand at 2; had the right one counted, at
    // 0.
    EXPECT_EQ(shop.page->SelectedWeaponIndex(), 1);
    EXPECT_FALSE(shop.page->scrolling);
}

TEST_F(CarouselTest, MoveRightOnTheLastModelStillRaisesTheSelection) {
    shop.page->selectedWeaponIndex = 7;
    shop.page->Set();
    EXPECT_EQ(shop.page->SelectedWeaponIndex(), 2) << "clamped to the last model";
    selected.clear();
    // Differs from a swipe at the end of the row, which raises nothing: here the index stays at 2,
    // yet the last model is announced again.
    shop.page->MoveRight();
    EXPECT_EQ(shop.page->SelectedWeaponIndex(), 2);
    EXPECT_EQ(selected, std::vector<game::UIWeapon*>{shop.models[2]});
    shop.page->MoveLeft();
    EXPECT_EQ(shop.page->SelectedWeaponIndex(), 1);
}

TEST(Carousel, WithoutAScrollTimeAModelArrivesAtOnce) {
    Runtime rt;
    Shop shop({{WeaponID::M1911, 0}, {WeaponID::Shotgun, 800}}, 0.f);
    rt.RunFrames(1);
    // Scrolling left moves the row to the left, so the index goes up from 0 to 1.
    shop.page->ScrollLeft();
    rt.RunFrames(2);
    EXPECT_EQ(shop.page->SelectedWeaponIndex(), 1);
    EXPECT_FALSE(shop.page->scrolling);
}

TEST(Carousel, ASingleModelHasNoNeighboursAndNoSlide) {
    Runtime rt;
    Shop shop({{WeaponID::AK47, 1200}});
    rt.RunFrames(1);
    shop.page->ScrollLeft();
    shop.page->ScrollRight();
    EXPECT_FALSE(shop.page->scrolling);
    EXPECT_TRUE(shop.models[0]->gameObject()->activeSelf());
    EXPECT_EQ(shop.page->Count(), 1);
}

TEST(Carousel, AnEmptyRowDoesNothing) {
    Runtime rt;
    Shop shop({});
    int raised = 0;
    // Registered before the first frame, so a selection raised by the first layout would be
    // counted as well.
    shop.page->onWeaponSelected.Add([&](game::UIWeapon*) { ++raised; });
    rt.RunFrames(1);
    shop.page->Set();
    shop.page->MoveRight();
    shop.page->MoveLeft();
    shop.page->ScrollLeft();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(shop.page->Selected(), nullptr);
}

}  // namespace
