#pragma once
#include "game/core/locator.h"

namespace game {

// What the level end and the point system read of the player: its health and its level clock. The FPSPlayer
// provides it and is found in the registry by class name; without it nothing of the player is read.
class ILevelPlayer {
public:
    virtual ~ILevelPlayer() = default;
    virtual float HitPoints() const = 0;
    virtual void StopClock() = 0;
    // Elapsed level time.
    virtual int GetMinutes() const = 0;
    virtual int GetSeconds() const = 0;
    // What is left of the time to beat.
    virtual int CountingDownMinutes() const = 0;
    virtual int CountingDownSeconds() const = 0;

    static ILevelPlayer* Find() { return dynamic_cast<ILevelPlayer*>(Locator::GetByTypeName("FPSPlayer")); }
};

}  // namespace game
