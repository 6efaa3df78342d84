/*
 * Registers cameras with the current RenderWorld, picks and orders those in use, and converts
 * points between world, viewport and screen space. Registration follows awake and destroy, not
 * enable, so main and allCameras filter the list as they scan it. The screen conversions only
 * scale by the Screen size and go through the viewport ones, which hold the perspective formula
 * and its inverse.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"
#include "engine/render/render_world.h"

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

void Camera::OnComponentAwake() { RenderWorld::Current().Of<Camera>().Add(this); }
void Camera::OnComponentDestroy() { RenderWorld::Current().Of<Camera>().Remove(this); }

namespace {

// A destroyed camera still counts until the end of the frame, like every destroyed object.
bool Counts(const Camera& c) { return c.enabled() && c.gameObject()->activeInHierarchy(); }

// Scene order of an object: its scene's place (the persistent scene first), then its sibling index on each
// level from the root down.
std::vector<int> SceneOrderPath(const GameObject& go) {
    std::vector<int> path;
    for (const Transform* t = go.transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    Runtime& rt = Runtime::Current();
    std::vector<Scene*> scenes = rt.LoadedScenes();
    auto scene = std::find(scenes.begin(), scenes.end(), go.scene());
    // -1 puts the persistent scene ahead of index 0. A scene absent from the list gets the list's
    // size and sorts last.
    path.push_back(go.scene() == &rt.persistentScene() ? -1 : static_cast<int>(scene - scenes.begin()));
    // The path was gathered leaf first; reversed, it compares from scene to root to leaf. A
    // parent's path is a prefix of its child's and sorts earlier: {0, 2} before {0, 2, 1}.
    std::reverse(path.begin(), path.end());
    return path;
}

// Worked out only between cameras that tie otherwise, which is rare and between few.
bool BeforeInSceneOrder(const Camera* a, const Camera* b) {
    if (a->gameObject() == b->gameObject()) return a->componentIndex() < b->componentIndex();
    return SceneOrderPath(*a->gameObject()) < SceneOrderPath(*b->gameObject());
}

}  // namespace

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : RenderWorld::Current().Of<Camera>())
        if (Counts(*c) && c->CompareTag("MainCamera") && (!first || BeforeInSceneOrder(c, first))) first = c;
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : RenderWorld::Current().Of<Camera>())
        if (Counts(*c)) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : BeforeInSceneOrder(a, b);
    });
    return out;
}

bool Camera::Draws(const GameObject& object) const {
    // The range test comes first because shifting a 32-bit value by a negative amount, or by 32 or
    // more, is undefined.
    return object.layer >= 0 && object.layer < 32 && ((static_cast<uint32_t>(cullingMask) >> object.layer) & 1u);
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = QuaternionMath::Rotate(QuaternionMath::Inverse(transform()->rotation()), world - transform()->position());
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Keeps the division finite for points in the camera's own plane and preserves the sign; the z
    // returned below is still the unadjusted one.
    float z = std::abs(view.z) < 1e-6f ? std::copysign(1e-6f, view.z) : view.z;
    // With a 90 degree field of view and aspect 2, view point (2, 1, 2) gives (0.75, 0.75, 2).
    // Behind the camera z is negative, and x and y come out mirrored.
    return Vector3(0.5f + 0.5f * view.x / (z * tanHalf * aspect()), 0.5f + 0.5f * view.y / (z * tanHalf), view.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return Vector3(v.x * Screen::width(), v.y * Screen::height(), v.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Undoes WorldToViewportPoint: with the settings of its example, (0.75, 0.75, 2) returns to
    // (2, 1, 2).
    Vector3 view((viewport.x * 2.f - 1.f) * viewport.z * tanHalf * aspect(), (viewport.y * 2.f - 1.f) * viewport.z * tanHalf,
                 viewport.z);
    return transform()->position() + QuaternionMath::Rotate(transform()->rotation(), view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(Vector3(screen.x / Screen::width(), screen.y / Screen::height(), screen.z));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // viewport.z is ignored: the near plane supplies the distance, which has to be nonzero or the
    // direction has no length.
    Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(Vector3(screen.x / Screen::width(), screen.y / Screen::height(), 0.f));
}

}  // namespace engine
