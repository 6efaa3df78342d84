#pragma once
#include <string>

namespace game {

// The cube balance, kept in the preferences. None of these flush the preference store.
class BlockCurrency {
public:
    static constexpr int Max = 9999;
    static constexpr const char* Data = "CubesPickup";

    static int Balance();
    // Written as given, without the cap.
    static void SetBalance(int value);
    // Never lowers the balance: one that is already above the cap (a daily gift) stays where it is.
    static void Add(int amount);
    static void Remove(int amount);
    static void Delete();
};

}  // namespace game
