#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/math/rect.h"

namespace engine {

// A region of a texture drawn by UI images. Loaded by name from content/sprites/<name>.json
// ({"texture", "rect": [x, y, w, h], "pivot": [x, y], "border": [l, b, r, t]}) or made from
// content/textures/<name>.png as a whole-texture sprite (empty rect).
class Sprite : public Object {
public:
    std::string texture;
    Rect rect;
    Vector2 pivot{0.5f};
    Vector4 border{0.f};
};

}  // namespace engine
