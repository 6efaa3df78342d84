/*
 * Keeps a list of aged points behind the object, oldest first. Advance does the work in a fixed
 * order: age, expire, append, then check for self-destruction. Disabling only leaves the
 * RenderWorld list; the points stay.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_world.h"

namespace engine {

void TrailRenderer::Reflect(Reflection<TrailRenderer>& r) {
    r.Base<Renderer>()
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("autodestruct", &TrailRenderer::autodestruct)
        .Field("emitting", &TrailRenderer::emitting);
}
ENGINE_REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::OnComponentEnable() { RenderWorld::Current().Of<TrailRenderer>().Add(this); }
void TrailRenderer::OnComponentDisable() { RenderWorld::Current().Of<TrailRenderer>().Remove(this); }

Vector3 TrailRenderer::GetPosition(int index) const {
    // An index out of range gives the origin.
    return index >= 0 && index < positionCount() ? points_[index].position : Vector3(0.f);
}

void TrailRenderer::Advance(float deltaTime) {
    for (Point& p : points_) p.age += deltaTime;
    std::erase_if(points_, [&](const Point& p) { return p.age > time; });
    Vector3 here = transform()->position();
    // Distance is measured from the last kept point, not the last frame: at 0.04 a frame and a
    // minimum of 0.1, each third frame adds a point.
    if (emitting && (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance))
        points_.push_back({here, 0.f});
    // Remembers that a trail once existed, so an object that hasn't left one yet isn't destroyed.
    // While emitting, an emptied list gets a new point above at once, so destruction waits until
    // emitting is off.
    hadPoints_ |= !points_.empty();
    if (autodestruct && hadPoints_ && points_.empty()) Object::Destroy(gameObject());
}

}  // namespace engine
