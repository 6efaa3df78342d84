/*
 * Fades the listed texts and images with one shared alpha, then switches the object off. The flag
 * is set at once while the routine works frame by frame, so other code can tell a running fade
 * (flag set, object active) from a finished one (flag set, object inactive).
 */
#include "game/level/text_or_image_fader.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

void TextOrImageFader::Reflect(engine::Reflection<TextOrImageFader>& r) {
    r.Field("FadeSpeed", &TextOrImageFader::FadeSpeed)
        .Field("m_Texts", &TextOrImageFader::m_Texts)
        .Field("m_Images", &TextOrImageFader::m_Images)
        .Field("bFadingOut", &TextOrImageFader::bFadingOut)
        .Method("FadeOut", &TextOrImageFader::FadeOut);
}

// A hint that never fades would hold its stage forever.
std::string TextOrImageFader::Validate() const {
    // Written as a negated comparison so that NaN is rejected as well.
    if (!(FadeSpeed > 0.f)) return "FadeSpeed must be above 0, got " + std::to_string(FadeSpeed);
    return {};
}

void TextOrImageFader::FadeOut() {
    bFadingOut = true;
    StartRoutine("FadeOutRoutine", FadeOutRoutine());
}

engine::Routine TextOrImageFader::FadeOutRoutine() {
    float alpha = 1.f;
    while (alpha > 0.f) {
        co_await engine::EndOfFrame{};
        // Held at exactly 0, which ends the loop; a FadeSpeed of 2 takes about half a second.
        alpha = std::max(0.f, alpha - engine::Time::deltaTime() * FadeSpeed);
        SetAlpha(alpha);
    }
    gameObject()->SetActive(false);
}

void TextOrImageFader::SetAlpha(float alpha) {
    for (const auto& text : m_Texts)
        if (text) text->color.a = alpha;
    for (const auto& image : m_Images)
        if (image) image->color.a = alpha;
}

ENGINE_REGISTER_COMPONENT(TextOrImageFader);

}  // namespace game
