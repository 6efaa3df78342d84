/*
 * Registers the outline component and reflects its colour, its distance and its use of the
 * graphic's alpha.
 */
#include "engine/ui/outline.h"

#include "engine/core/reflection.h"

namespace engine {

void Outline::Reflect(Reflection<Outline>& r) {
    r.Field("effectColor", &Outline::effectColor)
        .Field("effectDistance", &Outline::effectDistance)
        .Field("useGraphicAlpha", &Outline::useGraphicAlpha);
}
ENGINE_REGISTER_COMPONENT(Outline);

}  // namespace engine
