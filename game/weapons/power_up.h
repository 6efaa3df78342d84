#pragma once
#include <cstdint>

#include "game/player/power_up_levels.h"

namespace game {

// The four power-ups the player may own at once, their saved copy and the day's offer. The flags are the
// ones the damage and movement code read (PowerUpLevels); a fresh runtime owns none.
class PowerUp : public PowerUpLevels {
public:
    enum class Type : int32_t { bullet = 0, bulletRIP = 1, armor = 2, speed = 3, none = 4 };

    static bool buttonPressed, powerUpChosen;
    static float congratsStartTime;
    static bool m_PlayerDied, m_NoPowerUp, m_WaitedForPlay;
    static Type powerUpOffered;

    // The flags from the preferences (missing: not owned), saved back only when that changed one.
    static void Load();
    static void Save();
    // Every flag cleared and saved: the player's final death.
    static void Reset();

    static void NoPowerUp();
    static bool GetNoPowerUp() { return m_NoPowerUp; }
    static void PlayerDied() { m_PlayerDied = true; }
    static void WaitedForPlay() { m_WaitedForPlay = true; }
};

}  // namespace game
