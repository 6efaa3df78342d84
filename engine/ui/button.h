#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Raises onClick when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    static void Reflect(Reflection<Button>& r);

    // What a click does; nothing when inactive or not interactable.
    void Press();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
