/*
 * Builds small UI hierarchies and records what happens to them, for tests that include it. Objects
 * get their RectTransform at creation and a Canvas or Image on top. Event logs and update probes
 * are added as components and report through a vector or function that the test supplies.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace uitest {

using namespace engine;

inline GameObject* MakeUI(const std::string& name, GameObject* parent = nullptr) {
    // The RectTransform has to be given at creation; it is what makes the cast in RT valid.
    // Without a parent the object becomes a root.
    return GameObject::Create(name, parent ? parent->transform() : nullptr, std::make_unique<RectTransform>());
}

// The cast is unchecked, so go must have been created with a RectTransform, as MakeUI does.
inline RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

inline Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    Canvas* c = MakeUI(name)->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

// An element centred on a screen point of an unscaled canvas.
inline GameObject* MakeBox(const std::string& name, GameObject* parent, Vector2 center, Vector2 size) {
    GameObject* go = MakeUI(name, parent);
    // With both anchors on the parent's bottom left corner, sizeDelta is the plain size and
    // anchoredPosition an offset from that corner. With the pivot in the middle, center (100, 80)
    // and size (80, 60) cover x 60 to 140 and y 50 to 110.
    RT(go)->SetAnchorMin(Vector2(0.f));
    RT(go)->SetAnchorMax(Vector2(0.f));
    RT(go)->SetSizeDelta(size);
    RT(go)->SetAnchoredPosition(center);
    go->AddComponent<Image>();
    return go;
}

// Writes every pointer event it gets as "<event>:<object>".
class EventLog : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Not owned, and it must be set before the first event, because Write uses it without a check.
    // Several logs can share one vector to record the order of events across objects.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnBeginDrag(PointerEventData&) override { Write("begindrag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("enddrag"); }

private:
    void Write(const std::string& what) { log->push_back(what + ":" + gameObject()->name); }
};

// Runs a function in Update, so a test can look at a frame from inside it.
class UpdateProbe : public Behaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// Content references by object name, as a scene file would give them by path.
class NameCodec : public RefCodec {
public:
    // A null reference becomes JSON null, which Decode turns back into null because it is not a
    // string. Only the name is kept, so objects that share a name can't be told apart.
    Json Encode(const Object* o) const override { return o ? Json(o->name) : Json(nullptr); }
    Object* Decode(const Json& j) const override { return j.is_string() ? GameObject::Find(j.get<std::string>()) : nullptr; }
};

}  // namespace uitest
