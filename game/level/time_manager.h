#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "game/weapons/weapon_id.h"

namespace game {

// The per-level goals: the time to beat, the enemies to defeat and the permanent weapon beating the time
// unlocks, by level slot (level number - 1). Lives on the persistent UI root; the first copy is the instance.
// Every slot is checked: a slot outside the tables reads as nothing.
class TimeManager : public engine::Behaviour {
public:
    static constexpr int kLevels = 6;

    std::vector<int> m_MinutesToBeat = std::vector<int>(kLevels, 0);
    std::vector<int> m_SecondsToBeat = std::vector<int>(kLevels, 0);
    std::vector<int> m_EnemiesInLevel = std::vector<int>(kLevels, 0);
    std::vector<WeaponID> unlockableWeapon;
    std::vector<int> m_WeaponsWon;
    int m_MinutesToTest = 0;
    int m_SecondsToTest = 0;
    int m_LevelIndex = 0;

    static TimeManager* Instance();

    static void Reflect(engine::Reflection<TimeManager>& r);
    // Six entries per table, seconds 0 to 59, nothing negative.
    std::string Validate() const;

    void SetMinutes(int index, int value);
    void SetSeconds(int index, int value);
    void SetEnemies(int index, int value);
    void SetWeaponWonID(int index, WeaponID value);
    bool CompletedInTime() const;
    // "3:05"; empty for a slot outside the tables.
    static std::string FormatTimeRequire(int level);
    int Enemies(int level) const;
    int MinutesToBeat(int level) const;
    int SecondsToBeat(int level) const;

    void Awake() override;
};

// "M:SS": seconds always with two digits.
std::string FormatMinutesSeconds(int minutes, int seconds);

}  // namespace game
