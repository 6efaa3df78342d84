#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

// How big the UI of a canvas is on a given screen.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.f;
    Vector2 referenceResolution{800.f, 600.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;  // 0 follows the width, 1 the height

    static void Reflect(Reflection<CanvasScaler>& r);

    float ScaleFor(Vector2 screenSize) const;
};

}  // namespace engine
