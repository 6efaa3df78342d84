#pragma once
#include <cctype>
#include <string>

#include "engine/core/runtime_module.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/cursor.h"
#include "game/core/back_button.h"
#include "game/core/scene_management.h"

namespace app {

// The levels are played with mouse look; every other screen is worked with the pointer.
inline bool IsLevel(const std::string& scene) {
    if (scene == game::scenes::kTutorial) return true;
    return scene.size() > 5 && scene.rfind("Level", 0) == 0 && std::isdigit(static_cast<unsigned char>(scene[5]));
}

// The desktop's pointer rule: captured for looking around while a level is played, free while a popup (the
// pause screen among them) is open or the game stands still, so its buttons can be clicked.
inline bool WantsCapturedMouse() {
    return IsLevel(engine::SceneManager::GetActiveScene().name) && game::BackButton::PopupCount() == 0 &&
           engine::Time::timeScale() > 0.f;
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
