/*
 * Turns content names into paths and loads JSON from disk. A name passes UnsafeNameProblem before
 * SafeJoin puts it in a path; NamedContentFile adds the content root and extension and logs a
 * refusal. ReadJsonFile takes a finished path, so a caller with a name builds the path first.
 */
#include "engine/services/content_file.h"

#include "engine/content/json_reader.h"
#include "engine/core/log.h"
#include "engine/services/application.h"
#include "engine/services/files.h"
#include "engine/services/resources.h"

namespace engine {

std::string ContentPath(const std::string& relative) { return Application::dataPath() + "/" + relative; }

std::string UnsafeNameProblem(const std::string& name) {
    return Resources::IsSafeName(name) ? "" : "'" + name + "' is not a safe content name";
}

std::optional<std::string> SafeJoin(const std::string& folder, const std::string& name, std::string& error) {
    // Also clears an old message: a safe name leaves error empty.
    error = UnsafeNameProblem(name);
    if (!error.empty()) return std::nullopt;
    return folder + "/" + name;
}

std::optional<std::string> NamedContentFile(const std::string& folder, const std::string& name,
                                            const std::string& extension) {
    std::string error;
    auto path = SafeJoin(ContentPath(folder), name, error);
    if (!path) {
        Debug::LogError(folder + ": " + error);
        return std::nullopt;
    }
    // Added after the check, which covers name alone.
    return *path + extension;
}

bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error) {
    auto text = Files::ReadAll(path);
    if (!text) {
        error = path + ": cannot open the file";
        return false;
    }
    std::string problem;
    auto doc = ParseJson(*text, problem);
    if (!doc) {
        error = path + ": " + problem;
        return false;
    }
    // Reached only after a full parse, so a failure leaves out untouched.
    out = std::move(*doc);
    return true;
}

}  // namespace engine
