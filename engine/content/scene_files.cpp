#include "engine/content/scene_files.h"

#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/content/content_files.h"
#include "engine/content/object_builder.h"
#include "engine/content/spec_reader.h"

namespace engine {

bool SceneFiles::Load(const std::string& sceneName, std::string& error) {
    try {
        std::string file = ContentFiles::SceneFile(sceneName);
        return Build(ContentFiles::Read(file), file, error);
    } catch (const ContentError& e) {
        error = e.what();
        Content::CountError();
        return false;
    }
}

// The scene manager drops whatever was made when this returns false.
bool SceneFiles::Build(const nlohmann::json& doc, const std::string& file, std::string& error) {
    try {
        SpecSet set = SpecReader::ReadScene(doc, file);
        ObjectBuilder(set).Build(nullptr);
        return true;
    } catch (const ContentError& e) {
        error = e.what();
        Content::CountError();
        return false;
    }
}

}  // namespace engine
