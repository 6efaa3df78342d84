/*
 * Plays a spawned player through key presses and checks what the camera and gun do in response:
 * the dip on landing, the jump back on respawn, the stance height, and the bob that times the
 * footsteps. Spawning is kept apart from SetUp so that a test can set up its scene first or spawn
 * a new player for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "game/player/footsteps.h"
#include "game/player/vertical_bob.h"
#include "game/core/locator.h"
#include "tests/game/player/player_fixture.h"

namespace {

using engine::KeyCode;
using engine::Time;
using engine::Vector3;
using player_test::PlayerWorld;

class CameraKickTest : public PlayerWorld {
protected:
    game::CameraKick* kick = nullptr;

    void SetUp() override {
        PlayerWorld::SetUp();
        // Centred at 1.5 with height 3, its top lies at y = 3 and its edge at z = 3. Spawn places
        // the player at z = 2, so a short walk forward leaves it.
        AddBlock(Vector3(0.f, 1.5f, 0.f), Vector3(6.f, 3.f, 6.f));  // a ledge three blocks high
    }

    void Spawn() {
        SpawnPlayer(Vector3(0.f, 4.1f, 2.f));
        // Looked up after every spawn, because the landing test destroys the previous player and
        // camera.
        kick = game::Locator::Get<game::CameraKick>();
        ASSERT_NE(kick, nullptr);
        Settle(1.2f);
    }
};

// Walking off the ledge: after touching down the gun dips for landTime, deepest halfway.
TEST_F(CameraKickTest, ALandingDipsTheGunForItsTimeHalfAsDeepZoomed) {
    const struct {
        bool zoomed;
        float deepest;  // 20 a second for 0.175 s, over 96 (192 zoomed)
    } cases[] = {{false, -3.5f / 96.f}, {true, -3.5f / 192.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoomed);
        Spawn();
        player->zoomed = c.zoomed;
        in.Press(KeyCode::W);
        // Wait for the ground to be lost before waiting for it to return; otherwise the second
        // wait would end at once, still on the ledge.
        ASSERT_TRUE(rt.RunUntil([&] { return !kick->landState; }, 2.f));
        in.Release(KeyCode::W);
        ASSERT_TRUE(rt.RunUntil([&] { return kick->landState; }, 2.f));
        const float landed = kick->landStartTime;
        float deepest = 0.f, deepestAt = 0.f, endedAt = -1.f;
        // Watches for longer than the 0.35 s dip, so that its end is seen too.
        while (Time::time() < landed + 0.5f) {
            rt.RunFrames(1);
            if (kick->gunDown < deepest) deepest = kick->gunDown, deepestAt = Time::time() - landed;
            // gunDown is also 0 before the dip has begun, so zeros in the first 0.1 s are skipped;
            // the -1 start value lets only the first later zero count.
            if (endedAt < 0.f && Time::time() > landed + 0.1f && kick->gunDown == 0.f) endedAt = Time::time() - landed;
        }
        // The tolerance is one frame of travel at 60 frames a second, about 0.0035, since the
        // lowest point can fall between two frames.
        EXPECT_NEAR(deepest, c.deepest, 20.f / 60.f / 96.f);
        EXPECT_NEAR(deepestAt, 0.175f, 0.02f);
        EXPECT_NEAR(endedAt, 0.35f, 0.02f);
        engine::Object::Destroy(body);
        engine::Object::Destroy(walker->CameraObj.get());
        // Destroyed objects go away as frames run, so the next case spawns without the old body
        // and camera.
        rt.RunFrames(2);
    }
}

TEST_F(CameraKickTest, RespawnPutsTheCameraOverTheSpawnPointAtOnce) {
    Spawn();
    const Vector3 spawn = kick->spawnPointParent + Vector3(0.f, walker->standingCamHeight, 0.f);
    // Moves the body away first, so that the camera has a distance to jump back.
    body->transform()->SetPosition(Vector3(2.f, 10.f, 2.f));
    rt.RunSeconds(0.1f);
    kick->Respawn();
    engine::Transform* camera = engine::Camera::main()->transform();
    EXPECT_EQ(camera->position(), spawn);
    EXPECT_EQ(camera->parent()->position(), spawn);
    // The smoothing positions must jump as well, or the camera would glide in from the old place.
    // No frame runs after Respawn, hence the exact comparisons.
    EXPECT_EQ(kick->tempLerpPos, spawn);
    EXPECT_EQ(kick->targetPos, spawn);
    EXPECT_EQ(camera->rotation(), kick->SpawnRotation());
}

TEST_F(CameraKickTest, TheCameraFollowsTheStanceHeightOverTheBody) {
    Spawn();
    engine::Transform* camera = engine::Camera::main()->transform();
    EXPECT_NEAR(camera->position().y - Position().y, walker->standingCamHeight, 0.03f);
    // One tap keeps the player crouched; the 1.5 s let the camera finish sinking.
    in.Tap(KeyCode::C);
    rt.RunSeconds(1.5f);
    EXPECT_NEAR(camera->position().y - Position().y, walker->crouchingCamHeight, 0.03f);
}

}  // namespace

namespace {

// Counts the step clips since the previous call and empties the event list, so successive calls
// measure separate stretches of time.
int StepsSounded() {
    int steps = 0;
    for (const auto& e : engine::AudioSystem::Current().events())
        steps += e.kind == engine::AudioEvent::Kind::ClipAtPoint && e.clip == "step";
    engine::AudioSystem::Current().ClearEvents();
    return steps;
}

// Each turn of the vertical bob's wave is a footstep; standing still the wave rests.
TEST_F(PlayerWorld, WalkingBobsTheCameraAndSoundsAStepEachTurnOfTheWave) {
    SpawnPlayer(Vector3(0.f, 1.1f, -20.f));
    body->GetComponent<game::Footsteps>()->dirtSteps = {engine::AudioClip::Create("step", 0.3f)};
    Settle();
    // Result ignored: this only discards steps sounded while spawning and settling.
    StepsSounded();
    rt.RunSeconds(2.f);
    EXPECT_EQ(StepsSounded(), 0);
    auto* bob = engine::Camera::main()->gameObject()->GetComponent<game::VerticalBob>();
    in.Press(KeyCode::W);
    rt.RunSeconds(3.f);
    const int steps = StepsSounded();
    // bobbingSpeed radians a second at full stick, less the first moments of smoothing.
    EXPECT_GE(steps, static_cast<int>(bob->bobbingSpeed * 2.f / (2.f * engine::Mathf::PI)));
    // A full turn is 2 * PI radians. At 12.6 radians a second, for instance, the bounds would be 4
    // steps for two seconds and 6 for three, the cast dropping fractions.
    EXPECT_LE(steps, static_cast<int>(bob->bobbingSpeed * 3.f / (2.f * engine::Mathf::PI)));
}

}  // namespace
