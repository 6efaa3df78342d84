#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"

namespace game {

// A stamina slider; each new copy becomes the instance.
class FPSUI : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> StaminaBar;

    static FPSUI* instance();

    static void Reflect(engine::Reflection<FPSUI>& r);

    // An empty bar for a maximum of 0.
    void SetStamina(float Current, float Max);

    void Awake() override;
};

}  // namespace game
