/*
 * Derives one factor from the screen width and applies it from Start to the HUD texts and the
 * radar's range. The width over 414 gives the scale, Tenths cuts it to whole tenths, and Scaled
 * applies those in integers. Texts supplies the fields to loop over, while the radar is reached by
 * member name because it is held as a plain Behaviour.
 */
#include "game/frontend/text_scaling_script.h"

#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "game/core/format.h"
#include "game/frontend/named_members.h"

namespace game {

namespace {
constexpr const char* kRadarRange = "Distance";

int Tenths(float scale) { return static_cast<int>(scale * 10.f); }
}  // namespace

void TextScalingScript::Reflect(engine::Reflection<TextScalingScript>& r) {
    r.Field("m_ZoomText", &TextScalingScript::m_ZoomText)
        .Field("m_ReloadText", &TextScalingScript::m_ReloadText)
        .Field("m_JumpText", &TextScalingScript::m_JumpText)
        .Field("m_RunText", &TextScalingScript::m_RunText)
        .Field("m_CrouchText", &TextScalingScript::m_CrouchText)
        .Field("m_TapText", &TextScalingScript::m_TapText)
        .Field("m_HealthText", &TextScalingScript::m_HealthText)
        .Field("m_AmmoText", &TextScalingScript::m_AmmoText)
        .Field("m_LevelNumberText", &TextScalingScript::m_LevelNumberText)
        .Field("m_LevelTimerText", &TextScalingScript::m_LevelTimerText)
        .Field("m_EnemyText", &TextScalingScript::m_EnemyText)
        .Field("m_DeathScriptText", &TextScalingScript::m_DeathScriptText)
        .Field("m_DeathTimerText", &TextScalingScript::m_DeathTimerText)
        .Field("m_DeathNoThanksText", &TextScalingScript::m_DeathNoThanksText)
        .Field("m_LevelCompletedText1", &TextScalingScript::m_LevelCompletedText1)
        .Field("m_LevelCompletedText2", &TextScalingScript::m_LevelCompletedText2)
        .Field("m_LevelCompletedText3", &TextScalingScript::m_LevelCompletedText3)
        .Field("m_LevelCompletedText4", &TextScalingScript::m_LevelCompletedText4)
        .Field("m_RadarDistance", &TextScalingScript::m_RadarDistance)
        .Method("InitaliseTextScale", &TextScalingScript::InitaliseTextScale);
}

// On a 640-pixel-wide screen the scale is about 1.546 and the tenths are 15, so size 14 becomes 14
// × 15 / 10 = 21. Multiplying before dividing keeps the tenths from being lost in integer
// division.
int TextScalingScript::Scaled(int size, float scale) { return size * Tenths(scale) / 10; }

void TextScalingScript::InitaliseTextScale() {
    const float scale = static_cast<float>(engine::Screen::width()) / kReferenceWidth;
    engine::Debug::Log(Format::Number(scale) + " FIX", this);
    // Sizes change in place, so each run scales what the last one left: at 15 tenths, 14 becomes
    // 21 and a second run makes it 31.
    for (engine::Ref<engine::Text>* text : Texts())
        if (*text) (*text)->fontSize = Scaled((*text)->fontSize, scale);
    ScaleRadar(scale);
}

// The array size and the list have to match: a shorter list would end in null pointers, which the
// loop in InitaliseTextScale dereferences.
std::array<engine::Ref<engine::Text>*, 18> TextScalingScript::Texts() {
    return {&m_ZoomText,           &m_ReloadText,          &m_JumpText,           &m_RunText,
            &m_CrouchText,         &m_TapText,             &m_HealthText,         &m_AmmoText,
            &m_LevelNumberText,    &m_LevelTimerText,      &m_EnemyText,          &m_DeathScriptText,
            &m_DeathTimerText,     &m_DeathNoThanksText,   &m_LevelCompletedText1, &m_LevelCompletedText2,
            &m_LevelCompletedText3, &m_LevelCompletedText4};
}

// The range may be a whole number or not; either way it takes the same tenths the texts take.
void TextScalingScript::ScaleRadar(float scale) {
    if (!m_RadarDistance) return;
    // The radar scales from the range it was given, so this and its own scaler agree instead of compounding.
    if (engine::TypeRegistry::Call(*m_RadarDistance, "ScaleDistance", Tenths(scale))) return;
    const engine::Json range = NamedMembers::Get(*m_RadarDistance, kRadarRange);
    // Integers are tested first because is_number accepts them too. A whole range stays whole, 25
    // at 15 tenths giving 37, while 25.0 gives 37.5. A value that isn't a number is left alone.
    if (range.is_number_integer())
        NamedMembers::Set(*m_RadarDistance, kRadarRange, Scaled(range.get<int>(), scale));
    else if (range.is_number())
        NamedMembers::Set(*m_RadarDistance, kRadarRange, range.get<float>() * Tenths(scale) / 10.f);
}

ENGINE_REGISTER_COMPONENT(TextScalingScript);
ENGINE_REGISTER_COMPONENT(TextScalingMenuScript);

}  // namespace game
