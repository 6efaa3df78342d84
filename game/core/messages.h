#pragma once

namespace game::messages {

// Method names sent as messages from more than one place; receivers declare them in Reflect under these.
inline constexpr const char* kApplyDamage = "ApplyDamage";  // int damage, to the player and its lean collider
inline constexpr const char* kDie = "Die";
inline constexpr const char* kEnableRagdoll = "EnableRagdoll";  // a dead body goes limp
inline constexpr const char* kRecalculateDifficulty = "RecalculateDifficulty";  // from the difficulty ladder

}  // namespace game::messages
