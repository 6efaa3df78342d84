/*
 * Turns a screen size into the scale factor of a canvas, either fixed or from the ratio of the
 * screen to a reference resolution. Settings that would give no usable scale fall back to 1.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/math/mathf.h"

namespace engine {

void CanvasScaler::Reflect(Reflection<CanvasScaler>& r) {
    r.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}
ENGINE_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    // A 1600x600 screen on an 800x600 reference has ratios 2 and 1: Expand takes 1, Shrink takes
    // 2.
    Vector2 ratio = screen / referenceResolution;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space keeps a 2x-wider and a 2x-taller screen symmetrical.
    float logWidth = std::log2(ratio.x), logHeight = std::log2(ratio.y);
    // With ratios 2 and 0.5 and a match of 0.5, the logs 1 and -1 blend to 0, a scale of 1; a
    // plain average would give 1.25.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

}  // namespace engine
