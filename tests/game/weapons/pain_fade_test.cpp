/*
 * Fades a full-screen pain overlay and checks its look at the start, halfway and after the end.
 * One test builds the component by hand with a texture it registers itself; the other makes sure
 * the named template yields an object with the same interface.
 */
#include "game/weapons/pain_fade.h"

#include <gtest/gtest.h>

#include "engine/content/templates.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"

namespace {

using namespace game;

TEST(PainFade, ShowsTheTintedTextureOverEverythingAndFadesAway) {
    engine::Runtime rt;
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    engine::Assets::Add("PainTexture", texture);
    engine::GameObject* copy = engine::GameObject::Create("PainFade");
    // The Ref turns false once the object is destroyed, so it can be tested at the end, when the
    // raw pointers may no longer be used.
    engine::Ref<engine::GameObject> alive = copy;
    IPainFade* fade = copy->AddComponent<PainFade>();
    const engine::Color pain(0.221f, 0.f, 0.f, 0.4f);
    fade->FadeIn(pain, texture, 0.5f);

    EXPECT_EQ(copy->layer, 14);
    auto* canvas = copy->GetComponentInChildren<engine::Canvas>();
    auto* overlay = copy->GetComponentInChildren<engine::RawImage>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 1000);
    EXPECT_EQ(overlay->texture, "PainTexture");
    EXPECT_EQ(overlay->color, pain);
    EXPECT_EQ(texture->GetPixel(0, 0), engine::Color::white());  // the shared texture stays as it was

    // Alpha falls evenly: 0.4 over 0.5 s is 0.2 at 0.25 s, while the colour keeps its red. The
    // next 0.3 s brings the total to 0.55 s, just past the end.
    rt.RunSeconds(0.25f);
    EXPECT_NEAR(overlay->color.a, 0.2f, 0.02f);
    EXPECT_FLOAT_EQ(overlay->color.r, pain.r);
    rt.RunSeconds(0.3f);
    EXPECT_FALSE(alive);  // one copy per hit: each goes once faded
}

TEST(PainFade, TheShippedTemplateIsWhatThePlayerCopiesForAHit) {
    engine::Runtime rt;
    engine::GameObject* copy = engine::Templates::Instantiate("PainFade");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<IPainFade>(), nullptr);
}

}  // namespace
