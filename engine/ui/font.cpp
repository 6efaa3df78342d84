#include "engine/ui/font.h"

#include <filesystem>

#include "engine/core/assets.h"

namespace engine {
namespace {

std::filesystem::path ContentDir() {
    const std::string& dir = Runtime::Current().options().contentDir;
    return dir.empty() ? std::filesystem::path(VS_CONTENT_DIR) : std::filesystem::path(dir);
}

std::shared_ptr<Font> LoadFont(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return nullptr;  // stays inside content
    auto font = std::make_shared<Font>();
    font->name = name;
    if (name == "Arial") return font;
    for (const char* ext : {".ttf", ".otf", ".ttc"}) {
        auto file = ContentDir() / "fonts" / (name + ext);
        if (std::filesystem::exists(file)) {
            font->path = file.string();
            return font;
        }
    }
    return nullptr;
}

const bool kLoader = Assets::RegisterLoader<Font>(LoadFont);

}  // namespace
}  // namespace engine
