#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime_module.h"
#include "engine/gui/gui_style.h"
#include "engine/math/rect.h"

namespace engine {

class Runtime;

enum class GUIEventType { Layout, MouseDown, MouseUp, Repaint };

// One control as drawn in the last repaint pass.
struct GUIDrawCommand {
    enum class Kind { Label, Button, Box, Texture, TextArea };
    Kind kind = Kind::Label;
    Rect rect;
    std::string text;  // the texture name for Kind::Texture
    int depth = 0;
    Color color;       // clamped content colour
    Color background;  // clamped background colour
    GUIStyle style;
};

// Runs the OnGUI passes of each frame through the runtime's GUI driver and keeps what the repaint drew, back to
// front, so tests and the renderer can read it. Made on first use of GUI (controls start working the frame after)
// or up front with Runtime::Module<ImmediateGUI>().
class ImmediateGUI : public RuntimeModule {
public:
    ImmediateGUI();
    ~ImmediateGUI() override;

    GUIEventType eventType() const { return event_; }
    const std::vector<GUIDrawCommand>& drawn() const { return drawn_; }
    // The first drawn control showing this text, or null.
    const GUIDrawCommand* Find(const std::string& text) const;
    // Where to point (screen pixels, origin bottom left) to hit the centre of the control showing this text.
    std::optional<Vector2> ScreenPointOf(const std::string& text) const;
    static Vector2 ToScreen(Vector2 guiPoint);

    // Used by GUI.
    struct Paint {
        int depth = 0;
        Color color = Color::white();
        Color background = Color::white();
        GUISkin skin;
    } paint;
    bool Draw(GUIDrawCommand::Kind kind, Rect rect, const std::string& text, const GUIStyle& style);
    std::string Edit(Rect rect, const std::string& text, const GUIStyle& style);

private:
    void RunFrame(const std::function<void()>& runPass);
    void Pass(GUIEventType type, const std::function<void()>& runPass);

    Runtime* runtime_;
    GUIEventType event_ = GUIEventType::Layout;
    bool inPass_ = false;
    bool firstPass_ = false;
    Vector2 pointer_{0.f};
    int nextId_ = 0;
    int hot_ = 0;       // the control a press began on
    int keyboard_ = 0;  // the text area that takes typing
    struct Candidate {
        int id, depth;
        bool text;
    };
    std::vector<Candidate> candidates_;
    std::vector<GUIDrawCommand> recording_, drawn_;
};

}  // namespace engine
