#include "engine/render/mesh_renderer.h"

#include "engine/core/assets.h"

namespace engine {
ENGINE_REGISTER_COMPONENT(MeshRenderer);
}  // namespace engine
