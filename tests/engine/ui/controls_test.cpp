/*
 * Drives sliders, buttons, toggles and scroll rects with scripted mouse input, JSON content and
 * direct calls, then checks values, listener calls and rectangles. Scripted input is seen when a
 * frame runs, so a press, move or release is followed by RunFrames before the result is read. Load
 * fills a live control from JSON, whose listeners name a target object, a component and a method.
 * SoundSettings writes down the calls it gets in one list, so comparing that list checks their
 * order as well.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_test_util.h"

namespace uitest {

// A game-side receiver of content-bound UI calls.
class SoundSettings : public Behaviour {
public:
    std::vector<std::string> calls;
    // std::to_string prints six decimals, hence "volume 8.000000" in the expected lists.
    void SetVolume(float v) { calls.push_back("volume " + std::to_string(v)); }
    void SetLevel(int v) { calls.push_back("level " + std::to_string(v)); }
    void SetName(std::string v) { calls.push_back("name " + v); }
    void SetMuted(bool v) { calls.push_back(v ? "muted" : "unmuted"); }
    void Reset() { calls.push_back("reset"); }
    // The strings are the names content uses to reach these methods; a name not listed here is
    // logged as missing when the event fires.
    static void Reflect(Reflection<SoundSettings>& r) {
        r.Method("SetVolume", &SoundSettings::SetVolume)
            .Method("SetLevel", &SoundSettings::SetLevel)
            .Method("SetName", &SoundSettings::SetName)
            .Method("SetMuted", &SoundSettings::SetMuted)
            .Method("Reset", &SoundSettings::Reset);
    }
};
ENGINE_REGISTER_COMPONENT(SoundSettings);

// Closes its popup at once from a click.
class Closer : public Behaviour {
public:
    void CloseNow() { Object::DestroyImmediate(gameObject()); }
    static void Reflect(Reflection<Closer>& r) { r.Method("CloseNow", &Closer::CloseNow); }
};
ENGINE_REGISTER_COMPONENT(Closer);

}  // namespace uitest

namespace {

using namespace uitest;

class ControlsTest : public ::testing::Test {
protected:
    // Members are built in this order, so the runtime exists before the canvas and the settings
    // object are created in it.
    Runtime rt;
    ScriptedInput& in = Input::Scripted();
    GameObject* canvas = MakeCanvas("Canvas")->gameObject();
    // The object's name is what "target" in the JSON refers to.
    SoundSettings* settings = GameObject::Create("Settings")->AddComponent<SoundSettings>();
    NameCodec codec;

    template <class C>
    void Load(C* component, const char* json) {
        // Goes by the component's own type entry, so one helper serves each kind of control.
        // Content that can't be read leaves as a FieldError.
        ReadFields(*TypeRegistry::Of(*component), component, Json::parse(json), codec);
    }
};

TEST_F(ControlsTest, SliderBoundInContentCallsItsMethodWithTheValue) {
    // Centre and size: the slider spans x from 100 to 300, so the mouse at 250 gives 0.75 of the
    // range 0 to 10, which is 7.5.
    GameObject* go = MakeBox("Volume", canvas, {200.f, 100.f}, {200.f, 20.f});
    auto* slider = go->AddComponent<Slider>();
    Load(slider, R"({"minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 3,
        "onValueChanged": [{"target": "Settings", "component": "SoundSettings", "method": "SetVolume", "dynamic": true},
                           {"target": "Settings", "component": "SoundSettings", "method": "SetLevel", "argument": 7}]})");
    slider->onValueChanged.AddListener([&](float) { settings->calls.push_back("runtime"); });
    slider->onValueChanged.RemoveAllListeners();

    in.MoveMouse({250.f, 100.f});  // three quarters along
    in.PressMouse();
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 8.f) << "7.5 rounds to the even whole number";
    in.MoveMouse({50.f, 100.f});  // past the start: clamped
    // The second frame brings no new value and so no further call.
    rt.RunFrames(2);
    in.ReleaseMouse();
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    // Two changes with two calls each: the dynamic call passes the slider's value, the other its
    // fixed 7. Loading the value 3 called nothing, and the removed runtime listener left no entry.
    EXPECT_EQ(settings->calls, (std::vector<std::string>{"volume 8.000000", "level 7", "volume 0.000000", "level 7"}))
        << "persistent listeners stay after RemoveAllListeners";
}

TEST_F(ControlsTest, PersistentCallsCarryEachArgumentKind) {
    GameObject* panel = GameObject::Create("Panel");
    auto* button = MakeBox("Apply", canvas, {100.f, 100.f}, {50.f, 50.f})->AddComponent<Button>();
    Load(button, R"({"onClick": [
        {"target": "Settings", "component": "SoundSettings", "method": "SetName", "argument": "loud"},
        {"target": "Settings", "component": "SoundSettings", "method": "SetMuted", "argument": true},
        {"target": "Settings", "component": "SoundSettings", "method": "SetVolume", "argument": 0.25},
        {"target": "Settings", "component": "SoundSettings", "method": "Reset"},
        {"target": "Panel", "component": "GameObject", "method": "SetActive", "argument": false},
        {"target": "Settings", "component": "SoundSettings", "method": "NoSuchMethod"}]})");
    // Made after Load, so the message it catches comes from the press: an unknown method is
    // reported when called, not when read.
    LogCapture log;
    button->Press();
    EXPECT_EQ(settings->calls, (std::vector<std::string>{"name loud", "muted", "volume 0.250000", "reset"}));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(log.Contains("SoundSettings on 'Settings' has no method NoSuchMethod"));

    // settings points to a destroyed component from here on and must not be used again.
    Object::DestroyImmediate(settings->gameObject());
    button->Press();  // a gone target is skipped
    // The stored call outlives its target and is still written back with its argument.
    EXPECT_EQ(FieldCodec<UIEvent<>>::Write(button->onClick, codec)[0]["argument"], "loud");
}

TEST_F(ControlsTest, ListenerMayDestroyTheButtonItIsCalledFrom) {
    GameObject* popup = MakeBox("Popup", canvas, {100.f, 100.f}, {50.f, 50.f});
    popup->AddComponent<Closer>();
    auto* button = popup->AddComponent<Button>();
    Load(button, R"({"onClick": [{"target": "Popup", "component": "Closer", "method": "CloseNow"}]})");
    int after = 0;
    // Runs after the content listener has destroyed the button, so the event has to finish its
    // round without relying on the control. It touches only a local counter.
    button->onClick.AddListener([&] { ++after; });
    button->Press();
    EXPECT_EQ(after, 1);
    // Looked up by name, since popup and button no longer point to live objects.
    EXPECT_EQ(GameObject::Find("Popup"), nullptr);
}

TEST_F(ControlsTest, BadListenerContentIsRefusedWithItsField) {
    auto* button = MakeBox("B", canvas, {100.f, 100.f}, {50.f, 50.f})->AddComponent<Button>();
    // error is a piece of the message to look for: the field that is left out or, in the last row,
    // the one holding an array as its value.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"onClick": [{"target": "Settings", "component": "SoundSettings"}]})", "method"},
        {R"({"onClick": [{"method": "Reset"}]})", "target"},
        {R"({"onClick": [{"target": "Settings", "method": "Reset"}]})", "component"},
        {R"({"onClick": [{"target": "Settings", "component": "SoundSettings", "method": "SetName",
             "argument": [1]}]})", "argument"},
    };
    for (const Case& c : cases) {
        try {
            Load(button, c.json);
            ADD_FAILURE() << c.json;
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = MakeBox("T" + std::to_string(i), canvas, {100.f + 100.f * i, 100.f}, {50.f, 50.f});
        auto* t = go->AddComponent<Toggle>();
        // Switched off before it joins the group and gets its listener, so the list of changes
        // starts empty.
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(group);
        t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    rt.RunFrames(1);
    EXPECT_TRUE(toggles[0]->isOn()) << "the group turns its first toggle on";
    // The toggles sit at x 100, 200 and 300, so this hits the second one.
    in.Click({200.f, 100.f});
    rt.RunFrames(3);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
    in.Click({200.f, 100.f});
    rt.RunFrames(3);
    EXPECT_TRUE(toggles[1]->isOn()) << "the last one on stays on";
    // Switching off from code is refused just like the click.
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(toggles[1]->isOn());
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    // The toggle going off reports before the one going on, and the refused switch-offs report
    // nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+", "1-", "2+"}));
    group->allowSwitchOff = true;
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, ScrollRectDragsItsContentWithinTheView) {
    GameObject* view = MakeBox("View", canvas, {200.f, 200.f}, {100.f, 100.f});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = MakeUI("Content", view);
    // Stretched across the view's width and hung from its top edge: 100 wide and 400 high. The
    // view covers y 150 to 250, so the content starts at y -150 and can move up by 300, to 150.
    RT(content)->SetAnchorMin({0.f, 1.f});
    RT(content)->SetAnchorMax({1.f, 1.f});
    RT(content)->SetPivot({0.5f, 1.f});
    RT(content)->SetSizeDelta({0.f, 400.f});
    scroll->content = RT(content);
    scroll->horizontal = false;
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.f) << "starts at the top";

    in.MoveMouse({200.f, 200.f});
    in.PressMouse();
    rt.RunFrames(1);
    in.MoveMouse({200.f, 300.f});
    rt.RunFrames(1);
    EXPECT_EQ(RT(content)->worldRect(), Rect(150.f, -50.f, 100.f, 400.f)) << "dragged up by 100";
    // 700 above the press, far more than the 300 there is to scroll.
    in.MoveMouse({200.f, 900.f});
    rt.RunFrames(1);
    in.ReleaseMouse();
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.f) << "clamped at the bottom end";
    // Back over the view, so that the wheel step reaches it.
    in.MoveMouse({200.f, 200.f});
    in.Scroll({0.f, 1.f});
    rt.RunFrames(1);
    // One wheel step moves one unit, from 150 to 149.
    EXPECT_FLOAT_EQ(RT(content)->worldRect().y, 149.f) << "the wheel moves toward the top";
}

TEST_F(ControlsTest, ScrollbarAndScrollRectFollowEachOther) {
    GameObject* view = MakeBox("View", canvas, {200.f, 200.f}, {100.f, 100.f});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = MakeUI("Content", view);
    RT(content)->SetAnchorMin({0.f, 1.f});
    RT(content)->SetAnchorMax({1.f, 1.f});
    RT(content)->SetPivot({0.5f, 1.f});
    RT(content)->SetSizeDelta({0.f, 400.f});
    scroll->content = RT(content);
    GameObject* track = MakeBox("Track", canvas, {300.f, 200.f}, {20.f, 100.f});
    auto* bar = track->AddComponent<Scrollbar>();
    // Makes value 1 the top end, as in the scroll rect's normalized position.
    bar->direction = Scrollbar::Direction::BottomToTop;
    bar->handleRect = RT(MakeUI("Handle", track));
    bar->handleRect->SetSizeDelta(Vector2(0.f));  // spans its anchors
    // Sets the bar's size and value at once; no frame runs before the checks. The handle is a
    // quarter of the 100 high track, and at value 1 it covers y 225 to 250.
    scroll->SetVerticalScrollbar(bar);
    EXPECT_FLOAT_EQ(bar->size(), 0.25f) << "the view shows a quarter of the content";
    EXPECT_FLOAT_EQ(bar->value(), 1.f);
    EXPECT_EQ(bar->handleRect->worldRect(), Rect(290.f, 225.f, 20.f, 25.f));

    bar->SetValue(0.f);
    EXPECT_FLOAT_EQ(RT(content)->worldRect().y, 150.f) << "scrolled to the bottom end";
    in.MoveMouse({200.f, 200.f});
    in.PressMouse();
    rt.RunFrames(1);
    // Dragging down by 100 takes the content from y 150 to 50, which leaves 100 of the 300 to
    // scroll: 1/3.
    in.MoveMouse({200.f, 100.f});
    rt.RunFrames(1);
    in.ReleaseMouse();
    rt.RunFrames(1);
    EXPECT_NEAR(bar->value(), 1.f / 3.f, 1e-5f);
}

}  // namespace
