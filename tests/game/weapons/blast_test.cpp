/*
 * Sets off barrels and mines in small physics scenes and checks who is hurt, by how much, and when
 * the exploded objects disappear. BlastWorld places boxes on chosen layers, and both kinds of
 * explosive get the same blast mask. A test places its objects, runs at least one frame, starts a
 * blast by a call, by damage or by contact, and then runs simulated time before reading health.
 * That wait matters because a barrel's fuse outlasts 0.1 s. Barrel damage fades with distance,
 * while a mine deals its full damage to whoever it reaches.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/vector_math.h"
#include "game/weapons/apple_fall.h"
#include "game/player/stats.h"
#include "game/player/world_recenter.h"
#include "game/weapons/breakable_object.h"
#include "game/weapons/character_damage.h"
#include "game/weapons/explosive_object.h"
#include "game/weapons/mine_explosion.h"
#include "tests/game/core/core_test_support.h"
#include "tests/game/weapons/receiver_world.h"

namespace {

using namespace game;
using engine::GameObject;
using engine::Vector3;
using engine::VectorMath;
using weapons_test::DamageLog;
using weapons_test::FakePlayer;

// Walls of the level (layer 0) stop blasts like everything else they can hurt.
const int kBlastMask = (1 << 0) | (1 << 9) | (1 << 11) | (1 << 13) | (1 << 19);

// Scene builder for one test. Tests that loop over cases make a new one for each case, so that
// objects and their health start fresh.
struct BlastWorld : weapons_test::ReceiverWorld {
    Locator* registry = game_test::MakeRegistry();

    BlastWorld() {
        // Registers the fake under the name FPSPlayer before a test adds one, so that code looking
        // the component up by that name can find it.
        engine::TypeRegistry::Info<FakePlayer>();
        game_test::NameAs<FakePlayer>("FPSPlayer");
    }

    ExplosiveObject* Barrel(Vector3 at, float health = 10.f) {
        GameObject* go = Box("Barrel", at, 19);
        Sound(go, 0.5f);
        auto* stats = go->AddComponent<Stats>();
        stats->maxHealth = health;
        auto* barrel = go->AddComponent<ExplosiveObject>();
        barrel->blastMask = kBlastMask;
        return barrel;
    }

    // An enemy with Stats on the enemy layer, health 1000 so that every blast leaves it standing.
    Stats* Enemy(Vector3 at, int colliders = 1) {
        GameObject* go = Box("Enemy", at, 13, Vector3(0.5f));
        // Starts at 1 because the box is already the first collider; a count of 2 adds one sphere
        // on the same object.
        for (int i = 1; i < colliders; ++i) go->AddComponent<engine::SphereCollider>()->radius = 0.4f;
        auto* stats = go->AddComponent<Stats>();
        stats->maxHealth = 1000.f;
        return stats;
    }

    // Unlike Enemy, keeps its health in CharacterDamage itself. 1000 points outlast two mine
    // blasts of 200.
    CharacterDamage* Soldier(Vector3 at) {
        auto* soldier = Box("Soldier", at, 13, Vector3(0.5f))->AddComponent<CharacterDamage>();
        soldier->hitPoints = 1000.f;
        return soldier;
    }

    // The mine object with its box, and the child trigger sphere with the second instance.
    MineExplosion* Mine(Vector3 at, float triggerRadius = 2.f) {
        GameObject* go = Box("Mine", at, 19, Vector3(0.4f, 0.2f, 0.4f));
        Sound(go, 0.5f);
        auto* mine = go->AddComponent<MineExplosion>();
        mine->blastMask = kBlastMask;
        mine->beepFx = engine::AudioClip::Create("Beep", 0.1f);
        mine->explosionFX = engine::AudioClip::Create("Boom", 0.5f);
        GameObject* sphere = GameObject::Create("Radius", go->transform());
        // Layer 2 is not in kBlastMask, so the blast query does not pick up the trigger sphere
        // itself.
        sphere->layer = 2;
        auto* trigger = sphere->AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        // Also decides the blast: after one frame the mine's own radius equals this value.
        trigger->radius = triggerRadius;
        sphere->AddComponent<MineExplosion>()->isRadiusCollider = true;
        return mine;
    }

    // A detonating mine beeps once, so the count tells how many have gone off since the record
    // began.
    int Beeps() const {
        int beeps = 0;
        for (const auto& e : engine::AudioSystem::Current().events())
            if (e.clip == "Beep") ++beeps;
        return beeps;
    }
};

TEST(ExplosiveObject, DamageFallsOffWithDistance) {
    const struct {
        float distance;
        // Expected losses lie on a line from 200 at the centre to 0 at 7 units: 1.75 gives 200 *
        // (1 - 0.25) = 150. At 6.99 the line gives about 0.29, and less than one point takes no
        // health.
        float taken;
    } cases[] = {{1.75f, 150.f}, {3.5f, 100.f}, {5.25f, 50.f}, {6.99f, 0.f}, {7.5f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        BlastWorld w;
        ExplosiveObject* barrel = w.Barrel(Vector3(0.f));
        Stats* enemy = w.Enemy(Vector3(c.distance, 0.f, 0.f));
        auto* body = enemy->gameObject()->AddComponent<engine::Rigidbody>();
        // Without gravity the blast is what gives the body its speed.
        body->useGravity = false;
        w.rt.RunFrames(1);
        barrel->Explode();
        w.rt.RunSeconds(0.3f);
        EXPECT_NEAR(1000.f - enemy->Health(), c.taken, 0.01f);
        // Pushed by what it survived, and below one point of damage still pushed; beyond the radius not.
        EXPECT_EQ(body->velocity().x > 0.f, c.distance < 7.f);
    }
}

// The three enemies stand 3.5 units away, where a blast takes 100. The wall must save one of them
// entirely, and the one with two colliders must lose 100, not 200.
TEST(ExplosiveObject, AWallBetweenShieldsAndSeveralCollidersTakeOneHit) {
    BlastWorld w;
    ExplosiveObject* barrel = w.Barrel(Vector3(0.f));
    Stats* behindWall = w.Enemy(Vector3(3.5f, 0.f, 0.f));
    w.Box("Wall", Vector3(2.f, 0.f, 0.f), 0, Vector3(0.2f, 3.f, 3.f));
    Stats* bulky = w.Enemy(Vector3(-3.5f, 0.f, 0.f), 2);
    Stats* slim = w.Enemy(Vector3(0.f, 0.f, 3.5f));
    auto* bulkyBody = bulky->gameObject()->AddComponent<engine::Rigidbody>();
    auto* slimBody = slim->gameObject()->AddComponent<engine::Rigidbody>();
    bulkyBody->useGravity = slimBody->useGravity = false;
    w.rt.RunFrames(1);
    barrel->Explode();
    w.rt.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(behindWall->Health(), 1000.f);
    EXPECT_FLOAT_EQ(bulky->Health(), 900.f);
    // One push per body too: two colliders do not double it.
    EXPECT_NEAR(VectorMath::Magnitude(bulkyBody->velocity()), VectorMath::Magnitude(slimBody->velocity()), 1e-3f);
    // Without this, two bodies that never moved would also pass the comparison of speeds.
    EXPECT_GT(VectorMath::Magnitude(slimBody->velocity()), 0.f);
}

TEST(ExplosiveObject, ExplodesOnceWhenItsHealthRunsOutAndGoesWhenItsSoundEnds) {
    BlastWorld w;
    ExplosiveObject* barrel = w.Barrel(Vector3(0.f), 10.f);
    // A Ref can still be tested after the object is destroyed, which the raw barrel pointer
    // cannot.
    engine::Ref<GameObject> alive = barrel->gameObject();
    Stats* enemy = w.Enemy(Vector3(3.5f, 0.f, 0.f));
    w.rt.RunFrames(1);
    // Leaves 4 of the 10 points; the second hit of 6 uses them up and lights the fuse.
    barrel->Damage(6.f);
    EXPECT_FALSE(barrel->detonated);
    barrel->Damage(6.f);
    EXPECT_TRUE(barrel->detonated);
    EXPECT_FALSE(barrel->GetComponent<engine::BoxCollider>()->enabled());
    // A further call while the fuse burns must not add a second blast; the enemy is still at 900 a
    // second later.
    barrel->Explode();
    w.rt.RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(enemy->Health(), 1000.f);  // the fuse still burns
    w.rt.RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(enemy->Health(), 900.f);
    // The blast has landed, but the barrel's 0.5 s sound has not ended, so the object is still
    // there.
    EXPECT_TRUE(alive);
    w.rt.RunSeconds(1.f);
    EXPECT_FLOAT_EQ(enemy->Health(), 900.f);
    EXPECT_FALSE(alive);
}

TEST(ExplosiveObject, ReachesThePlayerApplesAndPropsByLayer) {
    BlastWorld w;
    ExplosiveObject* barrel = w.Barrel(Vector3(0.f));
    GameObject* player = w.Box("Player", Vector3(0.f, 0.f, 3.5f), 11);
    auto* log = player->AddComponent<FakePlayer>();
    Locator::Add(log);
    w.Box("LeanCollider", Vector3(0.f, 0.f, -3.5f), 11);  // the player's second collider
    auto* crate = w.Box("Crate", Vector3(3.5f, 0.f, 0.f), 19)->AddComponent<BreakableObject>();
    GameObject* apple = w.Box("Apple", Vector3(-3.5f, 0.f, 0.f), 9, Vector3(0.2f));
    auto* appleBody = apple->AddComponent<engine::Rigidbody>();
    appleBody->useGravity = false;
    apple->AddComponent<AppleFall>();
    // Layer 0 is in the blast mask so that walls can block, yet a receiver on that layer must be
    // told nothing.
    GameObject* onOtherLayer = w.Box("Decoration", Vector3(0.f, 3.5f, 0.f), 0);
    auto* decoration = onOtherLayer->AddComponent<DamageLog>();
    w.rt.RunFrames(1);
    barrel->Explode();
    w.rt.RunSeconds(0.3f);
    // Two boxes on layer 11 lie in reach, but the player is told once, with 200 * (1 - 3.5 / 7) =
    // 100.
    EXPECT_EQ(log->calls, std::vector<std::string>{"ApplyDamage 100"});
    EXPECT_FLOAT_EQ(crate->hitPoints, 50.f);
    // Gravity was off at the start, so finding it on shows that the blast knocked the apple loose.
    EXPECT_TRUE(appleBody->useGravity);
    EXPECT_TRUE(decoration->calls.empty());
}

TEST(ExplosiveObject, SetsOffBarrelsAndMinesAround) {
    BlastWorld w;
    ExplosiveObject* first = w.Barrel(Vector3(0.f));
    // At 3 units the blast deals about 114, far above this barrel's 10 points.
    ExplosiveObject* second = w.Barrel(Vector3(3.f, 0.f, 0.f));
    MineExplosion* mine = w.Mine(Vector3(-3.f, 0.f, 0.f), 0.5f);
    w.rt.RunFrames(1);
    first->Explode();
    w.rt.RunSeconds(0.3f);
    EXPECT_TRUE(second->detonated);
    EXPECT_TRUE(mine->detonated);
}

TEST(MineExplosion, OnlyCharactersPropsApplesAndThePlayerSetItOff) {
    const struct {
        int layer;
        bool setsOff;
    } cases[] = {{9, true}, {11, true}, {13, true}, {19, true}, {10, false}, {12, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        BlastWorld w;
        MineExplosion* mine = w.Mine(Vector3(0.f));
        GameObject* walker = w.Box("Walker", Vector3(0.f, 0.f, 10.f), c.layer, Vector3(0.5f));
        walker->AddComponent<engine::Rigidbody>()->useGravity = false;
        w.rt.RunFrames(2);
        // The walker starts 10 units away, outside the trigger radius of 2, and is then put inside
        // it, so the contact is a fresh entry.
        walker->transform()->SetPosition(Vector3(0.f, 0.f, 1.f));
        w.rt.RunFrames(3);
        EXPECT_EQ(mine->detonated, c.setsOff);
        EXPECT_EQ(mine->triggered, c.setsOff);
    }
}

TEST(MineExplosion, IgnoresWhatAWorldRecentreDropsIntoIt) {
    BlastWorld w;
    auto* recenter = GameObject::Create("CameraRig")->AddComponent<WorldRecenter>();
    MineExplosion* mine = w.Mine(Vector3(0.f));
    GameObject* walker = w.Box("Walker", Vector3(0.f, 0.f, 10.f), 11, Vector3(0.5f));
    walker->AddComponent<engine::Rigidbody>()->useGravity = false;
    w.rt.RunSeconds(1.f);
    // Stamps the recentre as happening now, so the jump into the trigger counts as part of the
    // world shift and not as a step onto the mine.
    recenter->worldRecenterTime = engine::Time::time();
    walker->transform()->SetPosition(Vector3(0.f, 0.f, 1.f));
    w.rt.RunSeconds(0.1f);
    EXPECT_FALSE(mine->detonated);
    // Leaving the trigger first makes the second move a new entry, by then more than half a second
    // after the recentre.
    walker->transform()->SetPosition(Vector3(0.f, 0.f, 10.f));
    w.rt.RunSeconds(0.5f);
    walker->transform()->SetPosition(Vector3(0.f, 0.f, 1.f));
    w.rt.RunSeconds(0.1f);
    EXPECT_TRUE(mine->detonated);
}

TEST(MineExplosion, HurtsWhatHasAClearLineAtFullDamage) {
    BlastWorld w;
    MineExplosion* mine = w.Mine(Vector3(0.f), 2.f);
    // The blast reaches past the trigger radius of 2: this soldier at 2.9 is hurt, while the one
    // at 3.4 is not.
    CharacterDamage* clear = w.Soldier(Vector3(2.9f, 0.f, 0.f));
    CharacterDamage* shielded = w.Soldier(Vector3(-2.5f, 0.f, 0.f));
    w.Box("Crate", Vector3(-1.2f, 0.f, 0.f), 0, Vector3(0.3f, 2.f, 2.f));
    CharacterDamage* outOfReach = w.Soldier(Vector3(0.f, 0.f, 3.4f));
    w.rt.RunFrames(1);
    EXPECT_FLOAT_EQ(mine->radius, 2.f);
    mine->ApplyDamage(1.f);
    w.rt.RunSeconds(0.3f);
    // 200 points at 2.9 units: a mine's damage does not fade with distance as a barrel's does.
    EXPECT_FLOAT_EQ(clear->hitPoints, 800.f);
    EXPECT_FLOAT_EQ(shielded->hitPoints, 1000.f);
    EXPECT_FLOAT_EQ(outOfReach->hitPoints, 1000.f);
}

TEST(MineExplosion, DetonatesOnceAndSetsOffTheNextMine) {
    BlastWorld w;
    MineExplosion* first = w.Mine(Vector3(0.f), 1.f);
    MineExplosion* second = w.Mine(Vector3(1.4f, 0.f, 0.f), 1.5f);
    engine::Ref<GameObject> firstAlive = first->gameObject(), secondAlive = second->gameObject();
    // 1 unit from the first mine and about 1.72 from the second, in reach of both, so the health
    // counts the blasts: 800 after one, 600 after two.
    CharacterDamage* soldier = w.Soldier(Vector3(0.f, 0.f, 1.f));
    w.rt.RunFrames(1);
    first->ApplyDamage(5.f);
    first->ApplyDamage(5.f);
    // Three triggers in a row, two by damage and one by chain reaction, must still give one
    // detonation and one beep.
    first->ChainReaction();
    EXPECT_EQ(w.Beeps(), 1);
    w.rt.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 800.f);
    EXPECT_TRUE(second->detonated);
    EXPECT_EQ(w.Beeps(), 2);
    w.rt.RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 600.f);  // the second mine's own blast
    EXPECT_FALSE(firstAlive);
    EXPECT_FALSE(secondAlive);
}

}  // namespace
