/*
 * Reads and writes one integer preference, doing its sums in 64 bits so that they cannot overflow
 * before they are limited.
 */
#include "game/level/block_currency.h"

#include <algorithm>
#include <cstdint>

#include "engine/services/player_prefs.h"

namespace game {

namespace {
int Clamp(int64_t value, int64_t low, int64_t high) { return static_cast<int>(std::clamp(value, low, high)); }
}  // namespace

int BlockCurrency::Balance() { return engine::PlayerPrefs::GetInt(Data); }

void BlockCurrency::SetBalance(int value) { engine::PlayerPrefs::SetInt(Data, value); }

void BlockCurrency::Add(int amount) {
    const int64_t balance = Balance();
    // 9990 plus 50 gives 9999, while 12000 plus 5 stays 12000, because the old balance is the
    // lower bound.
    SetBalance(Clamp(std::min<int64_t>(Max, balance + amount), balance, INT32_MAX));
}

void BlockCurrency::Remove(int amount) {
    const int64_t balance = Balance();
    SetBalance(Clamp(balance - amount, 0, INT32_MAX));
}

void BlockCurrency::Delete() {
    if (engine::PlayerPrefs::HasKey(Data)) engine::PlayerPrefs::DeleteKey(Data);
}

}  // namespace game
