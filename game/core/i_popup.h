#pragma once

namespace game {

// A popup the back key can dismiss. Popups join the back-key stack when enabled and leave it when disabled.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual void RemovePopup() = 0;
};

}  // namespace game
