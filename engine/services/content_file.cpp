#include "engine/services/content_file.h"

#include <fstream>

#include "engine/core/reflection.h"
#include "engine/services/application.h"

namespace engine {

std::string ContentPath(const std::string& relative) { return Application::dataPath() + "/" + relative; }

bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open the file";
        return false;
    }
    try {
        out = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        error = path + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace engine
