#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class RefCodec;

// Where content lives: the runtime's contentDir, or the build's own content folder.
std::string ContentPath(const std::string& relative);

// Reads and parses a JSON file; false with a message naming the file when it is missing or malformed.
bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error);

// For field values that hold no object references (floats, colours, vectors).
const RefCodec& NoReferences();

}  // namespace engine
