#include "engine/ui/font.h"

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/services/content_file.h"

namespace engine {
namespace {

std::shared_ptr<Font> LoadFont(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return nullptr;  // stays inside content
    auto font = std::make_shared<Font>();
    font->name = name;
    if (name == "Arial") return font;
    for (const char* ext : {".ttf", ".otf", ".ttc"}) {
        std::string file = ContentPath("fonts/" + name + ext);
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
