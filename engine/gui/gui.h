#pragma once
#include <string>

#include "engine/gui/gui_style.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

// Immediate-mode controls, called from OnGUI. Rects are in screen pixels from the top-left corner, y down.
// Each frame runs a layout pass before every event pass (mouse down, mouse up) and before the repaint.
class GUI {
public:
    static void Label(Rect position, const std::string& text);
    static void Label(Rect position, const std::string& text, const GUIStyle& style);
    // True on the one pass where a press that began on it is released over it.
    static bool Button(Rect position, const std::string& text);
    static bool Button(Rect position, const std::string& text, const GUIStyle& style);
    static void Box(Rect position, const std::string& text);
    static void Box(Rect position, const std::string& text, const GUIStyle& style);
    static void DrawTexture(Rect position, const std::string& texture);
    // Returns the text with what was typed this frame while it has the keyboard (a press on it gives it).
    static std::string TextArea(Rect position, const std::string& text);
    static std::string TextArea(Rect position, const std::string& text, const GUIStyle& style);

    // Lower depth draws on top and gets the press first.
    static int depth();
    static void SetDepth(int value);
    // Tints everything drawn after; values above 1 are kept and clamped when drawn.
    static Color color();
    static void SetColor(Color value);
    static Color backgroundColor();
    static void SetBackgroundColor(Color value);
    static GUISkin& skin();
};

}  // namespace engine
