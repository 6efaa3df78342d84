/*
 * Feeds scripted mouse and keyboard input to a Menu behaviour and checks what its OnGUI reports
 * and what ImmediateGUI recorded as drawn. Input is queued on ScriptedInput and used up as frames
 * run, so every check comes after RunFrames.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/gui/gui.h"
#include "engine/gui/immediate_gui.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"

namespace {

using namespace engine;

// A menu drawn each pass: a label, two overlapping buttons at different depths and a text area.
class Menu : public Behaviour {
public:
    int plays = 0, quits = 0;
    std::string name = "Ann";
    void OnGUI() override {
        GUI::SetColor(Color(2.f, 1.f, 1.f, 1.f));
        GUI::Label(Rect(10, 10, 200, 20), "Score 42");
        GUI::SetColor(Color::white());
        GUI::SetDepth(1);
        if (GUI::Button(Rect(100, 100, 120, 40), "Play")) ++plays;
        GUI::SetDepth(0);
        if (GUI::Button(Rect(180, 100, 120, 40), "Quit")) ++quits;
        // The edited text is only returned, so it has to be stored back or typing would be lost on
        // the next pass.
        name = GUI::TextArea(Rect(10, 300, 200, 60), name);
    }
};

class GuiTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the runtime must stay first: the
    // three below need it.
    Runtime rt;
    ImmediateGUI& gui = rt.Module<ImmediateGUI>();
    ScriptedInput& in = Input::Scripted();
    Menu* menu = GameObject::Create("Menu")->AddComponent<Menu>();
};

TEST_F(GuiTest, ScriptedClickRunsTheButtonOnce) {
    // The button's position is known only after it has been drawn once.
    rt.RunFrames(1);
    auto play = gui.ScreenPointOf("Play");
    ASSERT_TRUE(play);
    in.Click(*play);
    rt.RunFrames(4);
    EXPECT_EQ(menu->plays, 1);
    EXPECT_EQ(menu->quits, 0);

    in.Click(*play);
    // One frame delivers the press; the mouse then leaves before the release, so the button must
    // not fire.
    rt.RunFrames(1);
    in.MoveMouse({600.f, 10.f});  // released elsewhere
    rt.RunFrames(3);
    EXPECT_EQ(menu->plays, 1);
}

TEST_F(GuiTest, LowerDepthIsOnTopAndTakesThePress) {
    rt.RunFrames(1);
    // Play covers x from 100 to 220 and Quit from 180 to 300, so x = 200 hits both, and Quit wins
    // with depth 0 against 1.
    in.Click(ImmediateGUI::ToScreen({200.f, 120.f}));  // where the two buttons overlap
    rt.RunFrames(3);
    EXPECT_EQ(menu->quits, 1);
    EXPECT_EQ(menu->plays, 0);
    const auto& drawn = gui.drawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn.front().text, "Play") << "the deeper button is drawn first, under Quit";
}

TEST_F(GuiTest, RecordsWhatWasDrawnWithClampedColours) {
    rt.RunFrames(1);
    const GUIDrawCommand* label = gui.Find("Score 42");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, GUIDrawCommand::Kind::Label);
    EXPECT_EQ(label->rect, Rect(10, 10, 200, 20));
    // The label was drawn with red at 2; clamped to 1, it equals white.
    EXPECT_EQ(label->color, Color::white());
    rt.RunFrames(1);
    EXPECT_EQ(gui.drawn().size(), 4u) << "one frame's repaint, not every pass";
}

TEST_F(GuiTest, TextAreaTakesTypingOnceFocused) {
    in.Type("x");
    rt.RunFrames(1);
    EXPECT_EQ(menu->name, "Ann") << "not focused yet";
    in.Click(ImmediateGUI::ToScreen({50.f, 320.f}));
    rt.RunFrames(2);
    // "Ann" becomes "Annie", and Backspace then leaves "Anni". The "x" typed before the click must
    // not turn up.
    in.Type("ie");
    rt.RunFrames(1);
    in.Tap(KeyCode::Backspace);
    rt.RunFrames(2);
    EXPECT_EQ(menu->name, "Anni");
}

}  // namespace
