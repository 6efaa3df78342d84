/*
 * Runs the game's GUI callback several times a frame, once per event, and turns the control calls
 * made inside it into clicks, edited text and a sorted draw list. RunFrame chooses the pointer and
 * the passes, Pass resets the shared per-pass state and settles what was gathered, and Draw and
 * Edit are reached from within the callback. A button or text area is known only by its place in
 * the call order, so that order must stay the same between passes, and between frames while a
 * press or the keyboard is held.
 */
#include "engine/gui/immediate_gui.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/input/screen.h"

namespace engine {

ImmediateGUI::ImmediateGUI() : runtime_(&Runtime::Current()) {
    runtime_->Module<InputModule>();
    runtime_->guiDriver = [this](const std::function<void()>& runPass) { RunFrame(runPass); };
}

// The driver captured this object, so it has to go before the object does.
ImmediateGUI::~ImmediateGUI() { runtime_->guiDriver = nullptr; }

// The flip is its own inverse, so it serves both directions: with height 600, y 100 becomes 500
// and 500 becomes 100.
Vector2 ImmediateGUI::ToScreen(Vector2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }

// A finger counts as the mouse's left button when no mouse press is going on.
void ImmediateGUI::RunFrame(const std::function<void()>& runPass) {
    bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    Vector2 screen(Input::mousePosition());
    if (!down && !up && !Input::GetMouseButton(0) && Input::touchCount() > 0) {
        Touch t = Input::GetTouch(0);
        screen = t.position;
        down = t.phase == TouchPhase::Began;
        up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    }
    pointer_ = ToScreen(screen);
    // The callback runs two or four times a frame; this flag lets Edit apply the frame's typing in
    // just one of them.
    firstPass_ = true;
    if (down) {
        Pass(GUIEventType::Layout, runPass);
        Pass(GUIEventType::MouseDown, runPass);
    }
    if (up) {
        Pass(GUIEventType::Layout, runPass);
        Pass(GUIEventType::MouseUp, runPass);
    }
    Pass(GUIEventType::Layout, runPass);
    Pass(GUIEventType::Repaint, runPass);
}

void ImmediateGUI::Pass(GUIEventType type, const std::function<void()>& runPass) {
    event_ = type;
    inPass_ = true;
    // Counting restarts so that the same control gets the same id in the next pass. Ids begin at
    // 1, which leaves 0 to mean none.
    nextId_ = 0;
    paint.depth = 0;
    paint.color = paint.background = Color::white();
    candidates_.clear();
    recording_.clear();
    runPass();
    inPass_ = false;
    firstPass_ = false;
    if (type == GUIEventType::MouseDown) {
        // The topmost control under the press takes it; on equal depth the first one called.
        auto best = std::min_element(candidates_.begin(), candidates_.end(),
                                     [](const Candidate& a, const Candidate& b) { return a.depth < b.depth; });
        hot_ = best == candidates_.end() ? 0 : best->id;
        // A press anywhere but on a text area takes the keyboard away.
        keyboard_ = best != candidates_.end() && best->text ? best->id : 0;
    }
    // Cleared only after the callback, since Draw compares against it during the pass.
    if (type == GUIEventType::MouseUp) hot_ = 0;
    if (type == GUIEventType::Repaint) {
        // Higher depth goes first and so ends up underneath; the stable sort keeps call order
        // among equals.
        std::stable_sort(recording_.begin(), recording_.end(),
                         [](const GUIDrawCommand& a, const GUIDrawCommand& b) { return a.depth > b.depth; });
        drawn_ = std::move(recording_);
    }
}

bool ImmediateGUI::Draw(GUIDrawCommand::Kind kind, Rect rect, const std::string& text, const GUIStyle& style) {
    if (!inPass_) return false;
    bool control = kind == GUIDrawCommand::Kind::Button || kind == GUIDrawCommand::Kind::TextArea;
    // Labels, boxes and textures take no id, so they may come and go without shifting the controls
    // after them.
    int id = control ? ++nextId_ : 0;
    switch (event_) {
        case GUIEventType::Layout: return false;
        case GUIEventType::MouseDown:
            // Only gathered here: the winner is not known until the whole callback has run.
            if (control && rect.Contains(pointer_))
                candidates_.push_back({id, paint.depth, kind == GUIDrawCommand::Kind::TextArea});
            return false;
        case GUIEventType::MouseUp:
            return kind == GUIDrawCommand::Kind::Button && id == hot_ && rect.Contains(pointer_);
        case GUIEventType::Repaint: {
            Color content = (paint.color * style.textColor).Clamped();
            Color back = (paint.color * paint.background).Clamped();
            recording_.push_back({kind, rect, text, paint.depth, content, back, style});
            return false;
        }
    }
    return false;
}

std::string ImmediateGUI::Edit(Rect rect, const std::string& text, const GUIStyle& style) {
    // Looks ahead to the id Draw is about to hand out, so it must come before that call.
    bool editing = inPass_ && firstPass_ && keyboard_ == nextId_ + 1;
    Draw(GUIDrawCommand::Kind::TextArea, rect, text, style);
    if (!editing) return text;
    std::string out = text;
    if (Input::GetKeyDown(KeyCode::Backspace) && !out.empty()) {
        // Drop a whole UTF-8 sequence, not a byte of it.
        size_t cut = out.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        // For the bytes 61 C3 A9, cut moves from 2 to 1 and only 61 stays.
        out.erase(cut);
    }
    if (Input::GetKeyDown(KeyCode::Return)) out += '\n';
    return out + Input::inputString();
}

// The pointer leads into the draw list, which the next repaint replaces.
const GUIDrawCommand* ImmediateGUI::Find(const std::string& text) const {
    for (const GUIDrawCommand& c : drawn_)
        if (c.text == text) return &c;
    return nullptr;
}

std::optional<Vector2> ImmediateGUI::ScreenPointOf(const std::string& text) const {
    const GUIDrawCommand* c = Find(text);
    if (!c) return std::nullopt;
    return ToScreen(c->rect.center());
}

}  // namespace engine
