#pragma once
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/ui/font.h"
#include "engine/ui/text_anchor.h"

namespace engine {

// How an immediate-mode control draws its text and background.
struct GUIStyle {
    std::shared_ptr<Font> font;  // null: the default face
    int fontSize = 0;            // 0: the font's default size
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    Color textColor = Color::white();
    std::string background;  // texture name, empty for none
};

// The styles the controls use when none is given.
struct GUISkin {
    GUIStyle label;
    GUIStyle button{nullptr, 0, FontStyle::Normal, TextAnchor::MiddleCenter, false, Color::white(), "button"};
    GUIStyle box{nullptr, 0, FontStyle::Normal, TextAnchor::UpperCenter, false, Color::white(), "box"};
    GUIStyle textArea{nullptr, 0, FontStyle::Normal, TextAnchor::UpperLeft, true, Color::white(), "textfield"};
};

}  // namespace engine
