/*
 * Turns a current and maximum stamina into a slider fraction, and keeps the newest awakened copy
 * reachable through instance().
 */
#include "game/level/fps_ui.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
engine::Ref<FPSUI>& TheInstance() {
    static engine::Ref<FPSUI> instance;
    return instance;
}
const bool kReset = engine::Runtime::RegisterStaticReset([] { TheInstance().reset(); });
}  // namespace

FPSUI* FPSUI::instance() { return TheInstance().get(); }

void FPSUI::Reflect(engine::Reflection<FPSUI>& r) { r.Field("StaminaBar", &FPSUI::StaminaBar); }

void FPSUI::SetStamina(float Current, float Max) {
    // 30 of 120 shows as 0.25; testing the maximum first keeps a zero out of the division.
    if (StaminaBar) StaminaBar->SetValue(Max > 0.f ? Current / Max : 0.f);
}

void FPSUI::Awake() { TheInstance() = engine::Ref<FPSUI>(this); }

ENGINE_REGISTER_COMPONENT(FPSUI);

}  // namespace game
