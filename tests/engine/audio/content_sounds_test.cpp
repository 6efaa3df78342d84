/*
 * Loads the game's named clips from the content folder and checks that they are short mono sounds
 * at 22050 Hz, loud enough to hear. A name added to kClips needs a sound file that passes these
 * limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

// Every clip the game's templates name; made by scripts/make-sounds.sh.
const std::vector<std::string> kClips = {
    "PistolShot", "RifleShot", "ShotgunShot", "MeleeSwing", "Reload",     "EmptyClick", "HitFlesh",
    "HitMetal",   "HitWood",   "Footstep",    "Jump",       "Land",       "Pickup",     "AmmoFull",
    "CubePickup", "Explosion", "EnemyShot",   "HelicopterRotor", "MenuClick", "SightsUp", "SightsDown",
    "HelicopterBombDrop", "CannonShot", "TankEngine", "TankDrive", "TankTurret"};

// Engine and rotor sounds loop, so they may run longer than a one-shot.
bool Loops(const std::string& name) {
    // A name that is not listed here must stay under 1.5 s.
    return name == "HelicopterRotor" || name == "TankEngine" || name == "TankDrive";
}

TEST(ContentSounds, EveryClipLoadsAsShortAudibleMonoSound) {
    for (const std::string& name : kClips) {
        SCOPED_TRACE(name);
        auto clip = AudioClip::Load(std::string(VS_CONTENT_DIR) + "/audio", name);
        // Stops the whole test at the first clip that fails to load, since the checks below
        // dereference it.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->frequency, 22050);
        EXPECT_GT(clip->length, 0.02f);
        if (!Loops(name)) {
            EXPECT_LT(clip->length, 1.5f);
        }
        float peak = 0.f;
        // Takes absolute values, so a wave whose largest swing is negative counts as well.
        for (float s : clip->samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.25f) << "too quiet to hear over the game";
        EXPECT_LE(peak, 1.f);
    }
}

}  // namespace
}  // namespace engine
