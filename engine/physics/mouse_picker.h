#pragma once
#include "engine/math/ray.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider;

// Turns a pointer press into OnMouseDown calls on the object of the first enabled collider under the
// pointer. The caller hands in the camera ray through the pointer each frame.
class MousePicker {
public:
    float maxDistance = Physics::kInfinity;
    int layerMask = Physics::kDefaultRaycastLayers;

    // Returns the collider that got the press, or null.
    Collider* Update(const Ray& ray, bool pressed) const;

    // A press of the mouse (or a touch going down) this frame, through the main camera.
    Collider* UpdateFromPointer() const;
};

}  // namespace engine
