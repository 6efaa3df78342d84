/*
 * Follows single pooled shots from launch to impact, away from the hovering helicopter so that it
 * is not in their way. The fixture switches the state controller off and aims a launcher by hand,
 * so the shots in flight are those a test fires itself. Bullets and bombs share one component, and
 * the tests tell them apart by what a hit causes: direct damage, area damage, an explosion object
 * and a sound. Waiting for a shot to turn inactive stands for waiting until it has hit something,
 * as long as the wait is shorter than its 4 s lifetime.
 */
#include "engine/core/object.h"
#include "game/player/stats.h"
#include "tests/game/vehicles/helicopter_world.h"

namespace {

using namespace helicopter_test;

// A hovering helicopter that does not attack, and a launcher 6 above the ground aimed by the test.
struct HelicopterBulletTest : HelicopterTest {
    GameObject* launcher = nullptr;

    void SetUp() override {
        MakeHelicopter(Vector3(0.f));
        states->SetEnabled(false);
        // The shared world gives bullet and bomb explosions clips of the same name; a separate
        // name lets Plays tell them apart.
        sounds->bulletExplosionSound = Clip("BulletBurst");
        launcher = Point("Launcher", Vector3(-20.f, 6.f, -3.f));
        rt.RunFrames(1);
    }

    GameObject* Fire(GameObject* shot, Vector3 toward) {
        // Launch takes its pose from the launcher, so aiming has to come first.
        launcher->transform()->LookAt(toward);
        game::HelicopterBullet::Launch(*shot, *launcher->transform(), *pool);
        return shot;
    }
    GameObject* Bullet(int i = 0) const { return pool->bulletList[i].get(); }
    bool Exploded() const { return pool->explosionList[0]->activeSelf(); }
};

TEST_F(HelicopterBulletTest, LaunchedShotsKnowTheirOwnerAndFlyAtTheirSpeed) {
    Fire(Bullet(), Vector3(-20.f, 6.f, 50.f));
    auto* shot = Bullet()->GetComponent<game::HelicopterBullet>();
    EXPECT_EQ(shot->bulletPooling.get(), pool);
    EXPECT_EQ(shot->helicopterObject.get(), heli);
    EXPECT_EQ(shot->helicopterSoundManager.get(), sounds);
    const Vector3 start = Bullet()->transform()->position();
    // 30 units a second for half a second is 15; the tolerance of 1 allows for whole physics
    // steps.
    rt.RunSeconds(0.5f);
    EXPECT_NEAR(Bullet()->transform()->position().z - start.z, 15.f, 1.f) << "30 units a second";
    rt.RunSeconds(4.f);
    EXPECT_FALSE(Bullet()->activeSelf()) << "back in the pool after its lifetime";
}

TEST_F(HelicopterBulletTest, ADirectHitHurtsThePlayerWithoutAnExplosion) {
    PlacePlayer(Vector3(-20.f, 0.f, 8.f));
    const float before = player->hitPoints;
    Fire(Bullet(), PlayerPosition());
    ASSERT_TRUE(rt.RunUntil([&] { return !Bullet()->activeSelf(); }, 2.f));
    EXPECT_EQ(before - player->hitPoints, 5.f);
    EXPECT_FALSE(Exploded());
    EXPECT_EQ(Plays("BulletBurst"), 0);
}

TEST_F(HelicopterBulletTest, OtherHitsExplodeAndHurtThePlayerOnlyWithinTheRadius) {
    // Bullets carry an area radius of 0, so one that bursts 3 away does no harm. A bomb's radius
    // is 6: at 3 it costs the full 20, at 8 nothing.
    const struct {
        const char* name;
        bool bomb;
        float playerFromBurst;
        float hurt;
        const char* sound;
    } cases[] = {
        {"bullet near the player", false, 3.f, 0.f, "BulletBurst"},
        {"bomb near the player", true, 3.f, 20.f, "Explosion"},
        {"bomb far from the player", true, 8.f, 0.f, "Explosion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 burst(-20.f, 0.f, 0.f);
        PlacePlayer(burst + Vector3(c.playerFromBurst, 0.f, 0.f));
        const float before = player->hitPoints;
        const int heard = Plays(c.sound);
        // A bomb drops straight down; a bullet is fired slanting down at the burst point.
        launcher->transform()->SetPosition(burst + Vector3(0.f, 6.f, c.bomb ? 0.f : -3.f));
        GameObject* shot = Fire(c.bomb ? pool->bombList[0].get() : Bullet(), burst);
        // Shorter than the lifetime of 4 s, so the shot must have ended by hitting the ground and
        // not by running out.
        ASSERT_TRUE(rt.RunUntil([&] { return !shot->activeSelf(); }, 3.f));
        EXPECT_NEAR(before - player->hitPoints, c.hurt, 0.01f);
        EXPECT_TRUE(Exploded());
        EXPECT_LT(engine::VectorMath::Distance(pool->explosionList[0]->transform()->position(), burst), 1.f);
        EXPECT_EQ(Plays(c.sound) - heard, 1);
        // Frees the first explosion again; left active, it would make Exploded() true in the next
        // case before anything had burst.
        pool->explosionList[0]->SetActive(false);
    }
}

TEST_F(HelicopterBulletTest, AnEnemyInItsWayIsKilledAndTheBulletFliesOnUntilHandedOutAgain) {
    GameObject* enemy = GameObject::Create("Soldier");
    enemy->tag = "Enemy";
    enemy->layer = 13;
    enemy->transform()->SetPosition(Vector3(-20.f, 6.f, 10.f));
    enemy->AddComponent<engine::CapsuleCollider>();
    auto* stats = enemy->AddComponent<game::Stats>();
    rt.RunFrames(1);
    ASSERT_TRUE(stats->Alive());
    Fire(Bullet(), Vector3(-20.f, 6.f, 50.f));
    // The enemy is 13 ahead of the launcher, reached after about 0.43 s; at 0.6 s the bullet has
    // travelled some 18 and is well past.
    rt.RunSeconds(0.6f);
    EXPECT_FALSE(stats->Alive());
    EXPECT_TRUE(Exploded());
    EXPECT_TRUE(Bullet()->activeSelf()) << "it keeps flying";
    EXPECT_FALSE(Bullet()->GetComponent<engine::BoxCollider>()->enabled());
    // Puts the bullet back by hand, as if it had returned to the pool, so that the next launch has
    // to restore the trigger.
    Bullet()->SetActive(false);
    Fire(Bullet(), Vector3(-20.f, 6.f, 50.f));
    EXPECT_TRUE(Bullet()->GetComponent<engine::BoxCollider>()->enabled()) << "a new hand-out, a new trigger";
}

TEST_F(HelicopterBulletTest, AShotOutlivingItsHelicopterStillBurstsQuietly) {
    PlacePlayer(Vector3(-17.f, 0.f, 0.f));
    const float before = player->hitPoints;
    GameObject* bomb = Fire(pool->bombList[0].get(), Vector3(-20.f, 0.f, 0.f));
    // The pool and the sound manager are components of the helicopter and go with it, while the
    // bomb is an object of its own. From here on the test uses the bomb pointer it saved, since
    // pool, sounds and heli no longer point at anything.
    engine::Object::DestroyImmediate(heli);
    ASSERT_TRUE(rt.RunUntil([&] { return !bomb->activeSelf(); }, 3.f));
    EXPECT_EQ(before - player->hitPoints, 20.f);
}

}  // namespace
