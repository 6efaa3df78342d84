/*
 * Enters each mesh renderer in the render world's list while it is enabled and takes it out when
 * disabled.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/assets.h"
#include "engine/render/render_world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::OnComponentEnable() { RenderWorld::Current().Of<MeshRenderer>().Add(this); }
void MeshRenderer::OnComponentDisable() { RenderWorld::Current().Of<MeshRenderer>().Remove(this); }

}  // namespace engine
