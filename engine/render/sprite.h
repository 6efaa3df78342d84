#pragma once
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/render/texture_2d.h"

namespace engine {

// A rectangle of a texture (in pixels) with a pivot (0..1 of the rectangle) and a nine-slice border.
// Loaded by name from content/sprites/<name>.json ({"texture", "rect": [x, y, w, h], "pivot": [x, y],
// "border": [l, b, r, t]}); without such a file, the sprite of a name is the whole texture of that name.
class Sprite : public Object {
public:
    std::string textureName;
    std::shared_ptr<Texture2D> texture;  // empty when the named texture can't be loaded
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{0.f};
    float pixelsPerUnit = 100.f;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f);
    // Size in world units.
    Vector2 size() const { return Vector2(rect.width, rect.height) / pixelsPerUnit; }
};

}  // namespace engine
