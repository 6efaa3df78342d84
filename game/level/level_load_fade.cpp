/*
 * Puts a ScreenFadeOverlay on the carrier object and starts it in one of two directions. A fade-in
 * stays within the scene, while a fade-out first makes the carrier outlive the scene change.
 */
#include "game/level/level_load_fade.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/level/screen_fade_overlay.h"

namespace game {

namespace {
constexpr int kOverlayLayer = 14;
}  // namespace

void LevelLoadFade::Reflect(engine::Reflection<LevelLoadFade>& r) {
    r.Field("LevelLoadFadeobj", &LevelLoadFade::LevelLoadFadeobj);
}

void LevelLoadFade::FadeAndLoadLevel(engine::Color color, float fadeLength, bool fadeIn) {
    engine::GameObject* carrier = LevelLoadFadeobj.get();
    // Without a carrier no overlay is created, so neither direction of the fade starts.
    if (engine::FailIf(!carrier, this, "FadeAndLoadLevel", "no LevelLoadFadeobj to carry the overlay")) return;
    carrier->layer = kOverlayLayer;
    carrier->transform()->SetPosition(engine::Vector3(0.5f, 0.5f, 1000.f));
    auto* overlay = carrier->AddComponent<ScreenFadeOverlay>();
    if (!overlay) return;
    overlay->color = color;
    if (fadeIn) {
        overlay->FadeIn(fadeLength);
        return;
    }
    engine::Debug::Log("CORRECTFADE", this);
    // The overlay covers the reload and goes after it.
    carrier->transform()->SetParent(nullptr, true);
    // Detached first, so the carrier is kept without its former parent.
    engine::Object::DontDestroyOnLoad(carrier);
    overlay->FadeOut(fadeLength);
}

ENGINE_REGISTER_COMPONENT(LevelLoadFade);

}  // namespace game
