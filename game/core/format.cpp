/*
 * Builds rich-text strings by wrapping a message in bold and colour tags, then optionally filling
 * numbered placeholders. The overloads taking arguments build the tagged string first and pass the
 * result through Fill, so braces anywhere in it count as placeholders.
 */
#include "game/core/format.h"

#include <charconv>
#include <cstdio>

#include "engine/core/guard.h"
#include "engine/math/color32.h"

namespace game {

std::string Format::ColorToHex(const engine::Color& color) {
    const engine::Color32 c(color);
    // Exactly '#', six hex digits and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string Format::Log(const std::string& message, bool bold) { return bold ? "<b>" + message + "</b>" : message; }

std::string Format::Log(const std::string& message, const engine::Color& color) {
    return "<color=" + ColorToHex(color) + ">" + message + "</color>";
}

std::string Format::Log(const std::string& message, bool bold, const engine::Color& color) {
    // Bold is applied first and so nests inside: <color=#FF0000><b>hi</b></color>.
    return Log(Log(message, bold), color);
}

std::string Format::Log(const std::string& message, const std::string& options, const std::string& close) {
    return message + options + close;
}

std::string Format::Log(const std::string& message, bool bold, Args args) { return Fill(Log(message, bold), args); }

std::string Format::Log(const std::string& message, const engine::Color& color, Args args) {
    return Fill(Log(message, color), args);
}

std::string Format::Log(const std::string& message, bool bold, const engine::Color& color, Args args) {
    return Fill(Log(message, bold, color), args);
}

std::string Format::Log(const std::string& message, const std::string& options, const std::string& close,
                        Args args) {
    return Fill(Log(message, options, close), args);
}

// Works in one pass over the pattern, so braces inside an inserted argument are never expanded.
std::string Format::Fill(const std::string& pattern, Args args) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" yields "{0}" and not the first
        // argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        const size_t close = c == '{' ? pattern.find('}', i) : std::string::npos;
        size_t index = 0;
        const char* first = pattern.data() + i + 1;
        // Without a closing brace the range is empty, and from_chars reports an error.
        const char* last = close == std::string::npos ? first : pattern.data() + close;
        auto [end, error] = std::from_chars(first, last, index);
        // The text between the braces must be entirely a number in range. "{0:F2}" stops at the
        // colon, so its brace is copied and the rest follows as plain text.
        if (close == std::string::npos || error != std::errc() || end != last || index >= args.size()) {
            out += c;
            continue;
        }
        out += (args.begin() + index)->text();
        // Continue from the closing brace; the loop's increment steps over it.
        i = close;
    }
    return out;
}

std::string Format::Number(float value) { return engine::NumberText(value); }

}  // namespace game
