#include "engine/render/sprite.h"

#include "engine/core/assets.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture ? texture->name : std::string();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

static const bool kSpriteLoader = Assets::RegisterLoader<Sprite>([](const std::string& name) -> std::shared_ptr<Sprite> {
    auto texture = Assets::Load<Texture2D>(name);
    if (!texture) return nullptr;
    return Sprite::Create(texture, Rect(0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
});

}  // namespace engine
