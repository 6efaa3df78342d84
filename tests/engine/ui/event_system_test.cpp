/*
 * Checks which object lies under a point and which pointer events reach it, in what order. The
 * raycast tests ask EventSystem directly; the others script mouse or touch input and run frames so
 * that it is handled. Objects wrapped in Logged share one list, so it shows the order of events
 * across objects, and a test clears it between steps to look at one step alone.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_test_util.h"

namespace {

using namespace uitest;

class EventSystemTest : public ::testing::Test {
protected:
    Runtime rt;
    ScriptedInput& in = Input::Scripted();
    GameObject* canvas = MakeCanvas("Canvas")->gameObject();
    std::vector<std::string> log;

    // Returns the object it was given, so it can wrap a MakeBox call.
    GameObject* Logged(GameObject* go) {
        go->AddComponent<EventLog>()->log = &log;
        return go;
    }
    void Frame() { rt.RunFrames(1); }
};

TEST_F(EventSystemTest, HitTestingPicksTheTopmostRaycastTarget) {
    GameObject* back = MakeBox("Back", canvas, {100.f, 100.f}, {100.f, 100.f});
    GameObject* front = MakeBox("Front", canvas, {110.f, 110.f}, {100.f, 100.f});
    // Added after Front and covering the first test point, so it would win there if it were a
    // raycast target.
    GameObject* decal = MakeBox("Decal", canvas, {100.f, 100.f}, {20.f, 20.f});
    decal->GetComponent<Image>()->raycastTarget = false;
    GameObject* popup = MakeCanvas("Popup", 5)->gameObject();
    GameObject* dialog = MakeBox("Dialog", popup, {300.f, 300.f}, {100.f, 100.f});
    GameObject* under = MakeCanvas("Under", -1)->gameObject();
    MakeBox("Hidden", under, {300.f, 300.f}, {400.f, 400.f});
    GameObject* clip = MakeBox("Clip", canvas, {600.f, 100.f}, {20.f, 20.f});
    clip->AddComponent<Mask>();
    // Placed from the lower-left corner of Clip, so it is centred on it at (600, 100) and reaches
    // from x 500 to 700, while the mask lets through only 590 to 610.
    MakeBox("Clipped", clip, {10.f, 10.f}, {200.f, 200.f});

    struct Case {
        Vector2 point;
        GameObject* expected;
    } cases[] = {
        {{100.f, 100.f}, front},   // later in hierarchy wins; the decal is not a target
        {{55.f, 55.f}, back},      // only the back one is here
        {{300.f, 300.f}, dialog},  // the higher sorting order wins over the lower canvas
        {{180.f, 400.f}, under->transform()->GetChild(0)->gameObject()},
        {{650.f, 100.f}, nullptr},  // the child reaches here but its mask does not
        {{1000.f, 600.f}, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventSystem::Raycast(c.point), c.expected) << c.point.x << "," << c.point.y;

    // With the upper canvas off, the same point falls through to the lower one.
    popup->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast({300.f, 300.f})->name, "Hidden");
    // Set on the canvas object, it takes the children out of hit testing too.
    under->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Raycast({300.f, 300.f}), nullptr);
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenReleasedOverIt) {
    auto* button = MakeBox("Play", canvas, {100.f, 100.f}, {80.f, 40.f})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    in.MoveMouse({100.f, 100.f});
    in.PressMouse();
    Frame();
    in.MoveMouse({400.f, 400.f});
    Frame();
    in.ReleaseMouse();
    Frame();
    EXPECT_EQ(clicks, 0) << "dragged off before the release";

    in.MoveMouse({100.f, 100.f});
    in.PressMouse();
    Frame();
    in.ReleaseMouse();
    rt.RunFrames(3);
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    in.Click({100.f, 100.f});
    rt.RunFrames(3);
    EXPECT_EQ(clicks, 1) << "not interactable";
    // Restored first, so that only the group can be what stops the next click.
    button->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    in.Click({100.f, 100.f});
    rt.RunFrames(3);
    EXPECT_EQ(clicks, 1) << "its group is not interactable";
}

TEST_F(EventSystemTest, ControlTintFollowsThePointer) {
    GameObject* go = MakeBox("Play", canvas, {100.f, 100.f}, {80.f, 40.f});
    auto* button = go->AddComponent<Button>();
    button->colors.highlightedColor = Color(0.75f, 0.75f, 0.75f, 1.f);
    button->colors.pressedColor = Color(0.25f, 0.25f, 0.25f, 1.f);
    // Applied to the state's colour: 0.75 becomes 1.5 and is drawn as 1, 0.25 becomes 0.5.
    button->colors.colorMultiplier = 2.f;
    Image* image = go->GetComponent<Image>();
    in.MoveMouse({100.f, 100.f});
    Frame();
    EXPECT_EQ(image->drawColor(), Color(1.f, 1.f, 1.f, 1.f)) << "highlight doubled, clamped when drawn";
    in.PressMouse();
    Frame();
    EXPECT_EQ(image->drawColor(), Color(0.5f, 0.5f, 0.5f, 1.f));
    in.ReleaseMouse();
    // Released and disabled before the same frame: the disabled state wins although the pointer is
    // still over the button.
    button->interactable = false;
    Frame();
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
    EXPECT_EQ(image->drawColor(), (button->colors.disabledColor * 2.f).Clamped());
}

TEST_F(EventSystemTest, UpGoesToThePressedObjectAndComesBeforeExitOnTouchRelease) {
    Logged(MakeBox("A", canvas, {100.f, 100.f}, {50.f, 50.f}));
    Logged(MakeBox("B", canvas, {300.f, 100.f}, {50.f, 50.f}));
    in.TouchDown(1, {100.f, 100.f});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"enter:A", "down:A"}));
    log.clear();
    in.TouchMove(1, {300.f, 100.f});
    Frame();
    // The drag belongs to A, where the finger went down, even though B is now under it.
    EXPECT_EQ(log, (std::vector<std::string>{"exit:A", "enter:B", "begindrag:A", "drag:A"}));
    log.clear();
    in.TouchUp(1);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"up:A", "enddrag:A", "exit:B"})) << "no click off the pressed object";
    log.clear();

    // A new finger that stays on A gets its click, between up and exit.
    in.TouchDown(2, {100.f, 100.f});
    Frame();
    in.TouchUp(2);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"enter:A", "down:A", "up:A", "click:A", "exit:A"}));
    // A lifted finger is over nothing.
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(2));
}

TEST_F(EventSystemTest, MouseActsAsFingerZeroWithTouchEmulation) {
    Logged(MakeBox("A", canvas, {100.f, 100.f}, {50.f, 50.f}));
    Input::SetTouchEmulation(true);
    in.MoveMouse({100.f, 100.f});
    Frame();
    EXPECT_TRUE(log.empty()) << "a finger does not hover";
    in.PressMouse();
    Frame();
    in.ReleaseMouse();
    Frame();
    // The same order a real touch gives, with an exit on release though the mouse hasn't moved.
    EXPECT_EQ(log, (std::vector<std::string>{"enter:A", "down:A", "up:A", "click:A", "exit:A"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstHandlerUp) {
    GameObject* panel = Logged(MakeBox("Panel", canvas, {100.f, 100.f}, {200.f, 200.f}));
    // Has no EventLog of its own, so the events for this topmost object go up to Panel.
    MakeBox("Icon", panel, {100.f, 100.f}, {20.f, 20.f});
    in.Click({100.f, 100.f});
    rt.RunFrames(2);
    // No exit here, unlike with touch: the mouse is still over the panel after the release.
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Panel", "down:Panel", "up:Panel", "click:Panel"}));
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
}

}  // namespace
