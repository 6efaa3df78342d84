#pragma once
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/core/i_popup.h"

namespace game {

// The back key: closes the top popup or, with none open, leaves the current screen by a rule per scene.
class BackButton {
public:
    static void AddPopup(IPopup* value);
    static void RemovePopup(IPopup* value);
    // The last popup added and not removed; null when none is open.
    static IPopup* TopPopup();
    static int PopupCount();

    // Once a frame (the start-up controller calls it): presses when Escape, the back key, was released this frame.
    static void Update();

    static void Press();
};

}  // namespace game
