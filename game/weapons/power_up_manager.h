#pragma once
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/i_popup.h"
#include "game/weapons/power_up.h"

namespace game {

// The day's power-up offer: a random type the player does not own, granted for a watched video.
class PowerUpManager : public engine::Behaviour, public IPopup {
public:
    static constexpr const char* kLastChance = "last chance";

    // The offer itself: with a connection the watch and no-thanks buttons, without one the notice.
    struct PanelEarn {
        engine::Ref<engine::GameObject> main, watchButton, noThanksButton, noInternet;

        static void Reflect(engine::Reflection<PanelEarn>& r);
        void SetActive(bool value, bool internet, const engine::Ref<engine::GameObject>& closeButton);
        void SetActive(bool value);
    };

    PowerUp::Type powerupType = PowerUp::Type::none;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Sprite> spriteSprint, spriteSpecialBullet, spriteDoubleDamage, spriteBodyArmor;
    engine::Ref<engine::GameObject> panelCongratulations, closeButton;
    PanelEarn panelEarn;

    static void Reflect(engine::Reflection<PowerUpManager>& r);

    void RemovePopup() override { NoThanks(); }
    void NoThanks();
    void EarnPowerUp();
    // The video's answer: the type offered when the popup opened is the player's.
    void watchvideoresult();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CloseAfterCongratulations();
    std::shared_ptr<engine::Sprite> SpriteOf(PowerUp::Type type) const;

    std::string ownTitle_;  // the title as made, for a day with a first offer again
};

}  // namespace game
