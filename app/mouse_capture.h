#pragma once
#include "engine/core/runtime_module.h"
#include "engine/core/time.h"
#include "engine/input/cursor.h"
#include "game/core/back_button.h"
#include "game/core/scene_management.h"

namespace app {

// The desktop's pointer rule: captured for looking around while a level or the tutorial is played, free while
// a popup (the pause screen among them) is open or the game stands still, so its buttons can be clicked.
inline bool WantsCapturedMouse() {
    bool playing = game::SceneManagement::IsLevel() || game::SceneManagement::IsTutorial();
    return playing && game::BackButton::PopupCount() == 0 && engine::Time::timeScale() > 0.f;
}

// Tells the engine at the end of each frame, once scene loads and popups have settled.
class MouseCapture : public engine::RuntimeModule {
public:
    void EndFrame() override {
        bool capture = WantsCapturedMouse();
        engine::Cursor::SetLockState(capture ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
        engine::Cursor::SetVisible(!capture);
    }
};

}  // namespace app
