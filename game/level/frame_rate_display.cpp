#include "game/level/frame_rate_display.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/gui/gui.h"

namespace game {

void FrameRateDisplay::Reflect(engine::Reflection<FrameRateDisplay>& r) {
    r.Field("updateInterval", &FrameRateDisplay::updateInterval);
}

// A counter switched back on starts a fresh interval instead of averaging over the time it was off.
void FrameRateDisplay::OnEnable() {
    label_.clear();
    elapsed_ = 0.f;
    frames_ = 0;
}

// Real time, so a paused game still shows how fast it draws.
void FrameRateDisplay::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    ++frames_;
    if (elapsed_ < updateInterval || elapsed_ <= 0.f) return;
    label_ = std::to_string(static_cast<int>(std::lround(frames_ / elapsed_))) + " FPS";
    elapsed_ = 0.f;
    frames_ = 0;
}

void FrameRateDisplay::OnGUI() {
    if (label_.empty()) return;
    engine::GUIStyle style = engine::GUI::skin().label;
    style.fontSize = 20;
    engine::GUI::Label(engine::Rect(10.f, 10.f, 160.f, 30.f), label_, style);
}

ENGINE_REGISTER_COMPONENT(FrameRateDisplay);

}  // namespace game
