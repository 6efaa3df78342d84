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

Collider* MousePicker::UpdateFromPointer() const {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    if (Input::GetMouseButtonDown(0))
        return Update(camera->ScreenPointToRay(Input::mousePosition()), true);
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began)
            return Update(camera->ScreenPointToRay(Vector3(touch.position, 0.f)), true);
    return nullptr;
}

}  // namespace engine
