/*
 * Checks that the HUD's font sizes and the radar's range grow with the screen width. Hud builds a
 * canvas with a scaler, one text for each of its fields and a fake radar, and one frame is then
 * enough for the scaling to show. The width is set before the HUD is built, so the scaler never
 * sees another one.
 */
#include "game/frontend/text_scaling_script.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "tests/game/frontend/front_end_fakes.h"

namespace {

using engine::GameObject;
using game::TextScalingScript;

struct FakeRadar : engine::Behaviour {
    float Distance = 0.f;
    static void Reflect(engine::Reflection<FakeRadar>& r) { r.Field("Distance", &FakeRadar::Distance); }
};

// The order must match the fields array in SetTexts, because text i is assigned to field i.
const char* const kTexts[] = {
    "m_ZoomText",          "m_ReloadText",          "m_JumpText",          "m_RunText",
    "m_CrouchText",        "m_TapText",             "m_HealthText",        "m_AmmoText",
    "m_LevelNumberText",   "m_LevelTimerText",      "m_EnemyText",         "m_DeathScriptText",
    "m_DeathTimerText",    "m_DeathNoThanksText",   "m_LevelCompletedText1", "m_LevelCompletedText2",
    "m_LevelCompletedText3", "m_LevelCompletedText4"};

// The HUD's scaler with every one of its texts at size 25 and the radar's range at 50.
struct Hud {
    std::vector<engine::Text*> texts;
    FakeRadar* radar = nullptr;

    // The canvas stays inactive until all texts and the radar are set, so the scaler wakes with
    // its fields filled.
    Hud() {
        GameObject* canvas = GameObject::Create("HUD");
        canvas->SetActive(false);
        auto* scaler = canvas->AddComponent<TextScalingScript>();
        const engine::TypeInfo& info = *engine::TypeRegistry::Find("TextScalingScript");
        for (const char* field : kTexts) {
            auto* text = GameObject::Create(field, canvas->transform())->AddComponent<engine::Text>();
            text->fontSize = 25;
            texts.push_back(text);
            void* self = nullptr;
            // Only checks that content can reach the field by this name. The reference is not used
            // for the assignment, which SetTexts does through the members.
            auto* ref = info.FindField(field, scaler, self);
            EXPECT_NE(ref, nullptr) << field;
        }
        SetTexts(scaler);
        radar = game_test::MakeService<FakeRadar>("NewRadarScript");
        radar->Distance = 50.f;
        scaler->m_RadarDistance = engine::Ref<engine::Behaviour>(radar);
        canvas->SetActive(true);
    }

    void SetTexts(TextScalingScript* s) {
        // Needs at least as many entries as kTexts, since the loop below runs over the texts and
        // indexes this array.
        engine::Ref<engine::Text>* fields[] = {
            &s->m_ZoomText,          &s->m_ReloadText,          &s->m_JumpText,          &s->m_RunText,
            &s->m_CrouchText,        &s->m_TapText,             &s->m_HealthText,        &s->m_AmmoText,
            &s->m_LevelNumberText,   &s->m_LevelTimerText,      &s->m_EnemyText,         &s->m_DeathScriptText,
            &s->m_DeathTimerText,    &s->m_DeathNoThanksText,   &s->m_LevelCompletedText1, &s->m_LevelCompletedText2,
            &s->m_LevelCompletedText3, &s->m_LevelCompletedText4};
        for (size_t i = 0; i < texts.size(); ++i) *fields[i] = engine::Ref<engine::Text>(texts[i]);
    }
};

// The scale is the width divided by 414, and the log shows it in full: 600 ÷ 414 = 1.4492754. For
// sizes and range it is cut to whole tenths, here 14. At a width of 320 it is 0.77 and so 7
// tenths: 25 × 7 ÷ 10 = 17.5 becomes 17 in the whole-number font size, while the radar gets 50 × 7
// ÷ 10 = 35.
TEST(TextScalingScript, ScalesEveryHudTextAndTheRadarByTheScreenWidthInTenths) {
    const struct {
        int width;
        int size;
        float radar;
        const char* logged;
    } cases[] = {
        {414, 25, 50.f, "1 FIX"},
        {828, 50, 100.f, "2 FIX"},
        {1242, 75, 150.f, "3 FIX"},
        {600, 35, 70.f, "1.4492754 FIX"},  // 14 tenths: 25 × 14 ÷ 10
        {320, 17, 35.f, "0.77294683 FIX"},  // 7 tenths, the size truncated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // A new runtime for each case, so no HUD is scaled twice.
        engine::Runtime rt;
        game_test::MakeRegistry();
        engine::Screen::SetResolution(c.width, 736);
        // Listening starts before the HUD is built, so a message logged while it wakes is caught
        // too.
        engine::LogCapture log;
        Hud hud;
        rt.RunFrames(1);
        for (engine::Text* text : hud.texts) EXPECT_EQ(text->fontSize, c.size) << text->gameObject()->name;
        EXPECT_FLOAT_EQ(hud.radar->Distance, c.radar);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

// Only the health text is set; the other fields and the radar stay empty and must not stop the
// scaling. The width of 1242 is 3 × 414, so 20 becomes 60.
TEST(TextScalingScript, MissingTextsAndNoRadarAreSkipped) {
    engine::Runtime rt;
    engine::Screen::SetResolution(1242, 2208);
    auto* text = GameObject::Create("Health")->AddComponent<engine::Text>();
    text->fontSize = 20;
    auto* scaler = GameObject::Create("HUD")->AddComponent<TextScalingScript>();
    scaler->m_HealthText = engine::Ref<engine::Text>(text);
    rt.RunFrames(1);
    EXPECT_EQ(text->fontSize, 60);
}

}  // namespace
