/*
 * Parses JSON text under a size cap and a depth cap, reporting a breach as a message instead of an
 * exception.
 */
#include "engine/content/json_reader.h"

namespace engine {

namespace {
struct TooDeep {};
}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    // Called while the parser works, so a deep text is dropped partway. With maxDepth 2, [[]]
    // passes and [[[]]] stops at its innermost array.
    auto limitDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth >= limits.maxDepth) throw TooDeep{};  // the outermost value is at depth 0
        return true;
    };
    try {
        return nlohmann::json::parse(text, limitDepth);
    } catch (const TooDeep&) {
        error = "nested deeper than " + std::to_string(limits.maxDepth);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
    }
    return std::nullopt;
}

}  // namespace engine
