#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Reading numbers from clip and controller files and checking them once loaded. Every check throws
// std::runtime_error "where: what", so a refusal names the field's path.

// A JSON number as a float; values beyond a float's range come out as infinity, for the checks to refuse.
// Anything else throws "where: expected a number".
float JsonFloat(const nlohmann::json& number, const std::string& where);

// A key of object that is not among known throws "key: unknown key", so a typo never passes silently.
void RequireKnownKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known);

void RequireFinite(float value, const std::string& where);
void RequireAbove0(float value, const std::string& where);   // finite and above 0
void RequireNotNegative(float value, const std::string& where);  // finite and at least 0
void RequireBetween(float value, float min, float max, const std::string& where);

}  // namespace engine
