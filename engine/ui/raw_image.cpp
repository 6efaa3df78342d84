/*
 * Registers the raw image and reflects its texture name along with the Graphic fields.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/reflection.h"

namespace engine {

void RawImage::Reflect(Reflection<RawImage>& r) {
    r.Base<Graphic>().Field("texture", &RawImage::texture);
}
ENGINE_REGISTER_COMPONENT(RawImage);

}  // namespace engine
