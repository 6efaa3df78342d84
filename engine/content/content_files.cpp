/*
 * Turns content names into file paths and caches parsed documents in the current runtime. The path
 * functions do not open the file; Read does, and throws ContentError when it fails.
 */
#include "engine/content/content_files.h"

#include <map>
#include <memory>

#include "engine/content/content_error.h"
#include "engine/content/json_reader.h"
#include "engine/core/runtime.h"
#include "engine/services/content_file.h"
#include "engine/services/files.h"

namespace engine {

namespace {
// Entries are not replaced or removed here, so references returned by Read hold as long as this
// module does.
struct ParsedFiles : RuntimeModule {
    std::map<std::string, std::unique_ptr<nlohmann::json>> files;
};

// The extension is added after the join, so names are passed without it.
std::string FileOf(const char* folder, const std::string& name) {
    std::string error;
    auto file = SafeJoin(ContentPath(folder), name, error);
    if (!file) throw ContentError(ContentPath(folder), "", error);
    return *file + ".json";
}
}  // namespace

const nlohmann::json& ContentFiles::Read(const std::string& file) {
    auto& files = Runtime::Current().Module<ParsedFiles>().files;
    if (auto it = files.find(file); it != files.end()) return *it->second;
    auto text = Files::ReadAll(file);
    if (!text) throw ContentError(file, "", "no such file");
    std::string error;
    auto doc = ParseJson(*text, error);
    if (!doc) throw ContentError(file, "", error);
    // Stored only after a successful parse, so a file that failed is read afresh at the next call.
    return *(files[file] = std::make_unique<nlohmann::json>(std::move(*doc)));
}

std::string ContentFiles::SceneFile(const std::string& name) { return FileOf("scenes", name); }
std::string ContentFiles::TemplateFile(const std::string& name) { return FileOf("templates", name); }
std::string ContentFiles::DataFile(const std::string& name) { return FileOf("data", name); }
std::string ContentFiles::ProjectFile() { return ContentPath("project.json"); }

}  // namespace engine
