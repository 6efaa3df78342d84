#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "game/frontend/ui_button.h"

namespace game {

// One run-time listener on a button's release, added when a screen shows and removed when it hides.
// Adding again first drops the previous listener, so a screen shown twice never reacts twice.
class ButtonUpListener {
public:
    void Add(const engine::Ref<UIButton>& button, std::function<void()> call) {
        Remove();
        if (!button) return;
        button_ = button;
        token_ = button->up.Add(std::move(call));
    }

    void Remove() {
        if (button_) button_->up.Remove(token_);
        button_.reset();
    }

private:
    engine::Ref<UIButton> button_;
    engine::Event<>::Token token_ = 0;
};

}  // namespace game
