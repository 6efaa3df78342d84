#pragma once
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace game {

// A full-screen colour fader kept across scenes. Each fader fades in once and fades out once in its life.
class UIFader : public engine::Behaviour {
public:
    float speed = 1.f;  // colour units per second
    engine::Color fadeInColor{0.f, 0.f, 0.f, 1.f};
    engine::Color fadeOutColor{0.f, 0.f, 0.f, 1.f};
    engine::Ref<engine::Image> image;

    static UIFader* instance();

    static void Reflect(engine::Reflection<UIFader>& r);

    void FadeIn(std::function<void()> action);
    void FadeOut(std::function<void()> action);
    void Fade(std::function<void()> action);
    void Fade(std::function<void()> fadeInAction, std::function<void()> fadeOutAction);
    // Moves each channel toward target by at most speed times the frame time.
    void FadeColor(engine::Color target);

    void Awake() override;

private:
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
    void SetColor(engine::Color color);
    engine::Color color() const;
    void DisableBlocker();

    // The fader canvas's pointer blocker; nothing switches it on.
    engine::Ref<engine::CanvasGroup> graphicRaycaster_;
    std::function<void()> fadeInAction_, fadeOutAction_;
    bool fadeInStarted_ = false, fadeOutStarted_ = false;
};

}  // namespace game
