/*
 * Reflects the sprite, tint and flip fields after the Renderer ones, and lists the component in
 * the current RenderWorld while it is enabled. No drawing happens here; the fields are only
 * stored.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/assets.h"
#include "engine/render/render_world.h"

namespace engine {

void SpriteRenderer::Reflect(Reflection<SpriteRenderer>& r) {
    r.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}
ENGINE_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::OnComponentEnable() { RenderWorld::Current().Of<SpriteRenderer>().Add(this); }
void SpriteRenderer::OnComponentDisable() { RenderWorld::Current().Of<SpriteRenderer>().Remove(this); }

}  // namespace engine
