#pragma once
#include <string>

#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

// A whole texture by name (the renderer resolves it), with a UV window.
class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    static void Reflect(Reflection<RawImage>& r);
};

}  // namespace engine
