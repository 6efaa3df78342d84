#include "engine/render/camera_matrices.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/math/matrix_math.h"
#include "engine/render/camera.h"

namespace engine {

// Degenerate settings (zero field of view, near at or past far) are nudged so the matrix stays finite.
Matrix4x4 CameraViewProjection(const Camera& camera, float aspect) {
    float fov = std::clamp(camera.fieldOfView, 1e-3f, 179.f);
    float near = std::max(camera.nearClipPlane, 1e-4f);
    float far = std::max(camera.farClipPlane, near * 1.001f);
    Matrix4x4 projection = MatrixMath::Perspective(fov, aspect > 0.f ? aspect : 1.f, near, far);
    const Transform* t = camera.transform();
    return projection * MatrixMath::LookAtView(t->position(), t->rotation());
}

}  // namespace engine
