/*
 * Puts the player 720 units out and checks that a single frame brings the world back around the
 * origin. Player, scenery, level and live particles shift by the same amount, so their distances
 * to each other stay the same.
 */
#include "game/player/world_recenter.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "tests/game/player/player_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using player_test::PlayerWorld;

TEST_F(PlayerWorld, FarFromTheOriginTheWorldShiftsBackAndTheCameraSnapsToThePlayer) {
    SpawnPlayer();
    Settle();
    GameObject* overlay = GameObject::Create("Pain Overlay");
    // The overlay is on layer 14 and must stay at the origin while the rest moves.
    overlay->layer = 14;
    GameObject* tree = GameObject::Create("Tree");
    tree->transform()->SetPosition(Vector3(750.f, 0.f, 0.f));
    auto* smoke = GameObject::Create("Smoke")->AddComponent<engine::ParticleEmitter>();
    // At 710 the particle is 10 short of the player, so it must end at -10, just as the tree goes
    // from 750 to 30.
    smoke->SetParticles({{Vector3(710.f, 2.f, 0.f)}});
    auto* recenter = body->GetComponent<game::WorldRecenter>();
    body->transform()->SetPosition(Vector3(720.f, 1.1f, 0.f));
    rt.RunFrames(1);
    EXPECT_NEAR(Position().x, 0.f, 0.1f);
    EXPECT_NEAR(tree->transform()->position().x, 30.f, 0.1f);
    EXPECT_NEAR(level->transform()->position().x, -720.f, 0.1f);
    EXPECT_EQ(overlay->transform()->position(), Vector3(0.f));
    ASSERT_EQ(smoke->particleCount(), 1);
    EXPECT_NEAR(smoke->particles()[0].position.x, -10.f, 0.1f);
    EXPECT_FLOAT_EQ(recenter->worldRecenterTime, engine::Time::time());
    rt.RunFrames(2);
    auto* kick = engine::Camera::main()->gameObject()->GetComponent<game::CameraKick>();
    EXPECT_EQ(kick->tempLerpPos, Position());  // no glide across the shift
}

}  // namespace
