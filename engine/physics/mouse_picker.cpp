#include "engine/physics/mouse_picker.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_calls.h"
#include "engine/render/camera.h"

namespace engine {

Collider* MousePicker::Update(const Ray& ray, bool pressed) const {
    if (!pressed) return nullptr;
    Collider* picked = Physics::PickCollider(ray, maxDistance, layerMask);
    if (!picked) return nullptr;
    physics_detail::SendTo(picked->gameObject(), [](Behaviour* b) {
        if (b->isActiveAndEnabled()) b->OnMouseDown();
    });
    return picked;
}

namespace {
// Where the mouse or the first touch went down this frame.
bool PressThisFrame(Vector3& screenPoint) {
    if (Input::GetMouseButtonDown(0)) {
        screenPoint = Input::mousePosition();
        return true;
    }
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began) {
            screenPoint = Vector3(touch.position, 0.f);
            return true;
        }
    return false;
}
}  // namespace

// Finding the main camera walks the scene, so it waits for a press.
Collider* MousePicker::UpdateFromPointer() const {
    Vector3 screenPoint;
    if (!PressThisFrame(screenPoint)) return nullptr;
    Camera* camera = Camera::main();
    return camera ? Update(camera->ScreenPointToRay(screenPoint), true) : nullptr;
}

}  // namespace engine
