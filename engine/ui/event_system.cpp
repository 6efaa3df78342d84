/*
 * Turns mouse and touch input into pointer events on UI objects. After each update it refreshes
 * the canvases, finds the topmost graphic under each pointer and compares it with what that
 * pointer touched before. One PointerEventData for the mouse and one per finger carry that state
 * between frames: the object entered, the object pressed and the object dragged. Press fills in
 * the last two, Drag may take the press away, and Release sends the closing events and clears
 * them. Events go to the nearest object up the hierarchy with a live handler, except enter and
 * exit, which go to each object on the way.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
namespace {

// Components that aren't behaviours have no enabled switch, so only their object's active state
// counts.
bool Live(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return b ? b->isActiveAndEnabled() : c->gameObject()->activeInHierarchy();
}

// Every live handler on the object gets the event; handlers may destroy things, so each is checked first.
template <class H>
bool Execute(GameObject* go, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
    if (!go) return false;
    // The handlers are collected as references first, because a handler may add or remove
    // components and upset a direct walk. The result tells whether there were handlers at the
    // start, even if some were gone before their turn.
    std::vector<Ref<Component>> handlers;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && Live(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers)
        if (Component* c = h.get(); c && Live(c)) (dynamic_cast<H*>(c)->*fn)(e);
    return !handlers.empty();
}

// The nearest object, from this one up, with a live handler of the kind; null when there is none
// or the start is null.
template <class H>
GameObject* HandlerOf(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (dynamic_cast<H*>(c.get()) && Live(c.get())) return t->gameObject();
    return nullptr;
}

// Gives the event to the nearest handling object only and returns it, so that Press can remember
// who took it.
template <class H>
GameObject* ExecuteUp(GameObject* go, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
    GameObject* handler = HandlerOf<H>(go);
    Execute(handler, e, fn);
    return handler;
}

bool IsAncestorOrSelf(Transform* a, Transform* of) {
    for (Transform* t = of; t; t = t->parent())
        if (t == a) return true;
    return false;
}

}  // namespace

// Input comes first in the frame; made here so it is never made in the middle of a module pass.
EventSystem::EventSystem() { Runtime::Current().Module<InputModule>(); }

EventSystem& EventSystem::current() { return Runtime::Current().Module<EventSystem>(); }

void EventSystem::AddCanvas(Canvas* canvas) {
    // Removing first keeps each canvas listed once and puts one that is enabled again at the end,
    // which decides ties in sortingOrder.
    RemoveCanvas(canvas);
    canvases_.emplace_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

std::vector<Canvas*> EventSystem::canvases() const {
    std::vector<Canvas*> out;
    for (const auto& c : canvases_)
        if (c) out.push_back(c.get());
    return out;
}

GameObject* EventSystem::Raycast(Vector2 point) {
    auto roots = Canvas::RootCanvasesInDrawOrder();
    // Draw order is back to front, so both loops run backwards and the first hit is the one seen
    // on top.
    for (auto canvas = roots.rbegin(); canvas != roots.rend(); ++canvas) {
        auto graphics = (*canvas)->GraphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->Raycast(point)) return (*g)->gameObject();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Negative ids mean the mouse. A finger that isn't down has no entry and counts as over
    // nothing.
    if (pointerId < 0) return static_cast<bool>(mouse_.pointerCurrentRaycast);
    auto it = fingers_.find(pointerId);
    return it != fingers_.end() && it->second.pointerCurrentRaycast;
}

void EventSystem::AfterUpdate() {
    // Layout runs before the hit tests, so pointers are compared with this frame's rectangles.
    Canvas::ForceUpdateCanvases();
    // Fingers still on record keep the touch path going even when no touch is reported. Only one
    // path runs in a frame.
    if (Input::touchEmulation() || Input::touchCount() > 0 || !fingers_.empty()) ProcessTouches();
    else ProcessMouse();
}

void EventSystem::ProcessMouse() {
    PointerEventData& p = mouse_;
    Vector2 pos(Input::mousePosition());
    // The first reading has no earlier position, so it must not count as a jump from the origin.
    p.delta = mouseSeen_ ? pos - p.position : Vector2(0.f);
    p.position = pos;
    mouseSeen_ = true;
    GameObject* hit = Raycast(pos);
    p.pointerCurrentRaycast = hit;
    EnterExit(p, hit);
    if (Input::GetMouseButtonDown(0)) Press(p, hit, false);
    if (Input::GetMouseButtonUp(0)) Release(p, hit, false);
    Drag(p);
    p.scrollDelta = Input::mouseScrollDelta();
    // Scrolling goes up from the object under the pointer, so a list scrolls while the mouse is
    // over one of its items.
    if (p.scrollDelta != Vector2(0.f)) ExecuteUp<IScrollHandler>(hit, p, &IScrollHandler::OnScroll);
}

void EventSystem::ProcessTouches() {
    for (const Touch& t : Input::touches()) {
        // Creates the entry when a finger is first seen; it lasts until the touch ends or is
        // cancelled.
        PointerEventData& p = fingers_[t.fingerId];
        p.pointerId = t.fingerId;
        p.position = t.position;
        p.delta = t.deltaPosition;
        GameObject* hit = Raycast(t.position);
        p.pointerCurrentRaycast = hit;
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (t.phase == TouchPhase::Began) Press(p, hit, true);
        if (ended) {
            Release(p, hit, true);
            // The entry p refers to ends here, so the loop must go on without using it again.
            fingers_.erase(t.fingerId);
            continue;
        }
        EnterExit(p, hit);
        Drag(p);
    }
}

void EventSystem::Press(PointerEventData& p, GameObject* hit, bool touch) {
    p.eligibleForClick = true;
    p.dragging = false;
    p.delta = Vector2(0.f);
    p.pressPosition = p.position;
    // A finger doesn't hover before it lands, so its enter events are sent now, ahead of the down
    // event; the mouse had them already.
    if (touch) EnterExit(p, hit);
    GameObject* press = ExecuteUp<IPointerDownHandler>(hit, p, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses is still remembered, or Release could never
    // click it.
    if (!press) press = HandlerOf<IPointerClickHandler>(hit);
    p.pointerPress = press;
    p.rawPointerPress = hit;
    p.pointerDrag = HandlerOf<IDragHandler>(hit);
}

void EventSystem::Release(PointerEventData& p, GameObject* hit, bool touch) {
    GameObject* press = p.pointerPress.get();
    // The up event goes to the pressed object wherever the pointer is now, and comes before the
    // click.
    Execute<IPointerUpHandler>(press, p, &IPointerUpHandler::OnPointerUp);
    // The release point is resolved to its click handler before comparing: pressing a button's
    // label and letting go on its icon is still a click, while letting go on another button isn't.
    if (press && p.eligibleForClick && HandlerOf<IPointerClickHandler>(hit) == press)
        Execute<IPointerClickHandler>(press, p, &IPointerClickHandler::OnPointerClick);
    if (p.dragging) Execute<IEndDragHandler>(p.pointerDrag.get(), p, &IEndDragHandler::OnEndDrag);
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.pointerDrag = nullptr;
    p.eligibleForClick = false;
    p.dragging = false;
    // A lifted finger is over nothing, so everything it entered gets its exit.
    if (touch) EnterExit(p, nullptr);
}

// A drag that starts on another object than the pressed one (a list dragged from one of its buttons) takes the
// press away: the pressed object gets its up and no click.
void EventSystem::Drag(PointerEventData& p) {
    GameObject* drag = p.pointerDrag.get();
    if (!drag) return;
    if (!p.dragging) {
        Vector2 moved = p.position - p.pressPosition;
        float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 8) gives
        // 100, which is not below 100, so the drag begins.
        if (moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        Execute<IBeginDragHandler>(drag, p, &IBeginDragHandler::OnBeginDrag);
        p.dragging = true;
    }
    // A pointer held still sends no drag event, and the press isn't taken away until it moves.
    if (p.delta == Vector2(0.f)) return;
    if (p.pointerPress && p.pointerPress.get() != drag) {
        Execute<IPointerUpHandler>(p.pointerPress.get(), p, &IPointerUpHandler::OnPointerUp);
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(drag, p, &IDragHandler::OnDrag);
}

// Exit goes to the old objects up to the first one the new target shares, enter to the new ones up to it.
void EventSystem::EnterExit(PointerEventData& p, GameObject* newEnter) {
    // A destroyed old object reads as null here, so no exits are sent and the whole new chain is
    // entered.
    GameObject* old = p.pointerEnter.get();
    if (old == newEnter) return;
    // Moving between two buttons of one panel makes the panel the common ancestor: one button gets
    // its exit, the other its enter, the panel neither. With nothing in common, both chains are
    // walked to the top.
    Transform* common = nullptr;
    for (Transform* t = newEnter ? newEnter->transform() : nullptr; t && old; t = t->parent())
        if (IsAncestorOrSelf(t, old->transform())) {
            common = t;
            break;
        }
    for (Transform* t = old ? old->transform() : nullptr; t && t != common; t = t->parent())
        Execute<IPointerExitHandler>(t->gameObject(), p, &IPointerExitHandler::OnPointerExit);
    // Changed between the two walks, so exit handlers still see the old object and enter handlers
    // the new one.
    p.pointerEnter = newEnter;
    for (Transform* t = newEnter ? newEnter->transform() : nullptr; t && t != common; t = t->parent())
        Execute<IPointerEnterHandler>(t->gameObject(), p, &IPointerEnterHandler::OnPointerEnter);
}

}  // namespace engine
