/*
 * Stores a line's points behind bounds-checked access, exposes its settings to reflection after
 * those of Renderer, and lists the line in the current RenderWorld while it is enabled.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/render/render_world.h"

namespace engine {

void LineRenderer::Reflect(Reflection<LineRenderer>& r) {
    r.Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
}
ENGINE_REGISTER_COMPONENT(LineRenderer);

// A negative count empties the line; cast unclamped, -1 would become a huge size. Shrinking drops
// points from the end and keeps the rest.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    // Never grows the line, so SetPositionCount has to come first.
    if (index >= 0 && index < positionCount()) positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[index] : Vector3(0.f);
}

void LineRenderer::OnComponentEnable() { RenderWorld::Current().Of<LineRenderer>().Add(this); }
void LineRenderer::OnComponentDisable() { RenderWorld::Current().Of<LineRenderer>().Remove(this); }

}  // namespace engine
