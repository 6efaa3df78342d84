#pragma once
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime_module.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Canvas;

// Turns the mouse and fingers into pointer events on UI objects, once a frame after Update. A pointer hits
// the topmost raycast-target graphic (highest canvas sorting order, then last in hierarchy order); events go
// to the first object from there up that handles them.
class EventSystem : public RuntimeModule {
public:
    int pixelDragThreshold = 10;

    EventSystem();
    int order() const override { return 100; }
    void AfterUpdate() override;

    static EventSystem& current();
    // The object of the topmost graphic at a screen point, or null.
    static GameObject* Raycast(Vector2 screenPoint);
    // Over a UI object now: -1 the mouse, otherwise a finger id.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Canvases register while enabled; kept in enable order.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    std::vector<Canvas*> canvases() const;

private:
    void ProcessMouse();
    void ProcessTouches();
    void Press(PointerEventData& p, GameObject* hit, bool touch);
    void Release(PointerEventData& p, GameObject* hit, bool touch);
    void Drag(PointerEventData& p);
    static void EnterExit(PointerEventData& p, GameObject* newEnter);

    PointerEventData mouse_;
    bool mouseSeen_ = false;
    std::map<int, PointerEventData> fingers_;
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
