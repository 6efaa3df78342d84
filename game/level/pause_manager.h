#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/i_popup.h"
#include "game/frontend/ui_weapon_reward.h"

namespace game {

class PlayerWeapons;
class Weapon;

// A promoted game: its name, store link and picture.
struct OtherGamesButtonObj {
    std::string GameName;
    std::string GameLink;
    std::shared_ptr<engine::Sprite> GameImage;

    static void Reflect(engine::Reflection<OtherGamesButtonObj>& r);
};

// The pause panel: the level clock, the enemies left, the level's mission with its reward weapon, and a
// three-slot carousel of the player's weapons; resuming equips the weapon left in the middle.
class PauseManager : public engine::Behaviour, public IPopup {
public:
    // One slot of the carousel: the weapon's picture and its clip and reserve.
    struct WeaponSlot {
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> ammo;

        static void Reflect(engine::Reflection<WeaponSlot>& r);
        void Show(const Weapon* weapon);
        void Clean();
    };

    engine::Ref<engine::Text> m_TimeText, m_EnemyText, m_MissionText, m_WeaponName;
    engine::Ref<engine::Image> m_MissionRewardImage;
    std::vector<OtherGamesButtonObj> m_OtherGames;
    int m_OtherGameIndex = 0;
    WeaponSlot LeftWeapon, MidWeapon, RightWeapon;
    bool opened = false;
    bool bClosing = false;
    engine::Ref<PlayerWeapons> playerWeapons;
    int indexLeft = -1, indexCenter = -1, indexRight = -1;
    std::vector<engine::Ref<Weapon>> weapons;
    UIWeaponReward weaponReward;

    static void Reflect(engine::Reflection<PauseManager>& r);

    // The pause button's binding: the game stops and the panel shows.
    void Open();
    void ClosePauseCanvas();
    void LeftWeaponButton();
    void RightWeaponButton();
    void RestartLevel();
    void ReturnToMenu();
    void OpenOtherGameLink();
    void RemovePopup() override { ClosePauseCanvas(); }

    // A weapon as the panel names it.
    static std::string ShownName(const Weapon& weapon);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CopyHudTexts();
    void SetRewardedWeaponImage();
    void WeaponClean();
    void FindWeapons();
    void FindMiddleWeapon();
    void SetAllWeapons();
    Weapon* At(int index) const;

    std::string missionCaption_;  // the mission text as made, with "{0}" for the time to beat
};

}  // namespace game
