#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "game/core/locator.h"
#include "game/level/i_level_player.h"

namespace level_test {

// Stands in for the FPSPlayer (registered under its name): health and a level clock the test sets.
struct FakePlayer : engine::Behaviour, game::ILevelPlayer {
    float hitPoints = 100.f;
    int minutes = 0, seconds = 0, leftMinutes = 0, leftSeconds = 0;
    int clockStops = 0;
    void Awake() override { game::Locator::Add(this); }
    float HitPoints() const override { return hitPoints; }
    void StopClock() override { ++clockStops; }
    int GetMinutes() const override { return minutes; }
    int GetSeconds() const override { return seconds; }
    int CountingDownMinutes() const override { return leftMinutes; }
    int CountingDownSeconds() const override { return leftSeconds; }
    static void Reflect(engine::Reflection<FakePlayer>&) {}
};

}  // namespace level_test
