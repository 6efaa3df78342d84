#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

// The HUD's cube counter: it counts toward the stored balance by itself, so every change of the balance
// (pickups, gold, the shop) animates without a call; it grows and turns green while earning, shrinks and turns
// red while spending.
class CubePickupUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::RectTransform> panel;
    float currentBalance = 0.f;
    float targetBalance = 0.f;
    float velocity = 0.f;  // units per second
    float direction = 0.f;
    float Acceleration = 50.f;
    float scaleSpeed = 2.5f;
    float textNormalScale = 1.f;
    float textLargeScale = 2.f;
    float textSmallScale = 0.5f;
    float textCurrentScale = 1.f;
    engine::Color regularColor = engine::Color::white();
    engine::Color EarningColor{0.f, 1.f, 0.f, 1.f};
    engine::Color SpendingColor{1.f, 0.f, 0.f, 1.f};
    std::shared_ptr<engine::AudioClip> EarningSound;
    std::shared_ptr<engine::AudioClip> SpendingSound;
    bool playingSound = false;

    static void Reflect(engine::Reflection<CubePickupUI>& r);

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Count();
    void Size();
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
    void ShowBalance(float balance);
};

}  // namespace game
