/*
 * Fires shots through the mouse button at a tagged target and checks what each one leaves behind:
 * particles, sounds and marks. The fixture finds the scene's effects object once the armed player
 * is set up, and the tests read their emitters from it. Each test tags its target before shooting,
 * because the impact it expects goes with that tag.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/render/particle_emitter.h"
#include "game/weapons/weapon_effects.h"
#include "tests/game/weapons/armed_player.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using game::WeaponID;

// The armed player's shots as a player sees and hears them land.
class HitEffectsTest : public weapons_test::ArmedPlayer {
protected:
    game::WeaponEffects* fx = nullptr;

    void SetUp() override {
        ArmedPlayer::SetUp();
        fx = engine::Object::FindObjectOfType<game::WeaponEffects>();
        ASSERT_NE(fx, nullptr);
    }

    // The log is emptied first, so HitSounds counts this shot alone. The button ends up released,
    // so nothing stays pressed for later steps.
    void Shoot() {
        engine::AudioSystem::Current().ClearEvents();
        in.PressMouse(0);
        rt.RunFrames(2);
        in.ReleaseMouse(0);
        rt.RunFrames(2);
    }

    // The lookups are chained unchecked, so part must name a child of impact that carries an
    // emitter.
    int Particles(engine::Transform* impact, const char* part) const {
        return impact->Find(part)->gameObject()->GetComponent<engine::ParticleEmitter>()->particleCount();
    }

    // Only clips played at a point count; the same clip played another way is passed over.
    int HitSounds(const char* clip) const {
        int count = 0;
        for (const auto& e : engine::AudioSystem::Current().events())
            count += e.kind == engine::AudioEvent::Kind::ClipAtPoint && e.clip == clip;
        return count;
    }
};

TEST_F(HitEffectsTest, ARifleShotOnMetalTracesSparksRingsAndLeavesAMark) {
    Hold(WeaponID::AK47);
    GameObject* wall = Target(6.f, 0, "Wall");
    wall->tag = "Metal";
    Shoot();
    EXPECT_GT(fx->tracerParticles->particleCount(), 0);
    EXPECT_GT(Particles(fx->metalImpact.get(), "HitSpark"), 0);
    EXPECT_EQ(HitSounds("HitMetal"), 1);
    EXPECT_EQ(wall->transform()->childCount(), 1) << "one mark";
}

// Eight pellets into one body bleed once and ring once, and flesh keeps no marks.
TEST_F(HitEffectsTest, AShotgunBlastIntoABodyShowsOneFleshImpact) {
    Hold(WeaponID::Shotgun);
    game::Stats* body = StatsTarget(4.f);
    body->gameObject()->tag = "Flesh";
    Shoot();
    const int blood = Particles(fx->fleshImpact.get(), "BloodSplatter");
    // One burst gives 6 to 10 particles. A burst for each of the eight pellets would give at least
    // 48, so the upper bound is what shows a single impact.
    EXPECT_GE(blood, 6);
    EXPECT_LE(blood, 10);
    EXPECT_EQ(HitSounds("HitFlesh"), 1);
    EXPECT_EQ(body->transform()->childCount(), 0);
}

}  // namespace
