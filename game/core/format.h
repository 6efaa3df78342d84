#pragma once
#include <string>

#include "engine/math/color.h"

namespace game {

// Rich-text strings for the log.
class Format {
public:
    // "#RRGGBB" of the 8-bit colour, alpha left out.
    static std::string ColorToHex(const engine::Color& color);
    static std::string Log(const std::string& message, bool bold);
    static std::string Log(const std::string& message, const engine::Color& color);
    static std::string Log(const std::string& message, bool bold, const engine::Color& color);
    static std::string Log(const std::string& message, const std::string& options, const std::string& close);

    // A float's shortest text that reads back to the same value ("2.5", "1", "0.1").
    static std::string Number(float value);
};

}  // namespace game
