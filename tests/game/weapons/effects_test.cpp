#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/math/quaternion_math.h"
#include "engine/render/particle_system.h"
#include "game/weapons/fire_particle_fx.h"
#include "game/weapons/impact_vfx.h"
#include "game/weapons/muzzle_fx.h"

namespace {

using namespace game;
using engine::GameObject;
using engine::Vector3;

TEST(MuzzleFX, FlickersInSizeAndTurnWithinItsRangesAndHoldsWhilePaused) {
    engine::Runtime rt;
    GameObject* flash = GameObject::Create("Flash");
    flash->transform()->SetLocalEulerAngles(Vector3(10.f, 20.f, 0.f));
    auto* fx = flash->AddComponent<MuzzleFX>();
    fx->scaleVector = Vector3(2.f, 2.f, 1.f);
    float smallest = 10.f, largest = 0.f, widest = 0.f;
    for (int frame = 0; frame < 200; ++frame) {
        rt.RunFrames(1);
        const Vector3 scale = flash->transform()->localScale();
        EXPECT_FLOAT_EQ(scale.x, 2.f * scale.z);
        smallest = std::min(smallest, scale.z);
        largest = std::max(largest, scale.z);
        const Vector3 angles = flash->transform()->localEulerAngles();
        EXPECT_NEAR(angles.x, 10.f, 1e-3f);
        EXPECT_NEAR(angles.y, 20.f, 1e-3f);
        EXPECT_GE(angles.z, -1e-3f);
        EXPECT_LE(angles.z, 45.f + 1e-3f);
        widest = std::max(widest, angles.z);
    }
    EXPECT_GE(smallest, 0.5f);
    EXPECT_LT(smallest, 0.6f);
    EXPECT_LE(largest, 1.5f);
    EXPECT_GT(largest, 1.4f);
    EXPECT_GT(widest, 40.f);

    engine::Time::SetTimeScale(0.f);
    const Vector3 held = flash->transform()->localScale();
    const engine::Quaternion turn = flash->transform()->localRotation();
    rt.RunFrames(5);
    EXPECT_EQ(flash->transform()->localScale(), held);
    EXPECT_EQ(flash->transform()->localRotation(), turn);
}

TEST(ImpactVFX, RemovesItsObjectOnceItsParticlesAreGone) {
    engine::Runtime rt;
    GameObject* go = GameObject::Create("Impact");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.2f;
    ps->startLifetime = 0.3f;
    go->AddComponent<ImpactVFX>();
    engine::Ref<GameObject> impact(go);
    rt.RunSeconds(0.4f);
    EXPECT_TRUE(impact);
    rt.RunSeconds(0.3f);
    EXPECT_FALSE(impact);
}

// The effect only goes out when told so by name; being switched on alone keeps it burning.
TEST(fireParticleFX, SwitchesItselfOffASecondAfterItsMessageNotAfterBeingEnabled) {
    engine::Runtime rt;
    GameObject* fire = GameObject::Create("Fire");
    fire->AddComponent<fireParticleFX>();
    fire->SetActive(false);
    fire->SetActive(true);
    rt.RunSeconds(1.5f);
    EXPECT_TRUE(fire->activeSelf());
    fire->SendMessage("OnEnabled");
    rt.RunSeconds(0.9f);
    EXPECT_TRUE(fire->activeSelf());
    rt.RunSeconds(0.2f);
    EXPECT_FALSE(fire->activeSelf());
}

}  // namespace
