#pragma once
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

namespace game {

// A press-and-release button: its release fires only when the press began on it and never left it.
// Run-time subscribers (down, up, exit) run before the content-bound lists (onDown, onUp).
class UIButton : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerExitHandler {
public:
    using Token = engine::Event<>::Token;

    // A press began on the button and has neither left it nor been released.
    bool m_Status = false;
    engine::UIEvent<> onDown;
    engine::UIEvent<> onUp;
    engine::Event<> exit;
    engine::Event<> down;
    engine::Event<> up;

    static void Reflect(engine::Reflection<UIButton>& r);

    Token AddOnDown(std::function<void()> call) { return onDown.AddListener(std::move(call)); }
    void RemoveOnDown(Token token) { onDown.RemoveListener(token); }
    // Content-bound listeners stay.
    void ClearOnDown() { onDown.RemoveAllListeners(); }
    Token AddOnUp(std::function<void()> call) { return onUp.AddListener(std::move(call)); }
    void RemoveOnUp(Token token) { onUp.RemoveListener(token); }
    void ClearOnUp() { onUp.RemoveAllListeners(); }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace game
