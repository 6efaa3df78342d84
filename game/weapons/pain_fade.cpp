/*
 * Builds a full-screen tinted image and fades it out over time. FadeIn picks the holder,
 * MakeOverlay creates a canvas with a raw image beneath it, and the Fade routine lowers the
 * image's alpha each frame, then destroys this component's object.
 */
#include "game/weapons/pain_fade.h"

#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {
constexpr int kOverlayLayer = 14;
constexpr int kOverlayDepth = 1000;

// Anchors at opposite corners with a zero size delta stretch the rectangle to its parent's size at
// any resolution. The object is created with a RectTransform, which is what makes the cast below
// valid.
engine::GameObject* FullScreen(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent, std::make_unique<engine::RectTransform>());
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetAnchorMin(engine::Vector2(0.f));
    rect->SetAnchorMax(engine::Vector2(1.f));
    rect->SetPivot(engine::Vector2(0.5f));
    rect->SetSizeDelta(engine::Vector2(0.f));
    go->layer = kOverlayLayer;
    return go;
}
}  // namespace

void PainFade::Reflect(engine::Reflection<PainFade>& r) { r.Field("painFadeObj", &PainFade::painFadeObj); }

void PainFade::FadeIn(engine::Color color, std::shared_ptr<engine::Texture2D> fadeTexture, float fadeLength) {
    engine::GameObject* holder = painFadeObj ? painFadeObj.get() : gameObject();
    holder->layer = kOverlayLayer;
    StartRoutine("Fade", Fade(MakeOverlay(holder, color, fadeTexture), fadeLength));
}

// The colour tints the texture instead of being painted into it: the texture is shared by every hit.
engine::RawImage* PainFade::MakeOverlay(engine::GameObject* holder, engine::Color color,
                                        const std::shared_ptr<engine::Texture2D>& texture) {
    engine::GameObject* screen = FullScreen("PainOverlay", holder->transform());
    auto* canvas = screen->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kOverlayDepth;
    auto* image = FullScreen("Pain", screen->transform())->AddComponent<engine::RawImage>();
    image->texture = engine::Assets::NameOf(texture);
    image->color = color;
    image->raycastTarget = false;  // a tint over the screen, never in the way of a tap
    return image;
}

// Fades from the colour's own alpha, not from 1: starting at 0.8 with a length of 2 seconds, the
// alpha is 0.6 after half a second. A length of zero skips the loop, so there is no division by
// zero and the object goes at once. The reference is checked again after each frame's wait, since
// the overlay may be destroyed meanwhile.
engine::Routine PainFade::Fade(engine::Ref<engine::RawImage> overlay, float fadeLength) {
    const float startAlpha = overlay->color.a;
    for (float elapsed = 0.f; elapsed < fadeLength && overlay; elapsed += engine::Time::deltaTime()) {
        overlay->color.a = engine::Mathf::Lerp(startAlpha, 0.f, elapsed / fadeLength);
        co_await engine::NextFrame{};
    }
    Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(PainFade);

}  // namespace game
