#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/ui/image.h"

namespace game {

// A strip of three pages that pages itself every few seconds, with a dot per page (the current one black),
// and tells the promotion panel which page shows.
class ScrollViewController : public engine::Behaviour {
public:
    static constexpr float kPageWidth = 892.f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kCycleSeconds = 10.f;

    engine::Ref<engine::Transform> content;  // the strip
    float distance = 0.f;                    // the strip's x offset
    engine::Vector3 contentVec{0.f};         // the last position set
    float bounceFri = 0.f;                   // the slide's smoothing velocity
    float time = 0.f;                        // seconds into the cycle
    engine::Ref<engine::Image> dot1, dot2, dot3;

    static void Reflect(engine::Reflection<ScrollViewController>& r);

    void Start() override;
    void Update() override;

private:
    void ShowPage(int page);
    void SlideToward(float target);
    void PlaceStrip();
};

}  // namespace game
