/*
 * Translates the key names used in the input map into key codes. The table joins a written list of
 * names with numbered families filled in by loops, and is built on the first lookup. Names must
 * match exactly, in lower case, and one that is not in the table gives an empty optional.
 */
#include "engine/input/key_code.h"

#include <map>

namespace engine {
namespace {

// Relies on each family's codes being consecutive in the enum.
KeyCode Offset(KeyCode first, int i) { return static_cast<KeyCode>(static_cast<int>(first) + i); }

std::map<std::string, KeyCode> BuildNames() {
    std::map<std::string, KeyCode> names = {
        {"space", KeyCode::Space},          {"return", KeyCode::Return},
        {"enter", KeyCode::Return},         {"escape", KeyCode::Escape},
        {"tab", KeyCode::Tab},              {"backspace", KeyCode::Backspace},
        {"delete", KeyCode::Delete},        {"insert", KeyCode::Insert},
        {"home", KeyCode::Home},            {"end", KeyCode::End},
        {"page up", KeyCode::PageUp},       {"page down", KeyCode::PageDown},
        {"left shift", KeyCode::LeftShift}, {"right shift", KeyCode::RightShift},
        {"left ctrl", KeyCode::LeftControl}, {"right ctrl", KeyCode::RightControl},
        {"left alt", KeyCode::LeftAlt},     {"right alt", KeyCode::RightAlt},
        {"up", KeyCode::UpArrow},           {"down", KeyCode::DownArrow},
        {"left", KeyCode::LeftArrow},       {"right", KeyCode::RightArrow},
        {"-", KeyCode::Minus},              {"=", KeyCode::Equals},
        {"[", KeyCode::LeftBracket},        {"]", KeyCode::RightBracket},
        {";", KeyCode::Semicolon},          {"'", KeyCode::Quote},
        {",", KeyCode::Comma},              {".", KeyCode::Period},
        {"/", KeyCode::Slash},              {"\\", KeyCode::Backslash},
        {"`", KeyCode::BackQuote},
    };
    // Also needs the letters to be consecutive characters, as in ASCII: i = 2 pairs "c" with A +
    // 2.
    for (int i = 0; i < 26; ++i) names[std::string(1, static_cast<char>('a' + i))] = Offset(KeyCode::A, i);
    for (int i = 0; i < 10; ++i) names[std::to_string(i)] = Offset(KeyCode::Alpha0, i);
    // These names count from 1 but the offsets from 0, so i = 4 gives "f5". The mouse and joystick
    // names below count from 0.
    for (int i = 0; i < 12; ++i) names["f" + std::to_string(i + 1)] = Offset(KeyCode::F1, i);
    for (int i = 0; i < 7; ++i) names["mouse " + std::to_string(i)] = Offset(KeyCode::Mouse0, i);
    for (int i = 0; i < 20; ++i) names["joystick button " + std::to_string(i)] = Offset(KeyCode::JoystickButton0, i);
    return names;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(const std::string& name) {
    // A local static is initialised once, even with several threads calling, and is only read
    // afterwards.
    static const std::map<std::string, KeyCode> names = BuildNames();
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
