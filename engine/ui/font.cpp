/*
 * Registers a loader that turns a font name into a Font whose path is the first matching file, or
 * null when there is none.
 */
#include "engine/ui/font.h"

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/services/content_file.h"

namespace engine {
namespace {

std::shared_ptr<Font> LoadFont(const std::string& name) {
    auto folder = NamedContentFile("fonts", name, "");
    if (!folder) return nullptr;
    auto font = std::make_shared<Font>();
    font->name = name;
    if (name == "Arial") return font;
    // The order decides between files of one name: a .ttf wins over an .otf, and both win over a
    // .ttc.
    for (const char* ext : {".ttf", ".otf", ".ttc"}) {
        std::string file = *folder + ext;
        if (std::filesystem::exists(file)) {
            font->path = file;
            return font;
        }
    }
    return nullptr;
}

const bool kLoader = Assets::RegisterLoader<Font>(LoadFont);

}  // namespace
}  // namespace engine
