/*
 * Registers the mask component and reflects its one setting, showMaskGraphic.
 */
#include "engine/ui/mask.h"

#include "engine/core/reflection.h"

namespace engine {

void Mask::Reflect(Reflection<Mask>& r) { r.Field("showMaskGraphic", &Mask::showMaskGraphic); }
ENGINE_REGISTER_COMPONENT(Mask);

}  // namespace engine
