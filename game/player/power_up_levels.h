#pragma once

namespace game {

// The owned power-ups as the player's movement and the damage code read them: 0 or 1 each. The power-up
// screens write them whenever the player's power-ups change; a fresh runtime owns none.
struct PowerUpLevels {
    static int bullet;
    static int bulletRIP;
    static int armor;
    static int speed;
    static float speedIncreasePercentage;

    // Hits on enemies count this many times.
    static float EnemyDamageFactor() { return 1.f + 0.25f * bullet + 0.5f * bulletRIP; }
    // Hits on the player count this many times.
    static float PlayerDamageFactor() { return 1.f - 0.33f * armor; }
    // The player's speed targets are multiplied by this.
    static float SpeedFactor() { return 1.f + speedIncreasePercentage * speed; }
};

}  // namespace game
