#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"

namespace engine {
void Camera::Reflect(Reflection<Camera>& r) {
    r.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor);
}
ENGINE_REGISTER_COMPONENT(Camera);

Camera* Camera::main() {
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    return out;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = QuaternionMath::Rotate(QuaternionMath::Inverse(transform()->rotation()), world - transform()->position());
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float z = std::abs(view.z) < 1e-6f ? std::copysign(1e-6f, view.z) : view.z;
    return Vector3(0.5f + 0.5f * view.x / (z * tanHalf * aspect()), 0.5f + 0.5f * view.y / (z * tanHalf), view.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return Vector3(v.x * Screen::width(), v.y * Screen::height(), v.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 view((viewport.x * 2.f - 1.f) * viewport.z * tanHalf * aspect(), (viewport.y * 2.f - 1.f) * viewport.z * tanHalf,
                 viewport.z);
    return transform()->position() + QuaternionMath::Rotate(transform()->rotation(), view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(Vector3(screen.x / Screen::width(), screen.y / Screen::height(), screen.z));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(Vector3(screen.x / Screen::width(), screen.y / Screen::height(), 0.f));
}

}  // namespace engine
