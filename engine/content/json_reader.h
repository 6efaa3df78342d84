#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// What one JSON document may cost. Our largest content file is a few hundred KiB; 8 MiB leaves room for
// generated levels while a damaged or hostile file is refused before the library builds anything of it.
// Copies and dumps of JSON values recurse, so nesting is capped as well.
struct JsonLimits {
    size_t maxBytes = size_t{8} << 20;
    int maxDepth = 256;
};

// The one JSON parser for content and saved data. Never throws: nothing, with the problem in error
// ("not valid JSON: ...", "nested deeper than 256", "larger than ... bytes"), for text that breaks the
// grammar or a limit, or holds a number no double can carry (1e400).
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, JsonLimits limits = {});

// A whole number that T holds exactly; nothing for any other value, so a number out of T's range is refused
// instead of narrowed.
template <class T>
std::optional<T> WholeNumber(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        auto u = j.get<unsigned long long>();
        if (std::in_range<T>(u)) return static_cast<T>(u);
    } else if (j.is_number_integer()) {
        auto i = j.get<long long>();
        if (std::in_range<T>(i)) return static_cast<T>(i);
    }
    return std::nullopt;
}

}  // namespace engine
