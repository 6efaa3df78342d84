/*
 * Supplies the loader that turns a name into a Sprite. LoadSprite picks the route: ReadSprite when
 * a JSON description exists, otherwise Create with the texture of the same name. A broken
 * description is logged and gives null; it doesn't fall back to the whole texture.
 */
#include "engine/render/sprite.h"

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/services/content_file.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // The name has to be read before texture is moved from below, which empties the parameter.
    sprite->name = texture ? texture->name : std::string();
    sprite->textureName = sprite->name;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

namespace {

std::shared_ptr<Sprite> ReadSprite(const std::string& file, const std::string& name) {
    Json j;
    std::string error;
    if (!ReadJsonFile(file, j, error)) {
        Debug::LogError(error);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    try {
        if (!j.is_object()) throw FieldError("expected a JSON object");
        sprite->textureName = j.value("texture", name);
        // The texture name comes from file content and is used for an asset lookup below, so it is
        // checked first. The throw lands in the catch, which puts the file's path before the
        // message.
        if (std::string problem = UnsafeNameProblem(sprite->textureName); !problem.empty())
            throw FieldError("/texture: " + problem);
        if (j.contains("rect")) {
            Vector4 r;
            detail::ReadFloats(j["rect"], &r[0], 4, "rect");
            sprite->rect = Rect(r.x, r.y, r.z, r.w);
        }
        if (j.contains("pivot")) detail::ReadFloats(j["pivot"], &sprite->pivot[0], 2, "pivot");
        if (j.contains("border")) detail::ReadFloats(j["border"], &sprite->border[0], 4, "border");
    } catch (const std::exception& e) {
        Debug::LogError(file + ": " + e.what());
        return nullptr;
    }
    sprite->texture = Assets::Load<Texture2D>(sprite->textureName);
    return sprite;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& name) {
    auto file = NamedContentFile("sprites", name, ".json");
    if (!file) return nullptr;
    if (std::filesystem::exists(*file)) return ReadSprite(*file, name);
    auto texture = Assets::Load<Texture2D>(name);
    if (!texture) return nullptr;
    // A 64 by 32 texture gives the rect (0, 0, 64, 32), which at the default 100 pixels per unit
    // is 0.64 by 0.32 world units.
    return Sprite::Create(texture, Rect(0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
}

// The constant exists for its initialiser, which registers the loader.
const bool kSpriteLoader = Assets::RegisterLoader<Sprite>(LoadSprite);

}  // namespace
}  // namespace engine
