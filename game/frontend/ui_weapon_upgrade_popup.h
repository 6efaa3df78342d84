#pragma once
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class UIButton;

// The shop's not-enough-cubes popup: close it, or watch a rewarded video for cubes.
class UIWeaponUpgradePopup : public engine::Behaviour {
public:
    engine::Ref<UIButton> closeButton;
    engine::Ref<UIButton> wacthVideosButton;
    engine::Ref<engine::Animator> currencyAnimator;

    static void Reflect(engine::Reflection<UIWeaponUpgradePopup>& r);

    // Hides the popup and refreshes the shop for the carousel's weapon.
    void Close();
    void ShowAd();
    // The video's reward: the shop's cubes per video.
    void watchvideo();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<>::Token closeToken_ = 0, videoToken_ = 0;
};

}  // namespace game
