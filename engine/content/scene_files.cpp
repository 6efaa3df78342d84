/*
 * Loads a scene by name in two stages, plan then objects, and turns a ContentError from either
 * into a false result with its text and a counted error.
 */
#include "engine/content/scene_files.h"

#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/content/content_files.h"
#include "engine/content/object_builder.h"
#include "engine/content/plan_reader.h"

namespace engine {

bool SceneFiles::Load(const std::string& sceneName, std::string& error) {
    try {
        std::string file = ContentFiles::SceneFile(sceneName);
        // The whole document is read into a plan before Build makes the first object.
        PlanSet set = PlanReader::ReadScene(ContentFiles::Read(file), file);
        ObjectBuilder(set).Build(nullptr);
        return true;
    } catch (const ContentError& e) {
        error = e.what();
        Content::CountError();
        return false;
    }
}

}  // namespace engine
