#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Standard Base64 (RFC 4648 alphabet, '=' padding).
class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    // Nothing for text that is not strict Base64 (bad length, characters or padding).
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace game
