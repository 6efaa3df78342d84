#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/weapons/weapon_image_swap.h"

namespace game {

// The HUD's information texts (level, clock, enemies, health, ammunition and the level-complete texts) and
// the skip-tutorial button. The first copy is the instance; later ones never replace it.
class UIInformationManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_LevelText, m_TimerText, m_EnemyText, m_HealthText, m_AmmoText;
    engine::Ref<engine::Text> m_LevelCompleteEnemyText, m_LevelCompleteTimerText, m_LevelCompletedInTimeText,
        m_LevelCompleteWeaponText;
    engine::Ref<engine::GameObject> SkipTutorialButton;
    engine::Ref<WeaponImageSwap> m_CongratsWeaponImage;  // the level-complete weapon picture

    static UIInformationManager* Instance();

    static void Reflect(engine::Reflection<UIInformationManager>& r);

    // The skip button's handler: the registered tutorial skips.
    void SkipTutorial();

    void Awake() override;
};

}  // namespace game
