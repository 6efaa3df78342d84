/*
 * Writes the slider's value into the text on its own object, once at start and again at each
 * change, until it is destroyed.
 */
#include "game/player/sensitivity_percentage.h"

#include "engine/core/game_object.h"
#include "game/core/format.h"

namespace game {

void SensitivityPercentage::Reflect(engine::Reflection<SensitivityPercentage>& r) {
    r.Field("m_Slider", &SensitivityPercentage::m_Slider);
}

void SensitivityPercentage::Awake() { m_Text = engine::Ref<engine::Text>(gameObject()->GetComponent<engine::Text>()); }

void SensitivityPercentage::Start() {
    if (!m_Slider) return;
    Show(m_Slider->value());
    // Kept apart from m_Slider, so the token goes back to the slider that gave it even if m_Slider
    // is reassigned.
    listenedTo_ = m_Slider;
    token_ = m_Slider->onValueChanged.AddListener([this](float value) { Show(value); });
}

void SensitivityPercentage::OnDestroy() {
    if (listenedTo_) listenedTo_->onValueChanged.RemoveListener(token_);
}

void SensitivityPercentage::Show(float value) {
    // A slider value of 4 becomes 4 * 10 = 40.
    if (m_Text) m_Text->text = Format::Number(value * 10.f) + "%";
}

ENGINE_REGISTER_COMPONENT(SensitivityPercentage);

}  // namespace game
