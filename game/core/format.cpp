#include "game/core/format.h"

#include <charconv>
#include <cstdio>

#include "engine/math/color32.h"

namespace game {

std::string Format::ColorToHex(const engine::Color& color) {
    const engine::Color32 c(color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string Format::Log(const std::string& message, bool bold) { return bold ? "<b>" + message + "</b>" : message; }

std::string Format::Log(const std::string& message, const engine::Color& color) {
    return "<color=" + ColorToHex(color) + ">" + message + "</color>";
}

std::string Format::Log(const std::string& message, bool bold, const engine::Color& color) {
    return Log(Log(message, bold), color);
}

std::string Format::Log(const std::string& message, const std::string& options, const std::string& close) {
    return message + options + close;
}

std::string Format::Number(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace game
