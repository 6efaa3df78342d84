/*
 * Hands made-up SDL events to WindowEvents and checks what reaches the engine: application calls
 * on components, saved preferences, the quit request and the screen size. A HostLog records the
 * calls in order, so comparing the whole list also catches a repeated call. The resize test runs a
 * frame for each size and then reads the layout from a RectTransform.
 */
#include "engine/window/window_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "engine/services/application.h"
#include "engine/services/files.h"
#include "engine/services/player_prefs.h"
#include "engine/services/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine_test {
namespace {

using namespace engine;

// Writes what the application tells it as "pause", "resume" and "quit".
class HostLog : public Behaviour {
public:
    std::vector<std::string> calls;
    static void Reflect(Reflection<HostLog>&) {}
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};
ENGINE_REGISTER_COMPONENT(HostLog);

// For a size change, data1 and data2 are the new width and height; the focus and minimise events
// leave them at 0.
SDL_Event WindowEvent(Uint8 which, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

struct WindowEventsTest : ::testing::Test {
    // Declared first so that a Runtime exists when log creates its object, since members
    // initialise in declaration order.
    Runtime rt;
    WindowEvents events;
    HostLog* log = GameObject::Create("Host")->AddComponent<HostLog>();
};

TEST_F(WindowEventsTest, LeavingTheWindowPausesOnceAndSavesThePreferences) {
    PlayerPrefs::SetInt("Kept", 7);
    std::string file = Application::persistentDataPath() + "/" + PreferenceStore::kFileName;
    // Three events in a row lead away from the window with no return between them, and only the
    // first may pause.
    for (Uint8 away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST})
        events.Handle(WindowEvent(away));
    EXPECT_EQ(log->calls, std::vector<std::string>{"pause"});
    EXPECT_TRUE(events.paused());
    ASSERT_TRUE(Files::Exists(file));
    // Looks for the key only, not its value. A failed read becomes an empty string and so fails
    // this check.
    EXPECT_NE(Files::ReadAll(file).value_or("").find("Kept"), std::string::npos);

    events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // The second focus gain adds nothing, because the first one already ended the pause.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(WindowEventsTest, ClosingTheWindowQuitsThroughTheApplication) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.Handle(quit);
    // No frame has run since the event, so both the quit request and the OnApplicationQuit call
    // must happen inside Handle.
    EXPECT_TRUE(rt.quitRequested());
    EXPECT_EQ(log->calls, std::vector<std::string>{"quit"});
}

TEST_F(WindowEventsTest, AResizedWindowLaysTheCanvasesOutForItsNewSize) {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, std::make_unique<RectTransform>());
    canvas->AddComponent<Canvas>();
    GameObject* corner = GameObject::Create("Corner", canvas->transform(), std::make_unique<RectTransform>());
    auto* rect = static_cast<RectTransform*>(corner->transform());
    // Anchors and pivot all sit at the top right, so the element's far corner follows the canvas
    // corner. At 800 x 600 its 100 x 50 rect spans x 700 to 800 and y 550 to 600.
    rect->SetAnchorMin({1.f, 1.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetPivot({1.f, 1.f});
    rect->SetSizeDelta({100.f, 50.f});
    const struct {
        int width, height;
    } sizes[] = {{800, 600}, {1920, 1080}, {0, 0}};  // a zero size, as some desktops send while minimising
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        events.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, s.width, s.height));
        rt.RunFrames(1);
        // A zero size must leave the previous one in force. The fallback repeats the 1920 x 1080
        // row, so that row has to stay directly before the zero one.
        int w = s.width > 0 ? s.width : 1920, h = s.height > 0 ? s.height : 1080;
        EXPECT_EQ(Screen::width(), w);
        EXPECT_EQ(Screen::height(), h);
        Rect r = rect->worldRect();
        EXPECT_FLOAT_EQ(r.xMax(), static_cast<float>(w));
        EXPECT_FLOAT_EQ(r.yMax(), static_cast<float>(h));
    }
}

}  // namespace
}  // namespace engine_test
