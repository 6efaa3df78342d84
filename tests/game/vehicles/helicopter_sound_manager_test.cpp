/*
 * Plays each sound through a table of member functions and checks which source took it: effects
 * share one source and replace each other's clip, while the rotor has its own.
 */
#include "tests/game/vehicles/helicopter_world.h"

namespace {

using namespace helicopter_test;

TEST_F(HelicopterTest, EachEffectTakesOverTheEffectsSourceAndAMissingClipPlaysNothing) {
    MakeHelicopter(Vector3(0.f));
    // The shared world leaves the rotor clip unset, so the test supplies it.
    sounds->helicopterSound = Clip("HelicopterRotor");
    rt.RunFrames(1);
    const struct {
        void (game::HelicopterSoundManager::*play)();
        const char* clip;
        engine::AudioSource* source;
    } cases[] = {
        {&game::HelicopterSoundManager::PlayShootingSound, "EnemyShot", sounds->fxAudioSource.get()},
        {&game::HelicopterSoundManager::PlayDroppingBombSound, "BombDrop", sounds->fxAudioSource.get()},
        {&game::HelicopterSoundManager::PlaybulletExplosionSound, "Explosion", sounds->fxAudioSource.get()},
        {&game::HelicopterSoundManager::PlayHelicopterSound, "HelicopterRotor", sounds->audioSource.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        const int before = Plays(c.clip);
        (sounds->*c.play)();
        EXPECT_EQ(Plays(c.clip) - before, 1);
        EXPECT_EQ(c.source->clip->name, c.clip);
        EXPECT_TRUE(c.source->isPlaying());
    }
    sounds->StopFxSound();
    EXPECT_FALSE(sounds->fxAudioSource->isPlaying());
    sounds->droppingBombSound = nullptr;
    sounds->PlayDroppingBombSound();
    EXPECT_FALSE(sounds->fxAudioSource->isPlaying());
    // Explosion was the last effect in the table, so finding it here shows that a missing clip
    // leaves the source untouched; reordering the rows would change this name.
    EXPECT_EQ(sounds->fxAudioSource->clip->name, "Explosion");
}

}  // namespace
