#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

// The label of a sensitivity slider: the slider's steps as a percentage, 10 steps being "100%".
class SensitivityPercentage : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> m_Slider;

    static void Reflect(engine::Reflection<SensitivityPercentage>& r);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(float value);

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Slider> listenedTo_;
    int token_ = 0;
};

}  // namespace game
