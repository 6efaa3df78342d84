#pragma once
#include <string>

namespace engine {

// The content folder as the game's data: project settings, scenes from files, and a count of refused content.
class Content {
public:
    // Reads content/project.json, applies it (build list, fixed step, tags, layers, collisions, gravity) and
    // makes scenes load from content/scenes. False with "file: /path: problem" in error.
    static bool Install(std::string& error);
    // Scenes and templates refused since the runtime started.
    static int errorCount();
    static void CountError();
};

}  // namespace engine
