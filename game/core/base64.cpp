/*
 * Turns bytes into Base64 text and back, three bytes to four characters at a time. Both directions
 * rest on kAlphabet: Encode indexes it, and Decode uses the inverse table built from it at compile
 * time.
 */
#include "game/core/base64.h"

#include <array>

namespace game {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character to its 6-bit value, or -1 outside the alphabet. '=' is also -1, which is how
// Decode refuses padding in the wrong place.
constexpr std::array<int8_t, 256> MakeLookup() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kLookup = MakeLookup();
}  // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // A short last group leaves the low bits zero: the single byte 0x4d gives chunk 0x4d0000,
        // indices 19 and 16, and so "TQ==".
        uint32_t chunk = bytes[i] << 16;
        if (i + 1 < bytes.size()) chunk |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // The length is a multiple of 4 here, so non-empty text has at least four characters and
    // size() - 2 is in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        uint32_t chunk = 0;
        for (size_t k = 0; k < 4; ++k) {
            // Only the counted '=' at the very end stand for zero bits; any other goes through the
            // lookup and fails.
            const bool pad = last && k >= 4 - padding;
            int8_t v = pad ? 0 : kLookup[static_cast<uint8_t>(text[i + k])];
            if (v < 0) return std::nullopt;
            chunk = chunk << 6 | static_cast<uint32_t>(v);
        }
        // Padding drops the bytes that were never there: "TQ==" has padding 2 and yields only
        // 0x4d.
        out.push_back(static_cast<uint8_t>(chunk >> 16));
        if (!last || padding < 2) out.push_back(static_cast<uint8_t>(chunk >> 8));
        if (!last || padding < 1) out.push_back(static_cast<uint8_t>(chunk));
    }
    return out;
}

}  // namespace game
