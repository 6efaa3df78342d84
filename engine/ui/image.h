#pragma once
#include <memory>

#include "engine/ui/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

// A sprite (or a plain colour block without one), optionally filled only in part.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.f;  // clamped to [0, 1] when drawn
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    static void Reflect(Reflection<Image>& r);

    float drawFillAmount() const;
};

}  // namespace engine
