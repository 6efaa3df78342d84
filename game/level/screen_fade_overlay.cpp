/*
 * Draws one colour over the screen with a strength that changes over time. Both fades start a
 * routine built on the same ramp; the ramp writes alpha frame by frame and OnGUI reads it when
 * drawing, so that field is all they share.
 */
#include "game/level/screen_fade_overlay.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/screen.h"
#include "engine/math/mathf.h"
#include "game/core/scene_management.h"

namespace game {

namespace {
// Below all other GUI so it covers it.
constexpr int kOverlayDepth = -1000;
}  // namespace

void ScreenFadeOverlay::Reflect(engine::Reflection<ScreenFadeOverlay>& r) {
    r.Field("color", &ScreenFadeOverlay::color).Field("alpha", &ScreenFadeOverlay::alpha);
}

engine::Rect ScreenFadeOverlay::ScreenRect() {
    return engine::Rect(0.f, 0.f, static_cast<float>(engine::Screen::width()),
                        static_cast<float>(engine::Screen::height()));
}

void ScreenFadeOverlay::FadeIn(float fadeLength) { StartRoutine("FadeIn", FadeInRoutine(fadeLength)); }

void ScreenFadeOverlay::FadeOut(float fadeLength) { StartRoutine("FadeOut", FadeOutRoutine(fadeLength)); }

engine::Routine ScreenFadeOverlay::Ramp(float fadeLength, bool clearing) {
    // The loop overwrites this before its first wait, so a clearing ramp does not show a frame at
    // 0.
    alpha = 0.f;
    for (float t = 0.f;;) {
        t += engine::Time::deltaTime();
        const float covered = t / fadeLength;
        // With a fadeLength of 2 and t at 0.5, covered is 0.25, so alpha is 0.75 when clearing and
        // 0.25 when covering. The clamp matters on the last frame, where t can pass fadeLength.
        alpha = engine::Mathf::Clamp01(clearing ? 1.f - covered : covered);
        // Tested after alpha is written, so the end value is set before the ramp returns.
        if (t >= fadeLength) break;
        co_await engine::NextFrame{};
    }
}

engine::Routine ScreenFadeOverlay::FadeInRoutine(float fadeLength) {
    co_await Ramp(fadeLength, true);
    engine::Object::Destroy(gameObject());
}

engine::Routine ScreenFadeOverlay::FadeOutRoutine(float fadeLength) {
    co_await Ramp(fadeLength, false);
    SceneManagement::Load(SceneManagement::Index());
    co_await engine::WaitForSeconds{1.f};
    engine::Object::Destroy(gameObject());
}

void ScreenFadeOverlay::OnGUI() {
    // Depth and colour are GUI-wide state, so both are kept and put back for whatever draws next.
    const int depth = engine::GUI::depth();
    const engine::Color tint = engine::GUI::color();
    engine::GUI::SetDepth(kOverlayDepth);
    // The ramp scales the colour's own alpha: a color.a of 0.5 at an alpha of 0.5 draws at 0.25.
    engine::GUI::SetColor(engine::Color(color.r, color.g, color.b, color.a * alpha));
    engine::GUI::DrawTexture(ScreenRect(), "");
    engine::GUI::SetColor(tint);
    engine::GUI::SetDepth(depth);
}

ENGINE_REGISTER_COMPONENT(ScreenFadeOverlay);

}  // namespace game
