#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// One graphic as it is drawn: where, in which colour (clamped here, and only here) and clipped to what.
struct UIDrawItem {
    Graphic* graphic = nullptr;
    Rect rect;
    Color color;
    bool clipped = false;
    Rect clip;
};

// The root of a UI tree. An overlay canvas spans the screen (divided by its scaler's factor) and draws over
// everything, higher sorting orders on top; a world-space canvas keeps its own rect transform.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    static void Reflect(Reflection<Canvas>& r);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    float scaleFactor() const;
    RectTransform* rectTransform() const;

    // Sizes root canvases to the screen, then runs layout groups; the event system does this each frame.
    static void ForceUpdateCanvases();
    // Active root canvases, back to front.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    // Enabled graphics of this canvas's tree, back to front.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    std::vector<UIDrawItem> DrawList() const;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    void UpdateRoot();

    bool reportedNoRect_ = false;
};

}  // namespace engine
