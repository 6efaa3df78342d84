#pragma once
#include "engine/math/types.h"

namespace engine {

class Camera;

// World to clip space for OpenGL: the left-handed view (+Z forward) goes through a left-handed projection whose
// clip space is GL's (depth -1 at near, +1 at far, w the distance in front), so screen-space winding is kept
// and front faces stay clockwise.
Matrix4x4 CameraViewProjection(const Camera& camera, float aspect);

}  // namespace engine
