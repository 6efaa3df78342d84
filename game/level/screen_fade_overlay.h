#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace game {

// A colour over the whole screen, drawn by the immediate-mode GUI on top of everything else. Its fades run
// on its own object, so an overlay kept across a scene load finishes its fade after the load.
class ScreenFadeOverlay : public engine::Behaviour {
public:
    engine::Color color = engine::Color::black();
    float alpha = 0.f;

    static void Reflect(engine::Reflection<ScreenFadeOverlay>& r);
    // The whole screen in GUI coordinates.
    static engine::Rect ScreenRect();

    // From covering to clear over fadeLength seconds of scaled time, then the overlay's object is destroyed.
    void FadeIn(float fadeLength);
    // From clear to covering, then the active scene reloads and the object goes one second later.
    void FadeOut(float fadeLength);

    void OnGUI() override;

private:
    engine::Routine Ramp(float fadeLength, bool clearing);
    engine::Routine FadeInRoutine(float fadeLength);
    engine::Routine FadeOutRoutine(float fadeLength);
};

}  // namespace game
