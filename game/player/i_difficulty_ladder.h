#pragma once

namespace game {

// What enemy health needs of the difficulty ladder, registered under the name "DynamicDifficultyManager".
class IDifficultyLadder {
public:
    virtual ~IDifficultyLadder() = default;
    // The current multiplier and the one before the last change.
    virtual float GetDifficulty() const = 0;
    virtual float GetPreviousDifficulty() const = 0;
};

}  // namespace game
