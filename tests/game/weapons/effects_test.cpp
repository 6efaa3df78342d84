/*
 * Checks the visual and sound effects around a shot: muzzle flash, impact particles, tracers, hit
 * sounds and bullet marks. The first three tests run small components alone in a bare runtime. The
 * others use EffectsWorld, which installs the content, instantiates the effects template and links
 * it to a gun whose fields decide how a hit looks and sounds. Hits are filled in by hand and
 * passed straight to the effects, which read the wall's tag and layer. Results are then read from
 * particle counts, transforms and the audio event record.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/particle_system.h"
#include "game/weapons/fire_particle_fx.h"
#include "game/weapons/impact_vfx.h"
#include "game/weapons/muzzle_fx.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_effects.h"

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
    // Start values lie on the wrong side of the expected range, so the first frame replaces them.
    float smallest = 10.f, largest = 0.f, widest = 0.f;
    // The flicker varies from frame to frame, so 200 samples are taken to come close to both ends
    // of the range.
    for (int frame = 0; frame < 200; ++frame) {
        rt.RunFrames(1);
        const Vector3 scale = flash->transform()->localScale();
        // The z part of scaleVector is 1, so scale.z is the flicker factor itself and x must be
        // twice that.
        EXPECT_FLOAT_EQ(scale.x, 2.f * scale.z);
        smallest = std::min(smallest, scale.z);
        largest = std::max(largest, scale.z);
        const Vector3 angles = flash->transform()->localEulerAngles();
        // Only the turn about z may change; the tilt given at the start stays.
        EXPECT_NEAR(angles.x, 10.f, 1e-3f);
        EXPECT_NEAR(angles.y, 20.f, 1e-3f);
        EXPECT_GE(angles.z, -1e-3f);
        EXPECT_LE(angles.z, 45.f + 1e-3f);
        widest = std::max(widest, angles.z);
    }
    EXPECT_GE(smallest, 0.5f);
    // Checks from both sides: the factor keeps within 0.5 to 1.5, yet the samples also get near
    // those ends, which a constant size would not.
    EXPECT_LT(smallest, 0.6f);
    EXPECT_LE(largest, 1.5f);
    EXPECT_GT(largest, 1.4f);
    EXPECT_GT(widest, 40.f);

    // Frames still run at time scale zero, but size and turn must stay exactly as they were.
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
    // Emission of 0.2 s plus a lifetime of 0.3 s lets the last particle live to about 0.5 s. At
    // 0.4 s the object must still exist, and at 0.7 s it must be gone.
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
    // Longer than the one-second delay, so a timer started by the switching on would have shown by
    // now.
    rt.RunSeconds(1.5f);
    EXPECT_TRUE(fire->activeSelf());
    fire->SendMessage("OnEnabled");
    // The delay counts from the message: still burning at 0.9 s, out by 1.1 s.
    rt.RunSeconds(0.9f);
    EXPECT_TRUE(fire->activeSelf());
    rt.RunSeconds(0.2f);
    EXPECT_FALSE(fire->activeSelf());
}

// The real effects template, a camera looking along +z, a gun fired at a wall and the audio record.
struct EffectsWorld {
    engine::Runtime rt;
    WeaponEffects* fx = nullptr;
    Weapon* gun = nullptr;
    GameObject* muzzle = GameObject::Create("Muzzle");

    EffectsWorld() {
        std::string error;
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(engine::Content::Install(error)) << error;
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        GameObject* effects = engine::Templates::Instantiate("effects/WeaponEffects");
        fx = effects->GetComponent<WeaponEffects>();
        GameObject* weapon = GameObject::Create("Gun");
        // Switched off before the Weapon is added, so the gun serves just as a set of values for
        // the effects to read.
        weapon->SetActive(false);
        gun = weapon->AddComponent<Weapon>();
        fx->WeaponBehaviorComponent = gun;
        muzzle->transform()->SetPosition(Vector3(1.f, 2.f, 3.f));
        muzzle->transform()->SetRotation(engine::QuaternionMath::Euler(0.f, 90.f, 0.f));  // forward is +x
        rt.RunFrames(1);
    }

    // A hit at (0, 1, 5) on a wall facing the camera.
    static engine::RaycastHit Hit(GameObject* wall) {
        // Filled in without casting a ray. The collider is the link from the hit to the wall's tag
        // and layer.
        engine::RaycastHit hit;
        hit.point = Vector3(0.f, 1.f, 5.f);
        hit.normal = Vector3(0.f, 0.f, -1.f);
        hit.collider = wall->GetComponent<engine::Collider>();
        return hit;
    }

    static GameObject* Wall(const std::string& tag, int layer = 0) {
        GameObject* wall = GameObject::Create("Wall");
        wall->tag = tag;
        wall->layer = layer;
        // The centre lies half a unit behind the hit point, so a box one unit deep has its near
        // face at z = 5.
        wall->transform()->SetPosition(Vector3(0.f, 1.f, 5.5f));
        wall->AddComponent<engine::BoxCollider>();
        return wall;
    }

    // Finds an impact's part by its path below the effects object, such as MetalImpact/HitSpark.
    engine::Transform* Part(const char* impact, const char* child) const {
        return fx->transform()->Find(std::string(impact) + "/" + child);
    }
    static int Particles(const engine::Transform* t) {
        return t->gameObject()->GetComponent<engine::ParticleEmitter>()->particleCount();
    }
    static void ExpectAt(const engine::Transform* t, Vector3 at) {
        EXPECT_NEAR(glm::distance(t->position(), at), 0.f, 1e-4f) << t->gameObject()->name;
    }
};

TEST(WeaponEffects, ShotsLeaveBubblesBehindTheMuzzleUnderWaterAndATrailAheadOfItAbove) {
    // Differs from the muzzle's forward, +x, so the test can tell the two apart: the offset
    // follows the muzzle, the heading follows the shot.
    const Vector3 direction = glm::normalize(Vector3(1.f, 0.f, 1.f));
    for (bool arrow : {false, true}) {
        for (bool submerged : {false, true}) {
            SCOPED_TRACE(std::string(arrow ? "arrow" : "bullet") + (submerged ? " under water" : " in the air"));
            EffectsWorld w;
            engine::ParticleEmitter* trail = arrow ? w.fx->arrowParticles.get() : w.fx->tracerParticles.get();
            engine::ParticleEmitter* bubbles = w.fx->bubbleParticles.get();
            if (arrow) w.fx->ArrowTracers(direction, w.muzzle->transform(), submerged);
            else w.fx->BulletTracers(direction, w.muzzle->transform(), submerged);
            engine::ParticleEmitter* shown = submerged ? bubbles : trail;
            EXPECT_GT(shown->particleCount(), 0);
            // The other emitter must stay silent, so a shot shows either bubbles or a trail.
            EXPECT_EQ((submerged ? trail : bubbles)->particleCount(), 0);
            // The muzzle is at x = 1: bubbles start 0.2 behind it at 0.8, a trail 0.5 ahead of it
            // at 1.5.
            EffectsWorld::ExpectAt(shown->transform(), Vector3(1.f, 2.f, 3.f) + Vector3(submerged ? -0.2f : 0.5f, 0.f, 0.f));
            EXPECT_NEAR(glm::distance(shown->transform()->forward(), direction), 0.f, 1e-4f);
        }
    }
    EffectsWorld w;
    // Without a muzzle there is no place to start from, so no particles are emitted.
    w.fx->BulletTracers(Vector3(0.f, 0.f, 1.f), nullptr, false);
    EXPECT_EQ(w.fx->tracerParticles->particleCount(), 0);
}

TEST(WeaponEffects, AnImpactPutsEachPartWhereItsNameSaysTurnedToTheSurfaceAndBurstsIt) {
    EffectsWorld w;
    GameObject* wall = EffectsWorld::Wall("Metal");
    w.fx->ImpactEffects(EffectsWorld::Hit(wall));
    EXPECT_EQ(w.fx->impactObj.get(), w.fx->metalImpact.get());
    const Vector3 p(0.f, 1.f, 5.f), n(0.f, 0.f, -1.f);
    // The normal points to the camera along -z, so this part sits inside the wall at z = 5.15 and
    // HitSpark2 in front of it at 4.925.
    EffectsWorld::ExpectAt(w.Part("MetalImpact", "HitSpark"), p - n * 0.15f);
    EffectsWorld::ExpectAt(w.Part("MetalImpact", "HitSpark2"), p + n * 0.075f);
    EffectsWorld::ExpectAt(w.Part("MetalImpact", "FastSmoke"), p);
    // Parts are turned so that their up axis, not their forward, follows the surface normal.
    EXPECT_NEAR(glm::distance(w.Part("MetalImpact", "HitSpark")->up(), n), 0.f, 1e-4f);
    for (const char* part : {"HitSpark", "HitSpark2", "FastSmoke"}) EXPECT_GT(EffectsWorld::Particles(w.Part("MetalImpact", part)), 0) << part;

    w.fx->ImpactEffects(EffectsWorld::Hit(EffectsWorld::Wall("Flesh", 13)));
    // Blood appears 0.4 in front of the surface, at z = 4.6.
    EffectsWorld::ExpectAt(w.Part("FleshImpact", "BloodSplatter"), p - Vector3(0.f, 0.f, 0.4f));
}

// Living things (layers 9 and 13) bleed or spark but raise no smoke and throw no debris.
TEST(WeaponEffects, NoSmokeOrDebrisOnCharacters) {
    for (int layer : {0, 9, 13}) {
        SCOPED_TRACE(layer);
        EffectsWorld w;
        w.fx->ImpactEffects(EffectsWorld::Hit(EffectsWorld::Wall("Stone", layer)));
        // Layer 0 is the plain wall that does show smoke and debris, so the zero counts on the
        // other two layers mean something.
        const bool living = layer != 0;
        for (const char* part : {"SlowSmoke", "FastSmoke", "Debris"})
            EXPECT_EQ(EffectsWorld::Particles(w.Part("StoneImpact", part)) > 0, !living) << part;
        EXPECT_GT(EffectsWorld::Particles(w.Part("StoneImpact", "HitSpark")), 0);
    }
}

TEST(WeaponEffects, TheHitSoundIsTheSurfacesAtTheShotsVolume) {
    const struct {
        const char* tag;
        int pellets;
        bool semiAuto;
        bool melee;
        const char* impact;
        const char* clip;
        // Eight pellets play at 0.35 each, a single semi-automatic shot at 1, and a single
        // automatic shot or a blade at 0.8. An untagged wall falls back to the dirt impact with
        // the wood sound.
        float volume;
    } cases[] = {
        {"Wood", 8, false, false, "WoodImpact", "HitWood", 0.35f},
        {"Metal", 1, true, false, "MetalImpact", "HitMetal", 1.f},
        {"Flesh", 1, false, false, "FleshImpact", "HitFlesh", 0.8f},
        {"Untagged", 1, true, false, "DirtImpact", "HitWood", 1.f},
        {"Metal", 1, false, true, "MetalImpactMelee", "HitMetal", 0.8f},
        {"Glass", 1, false, true, "GlassImpact", "HitMetal", 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.melee ? " by a blade" : " by a gun"));
        EffectsWorld w;
        w.gun->projectileCount = c.pellets;
        w.gun->semiAuto = c.semiAuto;
        // A swing delay above zero is what marks the weapon as a blade.
        w.gun->meleeSwingDelay = c.melee ? 0.3f : 0.f;
        // Drops whatever was recorded while the world was built, so the count of one below covers
        // this impact alone.
        engine::AudioSystem::Current().ClearEvents();
        w.fx->ImpactEffects(EffectsWorld::Hit(EffectsWorld::Wall(c.tag)));
        EXPECT_EQ(w.fx->impactObj->gameObject()->name, c.impact);
        EXPECT_FLOAT_EQ(w.fx->hitVolumeAmt, c.volume);
        const auto& events = engine::AudioSystem::Current().events();
        // Fatal, because the lines below read the first event.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, engine::AudioEvent::Kind::ClipAtPoint);
        EXPECT_EQ(events[0].clip, c.clip);
        EXPECT_FLOAT_EQ(events[0].volume, c.volume);
        EXPECT_EQ(events[0].position, Vector3(0.f, 1.f, 5.f));
    }
}

// A water hit has no sound of its own: nothing plays, not the last hit's clip.
TEST(WeaponEffects, AnEmptySoundListPlaysNothing) {
    EffectsWorld w;
    // Leaves the wood clip behind as the last hit's sound, so a water hit that failed to replace
    // it would be heard.
    w.fx->ImpactEffects(EffectsWorld::Hit(EffectsWorld::Wall("Wood")));
    engine::AudioSystem::Current().ClearEvents();
    w.fx->ImpactEffects(EffectsWorld::Hit(EffectsWorld::Wall("Water")));
    EXPECT_EQ(w.fx->hitSound, nullptr);
    EXPECT_TRUE(engine::AudioSystem::Current().events().empty());
}

TEST(WeaponEffects, MarksAreLeftOnlyWhereTheSurfaceHasThem) {
    const struct {
        const char* tag;
        bool melee;
        bool marked;
    } cases[] = {
        {"Dirt", false, true},      {"Stone", false, true},      {"Glass", false, true},
        {"Wood", true, true},       {"Stone", true, false},      {"Glass", true, false},
        {"Untagged", false, false}, {"NoHitMark", false, false}, {"PickUp", false, false},
        {"Flesh", false, false},    {"Water", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.melee ? " by a blade" : " by a gun"));
        EffectsWorld w;
        w.gun->meleeSwingDelay = c.melee ? 0.3f : 0.f;
        // This goes on another wall, so it does not count below, but it leaves a mark chosen. A
        // surface without marks must then clear markObj and not reuse it.
        w.fx->BulletMarks(EffectsWorld::Hit(EffectsWorld::Wall("Metal")));  // a mark chosen before
        GameObject* wall = EffectsWorld::Wall(c.tag);
        w.fx->BulletMarks(EffectsWorld::Hit(wall));
        EXPECT_EQ(wall->transform()->childCount(), c.marked ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(w.fx->markObj), c.marked);
    }
}

// The mark sits just off the surface, facing out of it, and rides along with a moving, stretched object at its
// own size.
TEST(WeaponEffects, AMarkFollowsItsObjectAtItsOwnSize) {
    EffectsWorld w;
    GameObject* crate = EffectsWorld::Wall("Wood");
    // An uneven scale, so a mark that simply inherited it would come out visibly stretched.
    crate->transform()->SetLocalScale(Vector3(4.f, 1.f, 2.f));
    w.fx->BulletMarks(EffectsWorld::Hit(crate));
    ASSERT_EQ(crate->transform()->childCount(), 1);
    // The mark hangs one level down, below a holder, so it moves with the crate without taking on
    // its stretch.
    engine::Transform* holder = crate->transform()->GetChild(0);
    ASSERT_EQ(holder->childCount(), 1);
    engine::Transform* mark = holder->GetChild(0);
    const auto original = engine::Template::Load("effects/marks/BulletHoleWood");
    // A fresh copy without a parent shows the size the mark should have kept.
    GameObject* loose = original.Instantiate();
    EXPECT_NEAR(glm::distance(mark->lossyScale(), loose->transform()->lossyScale()), 0.f, 1e-4f);
    // 0.025 in front of the surface towards the camera, at z = 4.975.
    EffectsWorld::ExpectAt(mark, Vector3(0.f, 1.f, 5.f - 0.025f));
    EXPECT_NEAR(glm::distance(mark->up(), Vector3(0.f, 0.f, -1.f)), 0.f, 1e-4f);
    // Moving the crate by 2 along x must carry the mark from x = 0 to x = 2 and leave its other
    // coordinates alone.
    crate->transform()->SetPosition(crate->transform()->position() + Vector3(2.f, 0.f, 0.f));
    EffectsWorld::ExpectAt(mark, Vector3(2.f, 1.f, 5.f - 0.025f));
}

}  // namespace
