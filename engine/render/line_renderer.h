#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

// A strip through points, in world space or the object's space.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 1.f;
    float endWidth = 1.f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

    static void Reflect(Reflection<LineRenderer>& r);

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    // Indices outside the line are ignored (reads give zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
};

}  // namespace engine
