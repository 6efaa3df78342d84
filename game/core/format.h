#pragma once
#include <initializer_list>
#include <string>

#include "engine/math/color.h"

namespace game {

// Rich-text strings for the log.
class Format {
public:
    // One argument of a trailing argument list, kept as its text.
    class Arg {
    public:
        Arg(std::string text) : text_(std::move(text)) {}
        Arg(const char* text) : text_(text) {}
        Arg(int value) : text_(std::to_string(value)) {}
        Arg(float value) : text_(Number(value)) {}
        Arg(double value) : text_(Number(static_cast<float>(value))) {}
        const std::string& text() const { return text_; }

    private:
        std::string text_;
    };
    using Args = std::initializer_list<Arg>;

    // "#RRGGBB" of the 8-bit colour, alpha left out.
    static std::string ColorToHex(const engine::Color& color);
    static std::string Log(const std::string& message, bool bold);
    static std::string Log(const std::string& message, const engine::Color& color);
    static std::string Log(const std::string& message, bool bold, const engine::Color& color);
    static std::string Log(const std::string& message, const std::string& options, const std::string& close);
    // The same, the built string then filled once more with the trailing arguments: Log("{0} left", true, {3}).
    static std::string Log(const std::string& message, bool bold, Args args);
    static std::string Log(const std::string& message, const engine::Color& color, Args args);
    static std::string Log(const std::string& message, bool bold, const engine::Color& color, Args args);
    static std::string Log(const std::string& message, const std::string& options, const std::string& close,
                           Args args);

    // Each "{i}" replaced by the i-th argument, "{{" and "}}" by single braces; a placeholder without an
    // argument stays as written.
    static std::string Fill(const std::string& pattern, Args args);

    // A float's shortest text that reads back to the same value ("2.5", "1", "0.1").
    static std::string Number(float value);
};

}  // namespace game
