/*
 * Checks which events a UIButton sends for a press, a release and a drag off the button, and in
 * what order. Listeners added in code and calls bound as content both write to one log, so
 * comparing the log with a list tests order and number together. Touch plays a finger along a path
 * of points, one frame a step.
 */
#include "game/frontend/ui_button.h"

#include <gtest/gtest.h>

#include "engine/ui/persistent_call.h"
#include "tests/engine/ui/ui_test_util.h"

namespace {

using namespace uitest;
using game::UIButton;

// Records content-bound calls, as a screen bound to the button in a scene would get them.
struct BoundListener : Behaviour {
    std::vector<std::string>* log = nullptr;
    void Pressed() { log->push_back("onDown"); }
    void Released() { log->push_back("onUp"); }
    static void Reflect(Reflection<BoundListener>& r) {
        r.Method("Pressed", &BoundListener::Pressed).Method("Released", &BoundListener::Released);
    }
};
// Bound refers to the component and its methods by text, so the type must be registered and both
// methods reflected under exactly those names.
ENGINE_REGISTER_COMPONENT(BoundListener);

PersistentCall Bound(GameObject* target, const char* method) {
    PersistentCall call;
    call.target = target;
    call.component = "BoundListener";
    call.method = method;
    return call;
}

class UIButtonTest : public ::testing::Test {
protected:
    // Members are built in this order: the runtime comes before the objects, and the canvas before
    // the button placed on it.
    Runtime rt;
    ScriptedInput& in = Input::Scripted();
    GameObject* canvas = MakeCanvas("Canvas")->gameObject();
    UIButton* button = MakeBox("Fire", canvas, {100.f, 100.f}, {80.f, 80.f})->AddComponent<UIButton>();
    std::vector<std::string> log;

    void SetUp() override {
        GameObject* screen = GameObject::Create("Screen");
        screen->AddComponent<BoundListener>()->log = &log;
        // The names in the log keep the two routes apart: "onDown" and "onUp" come from the bound
        // calls, "down", "up" and "exit" from listeners added in code.
        button->onDown.persistentCalls.push_back(Bound(screen, "Pressed"));
        button->onUp.persistentCalls.push_back(Bound(screen, "Released"));
        button->down.Add([this] { log.push_back("down"); });
        button->up.Add([this] { log.push_back("up"); });
        button->exit.Add([this] { log.push_back("exit"); });
        rt.RunFrames(1);
    }

    // The path needs at least one point, as the first is read without a check. A single point
    // makes a plain tap.
    void Touch(std::initializer_list<Vector2> path) {
        auto point = path.begin();
        in.TouchDown(1, *point);
        rt.RunFrames(1);
        for (++point; point != path.end(); ++point) {
            in.TouchMove(1, *point);
            rt.RunFrames(1);
        }
        in.TouchUp(1);
        rt.RunFrames(1);
    }
};

// Leaving the button ends the press and clears m_Status, so the later release finds nothing to
// finish and neither "up" nor "onUp" is logged.
TEST_F(UIButtonTest, PressDragOffReleaseFiresNoRelease) {
    Touch({{100.f, 100.f}, {400.f, 400.f}});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "onDown", "exit"}));
    EXPECT_FALSE(button->m_Status);
}

TEST_F(UIButtonTest, TouchReleaseOnTheButtonFiresUpThenOnUpOnce) {
    // Starts with an abandoned press to show that it leaves nothing behind that would spoil or
    // double the next release.
    Touch({{100.f, 100.f}, {400.f, 400.f}});
    log.clear();
    Touch({{100.f, 100.f}, {105.f, 100.f}});
    // The touch release reaches the button before the pointer leaves it.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "onDown", "up", "onUp", "exit"}));
    EXPECT_FALSE(button->m_Status);
}

TEST_F(UIButtonTest, ReleaseWithoutPressDoesNothing) {
    PointerEventData e;
    // Calls the handler directly, without a press before it; the release counts only after one.
    button->OnPointerUp(e);
    EXPECT_TRUE(log.empty());
}

// Of two added listeners one is removed by its token, so the first tap counts 1 and not 2. After
// ClearOnUp the count stays at 1, but "onUp" still appears because the bound call is kept, as is
// "up", which has its own listener list.
TEST_F(UIButtonTest, ClearingListenersKeepsContentBoundOnes) {
    int runtimeCalls = 0;
    auto token = button->AddOnUp([&] { ++runtimeCalls; });
    button->AddOnUp([&] { ++runtimeCalls; });
    button->RemoveOnUp(token);
    Touch({{100.f, 100.f}});
    EXPECT_EQ(runtimeCalls, 1);
    button->ClearOnUp();
    log.clear();
    Touch({{100.f, 100.f}});
    EXPECT_EQ(runtimeCalls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "onDown", "up", "onUp", "exit"}));
}

}  // namespace
