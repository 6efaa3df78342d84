#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

// A file under the content folder (Application::dataPath).
std::string ContentPath(const std::string& relative);

// Names read from content or saved data end up in paths, so each must stay inside its folder (see
// Resources::IsSafeName). "" for a safe name, otherwise the problem: "'../x' is not a safe content name".
std::string UnsafeNameProblem(const std::string& name);
// folder/name; nothing, with the problem in error, for an unsafe name.
std::optional<std::string> SafeJoin(const std::string& folder, const std::string& name, std::string& error);
// content/<folder>/<name><extension> for an asset loader; nothing, with the problem logged, for an unsafe name.
std::optional<std::string> NamedContentFile(const std::string& folder, const std::string& name,
                                            const std::string& extension);

// Reads and parses a JSON file (through ParseJson); false with a message naming the file when it is missing,
// malformed or beyond the limits.
bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error);

// Runs read(); a fault inside comes out as std::runtime_error prefixed with where ("states[2].name: ...").
template <class F>
auto AtPath(const std::string& where, F&& read) {
    try {
        return read();
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(where + "." + e.what());
    }
}

}  // namespace engine
