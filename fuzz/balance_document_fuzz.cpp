// Feeds the balance document reader: the input is a downloaded balance document. A document it accepts gives
// six finite percentages, and the balance holder keeps them between -90 and 500; one it refuses changes nothing.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "fuzz/support/quiet_runtime.h"
#include "game/level/balance_central.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::QuietRuntime quiet;
    auto read = game::BalanceCentral::ReadPercentages(text, nullptr);
    if (read)
        for (float p : *read)
            if (!std::isfinite(p)) __builtin_trap();

    auto* balance = engine::GameObject::Create("Balance")->AddComponent<game::BalanceCentral>();
    balance->jsonToRead = text;
    if (balance->ParseJson() != read.has_value()) __builtin_trap();
    for (float p : {balance->NumberOfAmmoPerClip(), balance->AmmoDrops(), balance->AIDamage(), balance->AIHealthPoints(),
                    balance->HealthPacks(), balance->PlayerSpeed()})
        if (!(p >= game::BalanceCentral::kLowestPercent && p <= game::BalanceCentral::kHighestPercent)) __builtin_trap();
    return 0;
}
