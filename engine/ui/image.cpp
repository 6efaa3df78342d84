/*
 * Reflects the image settings on top of those of Graphic and derives the fill fraction to draw.
 */
#include "engine/ui/image.h"

#include "engine/core/assets.h"
#include "engine/math/mathf.h"

namespace engine {

void Image::Reflect(Reflection<Image>& r) {
    r.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
}
ENGINE_REGISTER_COMPONENT(Image);

// fillAmount counts only for Filled: 0.3 on a Simple image still gives 1, and 1.4 on a Filled one
// is clamped to 1.
float Image::drawFillAmount() const { return type == Type::Filled ? Mathf::Clamp01(fillAmount) : 1.f; }

}  // namespace engine
