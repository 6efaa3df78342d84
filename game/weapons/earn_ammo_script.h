#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class UIManager;
class Weapon;

// The in-game ammunition button's reward: the weapon in hand gets a fresh reserve.
class EarnAmmoScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_WeaponList;  // the weapon holder
    engine::Ref<engine::GameObject> watchVideoText;
    engine::Ref<UIManager> UI;
    engine::Ref<Weapon> m_WeaponToReward;

    static void Reflect(engine::Reflection<EarnAmmoScript>& r);

    void RewardAmmo();

    void Start() override;

private:
    engine::GameObject* WeaponHolder();
    static int RewardFor(const Weapon& weapon);
};

}  // namespace game
