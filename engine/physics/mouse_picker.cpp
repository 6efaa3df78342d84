#include "engine/physics/mouse_picker.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_calls.h"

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

}  // namespace engine
