#include "engine/content/content_files.h"

#include <map>
#include <memory>

#include "engine/content/content_error.h"
#include "engine/core/runtime.h"
#include "engine/services/application.h"
#include "engine/services/files.h"
#include "engine/services/resources.h"

namespace engine {

namespace {
struct ParsedFiles : RuntimeModule {
    std::map<std::string, std::unique_ptr<nlohmann::json>> files;
};

std::string FileOf(const char* folder, const std::string& name) {
    std::string file = Application::dataPath() + "/" + folder + "/" + name + ".json";
    if (!Resources::IsSafeName(name)) throw ContentError(file, "", "'" + name + "' is not a valid content name");
    return file;
}
}  // namespace

const nlohmann::json& ContentFiles::Read(const std::string& file) {
    auto& files = Runtime::Current().Module<ParsedFiles>().files;
    if (auto it = files.find(file); it != files.end()) return *it->second;
    auto text = Files::ReadAll(file);
    if (!text) throw ContentError(file, "", "no such file");
    auto doc = std::make_unique<nlohmann::json>();
    // Copies and dumps of JSON values recurse, so absurd nesting is refused while parsing.
    auto limitNesting = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxNesting) throw ContentError(file, "", "nested deeper than " + std::to_string(kMaxNesting));
        return true;
    };
    try {
        *doc = nlohmann::json::parse(*text, limitNesting);
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(file, "", std::string("not valid JSON: ") + e.what());
    }
    return *(files[file] = std::move(doc));
}

std::string ContentFiles::SceneFile(const std::string& name) { return FileOf("scenes", name); }
std::string ContentFiles::TemplateFile(const std::string& name) { return FileOf("templates", name); }
std::string ContentFiles::ProjectFile() { return Application::dataPath() + "/project.json"; }

}  // namespace engine
