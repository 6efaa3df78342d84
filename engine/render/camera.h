#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A perspective view from the object's position along its forward. Screen points are pixels from the
// bottom-left corner with z the distance in front of the camera; viewport points run 0..1.
class Camera : public Behaviour {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 0.f);

    static void Reflect(Reflection<Camera>& r);

    // The first enabled camera on an active object tagged "MainCamera" in scene order, or null. It looks at
    // each camera (tags can change at any time), never at every object.
    static Camera* main();
    // Enabled cameras on active objects in drawing order: by depth, then scene order.
    static std::vector<Camera*> allCameras();

    // Whether the object's layer is in cullingMask.
    bool Draws(const GameObject& object) const;

    // Of the screen (Screen::width / height).
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

protected:
    void OnComponentAwake() override;
    void OnComponentDestroy() override;
};

}  // namespace engine
