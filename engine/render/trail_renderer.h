#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

// A fading strip behind a moving object: a point is kept each time it moves minVertexDistance, for time seconds.
class TrailRenderer : public Renderer {
public:
    float time = 5.f;
    float startWidth = 1.f;
    float endWidth = 0.f;
    Color startColor = Color::white();
    Color endColor = Color(1.f, 1.f, 1.f, 0.f);
    float minVertexDistance = 0.1f;
    bool autodestruct = false;  // destroys the object once its trail has faded away
    bool emitting = true;

    static void Reflect(Reflection<TrailRenderer>& r);

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    Vector3 GetPosition(int index) const;
    void Clear() { points_.clear(); }

    // Records and ages points (the render world calls this each frame).
    void Advance(float deltaTime);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points_;
    bool hadPoints_ = false;
};

}  // namespace engine
