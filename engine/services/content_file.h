#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {

// A file under the content folder (Application::dataPath).
std::string ContentPath(const std::string& relative);

// Reads and parses a JSON file; false with a message naming the file when it is missing or malformed.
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
