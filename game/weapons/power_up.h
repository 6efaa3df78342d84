#pragma once
#include <cstdint>

#include "game/player/power_up_levels.h"

namespace game {

// The four power-ups the player may own at once, their saved copy and the day's offer. The flags are the
// ones the damage and movement code read (PowerUpLevels); a fresh runtime owns none.
class PowerUp : public PowerUpLevels {
public:
    enum class Type : int32_t { bullet = 0, bulletRIP = 1, armor = 2, speed = 3, none = 4 };

    // The odds of each type in an offer; none is the chance of no offer at all.
    struct Probability {
        static constexpr float bullet = 20.f, bulletRIP = 10.f, armor = 20.f, speed = 20.f, none = 30.f;
    };

    static constexpr const char* kLastPowerUpDay = "LastPowerUpDay";
    static constexpr const char* kLastChanceDay = "LastChanceDay";

    static bool buttonPressed, powerUpChosen;
    static float congratsStartTime;
    static bool m_PlayerDied, m_NoPowerUp, m_WaitedForPlay;
    static Type powerUpOffered;

    // The flags from the preferences (missing: not owned), saved back only when that changed one.
    static void Load();
    static void Save();
    // Every flag cleared and saved: the player's final death.
    static void Reset();

    // A random type the player does not own yet by the odds; none once all are owned or today's two offers
    // are used.
    static Type ChoosePowerUp(bool noneIsOption);
    // One pass of the end screen's drawn offer; true once it is over or when there is none to show.
    static bool OfferStartPowerUp();

    // The flag of a type; null for none.
    static int* Flag(Type type);
    static int Owned();
    // Today's day of the year, as the day keys hold it.
    static int Today();
    static bool IsToday(const char* dayKey);
    static void WriteToday(const char* dayKey);

    static void NoPowerUp();
    static bool GetNoPowerUp() { return m_NoPowerUp; }
    static void PlayerDied() { m_PlayerDied = true; }
    static void WaitedForPlay() { m_WaitedForPlay = true; }
};

}  // namespace game
