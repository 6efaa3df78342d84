#pragma once
#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/render/texture_2d.h"

namespace engine {

// A rectangle of a texture (in pixels) with a pivot (0..1 of the rectangle). A sprite asset of a name is the
// whole texture of that name.
class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f);
    // Size in world units.
    Vector2 size() const { return Vector2(rect.width, rect.height) / pixelsPerUnit; }
};

}  // namespace engine
