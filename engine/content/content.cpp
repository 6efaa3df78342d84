/*
 * Connects the content folder to the engine: Install applies the project settings and has
 * SceneManager load through SceneFiles, while a separate counter tallies refused content.
 */
#include "engine/content/content.h"

#include "engine/content/content_files.h"
#include "engine/content/project_settings.h"
#include "engine/content/scene_files.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace engine {

namespace {
// Held as a runtime module, so each runtime has its own count.
struct ContentState : RuntimeModule {
    int errors = 0;
};
}  // namespace

bool Content::Install(std::string& error) {
    ProjectSettings& settings = ProjectSettings::Current();
    // A failed read returns before Apply and leaves the scene source unchanged.
    if (!settings.Read(ContentFiles::ProjectFile(), error)) return false;
    settings.Apply();
    SceneManager::SetSceneSource(SceneFiles::Load);
    return true;
}

int Content::errorCount() { return Runtime::Current().Module<ContentState>().errors; }
void Content::CountError() { ++Runtime::Current().Module<ContentState>().errors; }

}  // namespace engine
