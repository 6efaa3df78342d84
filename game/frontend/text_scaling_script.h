#pragma once
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

// Scales the in-game HUD texts and the radar's range with the screen width, against a 414-pixel-wide screen.
class TextScalingScript : public engine::Behaviour {
public:
    static constexpr float kReferenceWidth = 414.f;

    engine::Ref<engine::Text> m_ZoomText, m_ReloadText, m_JumpText, m_RunText, m_CrouchText, m_TapText;
    engine::Ref<engine::Text> m_HealthText, m_AmmoText, m_LevelNumberText, m_LevelTimerText, m_EnemyText;
    engine::Ref<engine::Text> m_DeathScriptText, m_DeathTimerText, m_DeathNoThanksText;
    engine::Ref<engine::Text> m_LevelCompletedText1, m_LevelCompletedText2, m_LevelCompletedText3,
        m_LevelCompletedText4;
    // The radar; its "Distance" is scaled like a text size.
    engine::Ref<engine::Behaviour> m_RadarDistance;

    static void Reflect(engine::Reflection<TextScalingScript>& r);
    // size × int(scale × 10) ÷ 10, in whole numbers: the tenths of the scale that count, truncated.
    static int Scaled(int size, float scale);

    void InitaliseTextScale();

    void Start() override { InitaliseTextScale(); }

private:
    std::array<engine::Ref<engine::Text>*, 18> Texts();
    void ScaleRadar(float scale);
};

// The menu's canvas carries it in the place of the HUD's scaler; the menu keeps its sizes.
class TextScalingMenuScript : public engine::Behaviour {
public:
    static void Reflect(engine::Reflection<TextScalingMenuScript>&) {}
};

}  // namespace game
