#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class ILevelPlayer;
class LaunchController;
class TimeManager;
class UIManager;

// Watches the level's enemies and runs the end of the level on the first frame none is left: the clock
// stops, the difficulty rises, stars, unlocks and the permanent weapon are recorded, the level-complete texts
// are filled, and eight seconds later the point system and the result screen take over.
// The enemies are the children of the object registered as "EnemyManager"; without one the count is 0.
class EnemyCounter : public engine::Behaviour {
public:
    static constexpr const char* kEnemyManager = "EnemyManager";
    static constexpr float kResultScreenDelay = 8.f;

    engine::Ref<LaunchController> launchController;
    engine::Ref<UIManager> UI;
    engine::Ref<engine::Behaviour> player;   // the FPSPlayer, found by class name
    engine::Ref<engine::Behaviour> manager;  // the EnemyManager, found by class name
    bool m_SendOffLevelComplete = true;
    int enemyCount = 0;
    int enemiesInLevel = 0;
    bool m_ClockAlreadyBeaten = false;
    std::string m_EnemiesKilled;
    engine::Ref<engine::GameObject> m_CFMovement;

    static void Reflect(engine::Reflection<EnemyCounter>& r);

    void StartResultScreen();
    engine::Behaviour* GetPlayer() const { return player.get(); }

    void Start() override;
    void Update() override;

private:
    ILevelPlayer* LevelPlayer() const;
    int LiveEnemies() const;
    void EndLevel(TimeManager& times);
    void SendLevelCompleted(const std::string& levelText) const;
    void RecordStars(int levelNumber) const;
    void FillLevelCompleteTexts(const TimeManager& times) const;
    void GrantPermanentWeapon(const TimeManager& times, int levelNumber) const;
    void SetHudText(const char* field, const std::string& value) const;
    engine::Component* WeaponPicture() const;

    engine::Ref<engine::Behaviour> hud_;  // the UIInformationManager, found by class name
};

}  // namespace game
