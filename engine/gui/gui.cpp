/*
 * A static front for the current runtime's ImmediateGUI module: widget calls go to its Draw or
 * Edit, and the settings read and write its shared paint state. Nothing is kept here, so each call
 * looks the module up again.
 */
#include "engine/gui/gui.h"

#include "engine/core/runtime.h"
#include "engine/gui/immediate_gui.h"

namespace engine {
namespace {

ImmediateGUI& M() { return Runtime::Current().Module<ImmediateGUI>(); }
using Kind = GUIDrawCommand::Kind;

}  // namespace

// Overloads without a style read the skin at the moment of the call, so a skin change affects only
// later widgets.
void GUI::Label(Rect r, const std::string& text) { Label(r, text, M().paint.skin.label); }
void GUI::Label(Rect r, const std::string& text, const GUIStyle& style) { M().Draw(Kind::Label, r, text, style); }
bool GUI::Button(Rect r, const std::string& text) { return Button(r, text, M().paint.skin.button); }
bool GUI::Button(Rect r, const std::string& text, const GUIStyle& style) {
    // Button is the one widget that hands Draw's result back to the caller.
    return M().Draw(Kind::Button, r, text, style);
}
void GUI::Box(Rect r, const std::string& text) { Box(r, text, M().paint.skin.box); }
void GUI::Box(Rect r, const std::string& text, const GUIStyle& style) { M().Draw(Kind::Box, r, text, style); }
// The texture's name travels in the text argument.
void GUI::DrawTexture(Rect r, const std::string& texture) { M().Draw(Kind::Texture, r, texture, GUIStyle{}); }
std::string GUI::TextArea(Rect r, const std::string& text) { return TextArea(r, text, M().paint.skin.textArea); }
std::string GUI::TextArea(Rect r, const std::string& text, const GUIStyle& style) { return M().Edit(r, text, style); }

int GUI::depth() { return M().paint.depth; }
void GUI::SetDepth(int value) { M().paint.depth = value; }
Color GUI::color() { return M().paint.color; }
void GUI::SetColor(Color value) { M().paint.color = value; }
Color GUI::backgroundColor() { return M().paint.background; }
void GUI::SetBackgroundColor(Color value) { M().paint.background = value; }
// Returns a reference, so edits go straight into the shared skin.
GUISkin& GUI::skin() { return M().paint.skin; }

}  // namespace engine
