/*
 * Resolves content paths, reads JSON with failures reported as text, and supplies a codec that
 * maps object references to null.
 */
#include "engine/render/content_file.h"

#include <fstream>

#include "engine/core/reflection.h"
#include "engine/core/runtime.h"

namespace engine {

std::string ContentPath(const std::string& relative) {
    const Runtime* rt = Runtime::TryCurrent();
    // Works without a current runtime too; then, or when contentDir is empty, the compiled-in
    // folder is used.
    std::string root = rt && !rt->options().contentDir.empty() ? rt->options().contentDir : VS_CONTENT_DIR;
    return root + "/" + relative;
}

bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open the file";
        return false;
    }
    try {
        // out is assigned after a successful parse, so a malformed file leaves its old value.
        out = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        error = path + ": " + e.what();
        return false;
    }
    return true;
}

const RefCodec& NoReferences() {
    struct NoRefs : RefCodec {
        Json Encode(const Object*) const override { return nullptr; }
        Object* Decode(const Json&) const override { return nullptr; }
    };
    static const NoRefs codec;
    return codec;
}

}  // namespace engine
