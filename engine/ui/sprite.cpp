/*
 * Loads sprites by name for the asset system. A JSON description in the sprites folder is
 * preferred; without one, a PNG in the textures folder becomes a sprite with default settings. A
 * name found in neither place gives null without a log entry, while a bad description is logged
 * and gives null.
 */
#include "engine/ui/sprite.h"

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::filesystem::path ContentDir() {
    const std::string& dir = Runtime::Current().options().contentDir;
    return dir.empty() ? std::filesystem::path(VS_CONTENT_DIR) : std::filesystem::path(dir);
}

std::shared_ptr<Sprite> ReadSprite(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file);
    // Parsing is told not to throw, so broken or unreadable input comes back as a discarded value
    // and is reported below with the file's path.
    Json j = Json::parse(in, nullptr, false);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    try {
        if (j.is_discarded() || !j.is_object()) throw FieldError("expected a JSON object");
        // Without a texture entry, the sprite's own name is used as the texture name.
        sprite->texture = j.value("texture", name);
        if (j.contains("rect")) {
            Vector4 r;
            detail::ReadFloats(j["rect"], &r[0], 4, "rect");
            sprite->rect = Rect(r.x, r.y, r.z, r.w);
        }
        if (j.contains("pivot")) detail::ReadFloats(j["pivot"], &sprite->pivot[0], 2, "pivot");
        if (j.contains("border")) detail::ReadFloats(j["border"], &sprite->border[0], 4, "border");
    } catch (const std::exception& e) {
        Debug::LogError(file.string() + ": " + e.what());
        return nullptr;
    }
    return sprite;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return nullptr;  // stays inside content
    auto dir = ContentDir();
    if (auto file = dir / "sprites" / (name + ".json"); std::filesystem::exists(file)) return ReadSprite(file, name);
    if (!std::filesystem::exists(dir / "textures" / (name + ".png"))) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = name;
    return sprite;
}

// Nothing reads this constant; initialising it is what registers the loader, before any explicit
// call.
const bool kLoader = Assets::RegisterLoader<Sprite>(LoadSprite);

}  // namespace
}  // namespace engine
