/*
 * Declares the pointer state and tinting shared by the controls. Derived controls that override a
 * pointer or lifecycle method have to call the version here as well, or the flags and the tint
 * stop following.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

// Tints for each state of a control.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    // The same grey as pressed, at half the alpha.
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;

    static void Reflect(Reflection<ColorBlock>& r);
};

// Base of the controls: interactable or not (itself and through canvas groups), and the state its target
// graphic is tinted by.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    // A plain field: writing it doesn't retint the graphic, which keeps its colour until
    // UpdateTint next runs.
    bool interactable = true;
    // With None, UpdateTint leaves the graphic alone, but the state is still tracked.
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    static void Reflect(Reflection<Selectable>& r);

    bool IsInteractable() const;
    // Worked out from the two flags and IsInteractable on each call, never stored.
    State currentState() const;
    void UpdateTint();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void OnComponentAwake() override;
    void OnComponentDisable() override;

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
