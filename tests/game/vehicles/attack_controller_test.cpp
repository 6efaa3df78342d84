/*
 * Checks how the tank's turret aims, fires, loses sight of the player and validates its settings.
 * Most tests build a tank and a player in a small world, adjust the turret in MakeTank's callback,
 * and then let frames run until the turret acts by itself. Where the exact result of one shot
 * matters, the state machine and the AI are switched off after the first frame and FireProjectile
 * is called directly. Shots are seen from outside, through the shells in the scene, the particle
 * effects, or the turret's own flags and ghost objects.
 */
#include "game/vehicles/attack_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/content/template.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_emitter.h"
#include "game/weapons/proyectile_controller.h"
#include "tests/game/vehicles/tank_world.h"

namespace {

using namespace tank_test;

// Finds shells by their projectile component, so the result reflects what is alive at this moment
// and must be fetched again after frames have run.
std::vector<GameObject*> Shells() {
    std::vector<GameObject*> out;
    for (auto* shell : engine::Object::FindObjectsOfType<game::proyectileController>()) out.push_back(shell->gameObject());
    return out;
}

// The center is a world position even when a parent is given; a caller that wants a local offset
// sets it afterwards.
GameObject* Box(const char* name, Vector3 center, Vector3 size, engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(center);
    go->AddComponent<engine::BoxCollider>()->size = size;
    return go;
}

TEST(TurretPitch, TheArcsineOfTheHeightOverTheDistanceIsClampedToMinusFiveAndSixty) {
    const struct {
        float height, distance;  // of the player over the offset, and from the tank
        float pitch;
    } cases[] = {
        {0.f, 30.f, 0.f},
        {15.f, 30.f, -30.f},       // above: the barrel rises
        {-1.f, 30.f, 1.9101f},     // a little below: it dips
        {-10.f, 30.f, 5.f},        // far below: no more than 5 down
        {29.f, 30.f, -60.f},       // steep above: no more than 60 up
        {-73.3f, 10.f, 5.f},       // a height beyond the distance: the argument is clamped, no NaN
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        TankWorld w;
        TankWorld::Tank t = w.MakeTank(Vector3(0.f));
        // With no offset, the height in the table is the height that enters the arcsine.
        t.turret->playerHeightOffset = 0.f;
        const float y = c.height;
        // Picks the horizontal leg so that the straight distance matches the table: height 15 at
        // distance 30 gives about 25.98, and asin(15/30) is 30 degrees, negative because up is
        // negative pitch. In the last row the height exceeds the distance, so the leg is 0 and the
        // player is really 73.3 away; the distance check below skips that row.
        const float flat = std::sqrt(std::max(c.distance * c.distance - y * y, 0.f));
        const Vector3 player = t.position() + Vector3(0.f, y, flat);
        const float d = engine::VectorMath::Distance(player, t.position());
        if (std::fabs(y) <= c.distance) {
            EXPECT_NEAR(d, c.distance, 1e-3f);
        }
        EXPECT_NEAR(t.turret->BarrelPitch(player), c.pitch, 1e-3f);
    }
}

TEST_F(TankTest, TheAimPointLandsASpreadOfTanFiveDegreesTimesTheDistanceAwayOnEachAxis) {
    TankWorld::Tank t = MakeTank(Vector3(0.f), engine::kVectorForward, [](TankWorld::Tank& tank) {
        tank.turret->inaccuracyXYDegree = 5.f;
        tank.turret->inaccuracyZDegree = 2.f;
    });
    rt.RunFrames(1);
    // With both off, the turret is driven by the calls in the loop alone, and the tank does not
    // move between them.
    t.states->SetEnabled(false);
    t.ai->SetEnabled(false);
    PlacePlayer(Vector3(0.f, 0.f, 40.f));
    const Vector3 target = PlayerPosition();
    // About 3.5 units here: tan of 5 degrees is 0.0875, times a distance of about 40.
    const float spread = std::tan(5.f * engine::Mathf::Deg2Rad) * engine::VectorMath::Distance(target, t.position());
    std::set<int> xs, ys;
    // Enough shots for -1, 0 and 1 to turn up on both axes, which the sets check at the end.
    for (int i = 0; i < 200; ++i) {
        t.turret->FireProjectile(player->gameObject());
        const Vector3 off = t.turret->GhostObject->position() - target;
        xs.insert(static_cast<int>(std::lround(off.x / spread)));
        ys.insert(static_cast<int>(std::lround(off.y / spread)));
        // The offset must be a whole multiple of the spread, not just some value within it.
        EXPECT_NEAR(std::fabs(off.x), std::fabs(std::round(off.x / spread)) * spread, 1e-3f);
        EXPECT_NEAR(off.z, 0.f, 1e-4f);
        // Euler angles may be reported as 0 to 360; DeltaAngle turns 358 into -2 so that it can be
        // compared with the signed pitch.
        const float pitch = engine::Mathf::DeltaAngle(0.f, t.barrel->localEulerAngles().x);
        const float aimed = t.turret->BarrelPitch(target);
        // The barrel may stray from the ideal pitch by inaccuracyZDegree, set to 2 above.
        EXPECT_LE(std::fabs(pitch - aimed), 2.f + 1e-3f);
        // A dot product above 0.9999 means the two directions are less than about 0.8 degrees
        // apart.
        EXPECT_GT(engine::VectorMath::Dot(t.turret->spawnPoint->forward(),
                                          engine::VectorMath::Normalize(t.turret->GhostObject->position() -
                                                                        t.turret->spawnPoint->position())),
                  0.9999f)
            << "the muzzle faces the aim point";
    }
    EXPECT_EQ(xs, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(ys, (std::set<int>{-1, 0, 1}));
}

// Shots come at most once per fire rate, in scaled time; the turret leaves the time scale as it was set.
TEST_F(TankTest, APlayerInLineIsShotOncePerFireRateWithShellsCarryingTheTurretsDamageAtItsSpeed) {
    MakeTank(Vector3(0.f, 0.f, -30.f), engine::kVectorForward, [](TankWorld::Tank& tank) {
        tank.turret->proyectile = engine::Template::Load("projectiles/CannonShell");
        tank.turret->fireRate = 2.f;
        tank.turret->damage = 33;
    });
    PlacePlayer(Vector3(0.f, 0.f, 0.f));
    rt.RunFrames(1);  // after the player's start, which sets the scale to 1
    engine::Time::SetTimeScale(0.5f);
    ASSERT_TRUE(rt.RunUntil([&] { return !Shells().empty(); }, 2.f));
    GameObject* shell = Shells().front();
    EXPECT_EQ(shell->GetComponent<game::proyectileController>()->damage, 33);
    const Vector3 velocity = shell->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(engine::VectorMath::Magnitude(velocity), 100.f, 1.f);
    EXPECT_GT(velocity.z, 99.f);
    const float first = engine::Time::time();
    // A shot is counted when a shell is present after a frame that had none before it. This works
    // because a shell covers the 30 units to the player in about 0.3 seconds, long before the next
    // shot 2 seconds later. The loop is measured in game time, so the half time scale does not
    // change the expected count.
    int shots = 1;
    bool had = true;
    while (engine::Time::time() - first < 5.f) {
        rt.RunFrames(1);
        const bool has = !Shells().empty();
        shots += has && !had;
        had = has;
    }
    EXPECT_EQ(shots, 3) << "at 0, 2 and 4 seconds";
    EXPECT_LT(player->hitPoints, player->maximumHitPoints);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

// The player is a trigger high up, so the shell flies on through it into the sky.
TEST_F(TankTest, AShellThatMeetsNothingIsRemovedAfterItsLifetime) {
    MakeTank(Vector3(0.f, 0.f, -30.f), engine::kVectorForward, [](TankWorld::Tank& tank) {
        tank.turret->proyectile = engine::Template::Load("projectiles/CannonShell");
        tank.turret->shellLifetime = 3.f;
        tank.turret->fireRate = 100.f;  // one shell only
    });
    player->GetComponent<engine::CapsuleCollider>()->isTrigger = true;
    PlacePlayer(Vector3(0.f, 10.f, 15.f));  // 12 degrees up: the shell comes down far beyond the floor
    ASSERT_TRUE(rt.RunUntil([&] { return !Shells().empty(); }, 2.f));
    // A Ref turns false when its object is destroyed, whereas a raw pointer could not be tested
    // after that.
    engine::Ref<GameObject> shell(Shells().front());
    // 2.9 and then 0.2 more seconds put the two checks just before and just after the lifetime of
    // 3.
    rt.RunSeconds(2.9f);
    EXPECT_TRUE(shell);
    rt.RunSeconds(0.2f);
    EXPECT_FALSE(shell);
}

TEST_F(TankTest, EachShotTriggersBothRecoilsAndBurstsTheFlashAndTheDustAgain) {
    TankWorld::Tank t = MakeTank(Vector3(0.f, 0.f, -30.f), engine::kVectorForward, [](TankWorld::Tank& tank) {
        for (const char* name : {"Fire", "Dust"}) {
            GameObject* effect = GameObject::Create(name, tank.turret->spawnPoint.get());
            auto* emitter = effect->AddComponent<engine::ParticleEmitter>();
            emitter->oneShot = true;
            // Equal minimum and maximum fix the burst at five particles, the number looked for
            // below.
            emitter->minEmission = emitter->maxEmission = 5.f;
            (std::string(name) == "Fire" ? tank.turret->fireParticle : tank.turret->dustParticle) = effect;
        }
        tank.turret->fireRate = 0.5f;
    });
    EXPECT_FALSE(t.turret->fireParticle->activeSelf()) << "hidden until the first shot";
    EXPECT_FALSE(t.turret->dustParticle->activeSelf());
    PlacePlayer(Vector3(0.f, 0.f, 0.f));
    auto* flash = t.turret->fireParticle->GetComponent<engine::ParticleEmitter>();
    // The second pass shows that the burst starts anew, and is not just an effect of the object
    // first becoming active.
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(rt.RunUntil([&] { return !t.turret->shoot; }, 1.f));
        rt.RunFrames(1);
        EXPECT_TRUE(t.turret->fireParticle->activeSelf());
        EXPECT_TRUE(t.turret->dustParticle->activeSelf());
        EXPECT_GE(flash->particleCount(), 5);
        ASSERT_TRUE(rt.RunUntil([&] { return t.turret->shoot; }, 1.f));
        rt.RunSeconds(0.5f);  // the burst has faded
    }
}

TEST_F(TankTest, ABarrelRayThatMeetsNothingChangesNeitherTheLastPositionNorTheLostTimer) {
    TankWorld::Tank t = MakeTank(Vector3(0.f));
    rt.RunFrames(1);
    t.states->SetEnabled(false);
    t.ai->SetEnabled(false);
    // Without its collider the player cannot stop the ray either, so the first shot meets nothing
    // at all.
    player->GetComponent<engine::CapsuleCollider>()->SetEnabled(false);
    PlacePlayer(Vector3(0.f, 20.f, 30.f));  // up in the air: the ray meets nothing
    t.turret->FireProjectile(player->gameObject());
    EXPECT_EQ(t.turret->lastPlayerPos, Vector3(0.f));
    EXPECT_FALSE(t.turret->isPlayerLost);
    // The wall stands between tank and player and reaches up to y = 32, so the same shot now hits
    // something that is not the player. That is what counts as losing sight, and the player's
    // position is noted.
    Box("Wall", Vector3(0.f, 2.f, 10.f), Vector3(20.f, 60.f, 1.f));
    t.turret->FireProjectile(player->gameObject());
    EXPECT_EQ(t.turret->lastPlayerPos, PlayerPosition());
    EXPECT_TRUE(t.turret->isPlayerLost);
}

// A player hidden behind a wall for ten seconds while the tank fires sends it searching where the player was.
TEST_F(TankTest, TenSecondsOutOfLineWhileFiringStartsASearchAtTheLastPlayerPosition) {
    TankWorld::Tank t = MakeTank(Vector3(0.f, 0.f, -30.f));
    PlacePlayer(Vector3(0.f, 0.f, 0.f));
    Box("Wall", Vector3(0.f, 2.f, -10.f), Vector3(10.f, 4.f, 1.f));
    ASSERT_TRUE(rt.RunUntil([&] { return t.turret->isPlayerLost; }, 1.f));
    // The ten seconds count from the moment the line is found blocked, not from the start of the
    // test. The tank keeps its firing state until they are over, and the limit of 11 leaves a
    // second to spare.
    const float since = engine::Time::time();
    EXPECT_EQ(t.state(), AIStates::_Firing);
    ASSERT_TRUE(ReachState(t, AIStates::_Searching, 11.f));
    EXPECT_NEAR(engine::Time::time() - since, 10.f, 0.05f);
    EXPECT_TRUE(t.states->isSearching);
    EXPECT_EQ(t.turret->GhostObject2->position(), PlayerPosition());
}

// Beside the muzzle a wall turns the turret home while it fires; another enemy there does not.
TEST(TurretSideRays, AThingThatIsNoEnemyRightBesideTheMuzzleTurnsTheTurretBack) {
    const struct {
        const char* tag;
        bool turnsBack;
    } cases[] = {{"Untagged", true}, {"Enemy", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        TankWorld w;
        TankWorld::Tank t = w.MakeTank(Vector3(0.f));
        w.PlacePlayer(Vector3(15.f, 0.f, 30.f));  // 27 degrees to the right
        GameObject* side = Box("Side", Vector3(0.f), Vector3(0.2f, 0.2f, 0.2f), t.turret->spawnPoint.get());
        // Set after Box, which placed it in world space. As a child of the muzzle, one unit to its
        // side, the box turns along with the turret.
        side->transform()->SetLocalPosition(Vector3(1.f, 0.f, 0.f));
        side->tag = c.tag;
        w.rt.RunFrames(1);
        ASSERT_EQ(t.state(), AIStates::_Firing);
        w.rt.RunSeconds(0.5f);
        // The player stands atan(15/30), about 27 degrees, off the tank's forward. Half a second
        // is enough for the head to get past 20 of them when nothing turns it back.
        const float turned = engine::VectorMath::Angle(t.head->forward(), engine::kVectorForward);
        if (c.turnsBack) EXPECT_LT(turned, 1.f);
        else EXPECT_GT(turned, 20.f);
    }
}

TEST(TurretSettings, ARangeOrderThatCouldNeverFireOrALifetimeOfZeroIsRefused) {
    const struct {
        float fire, attack, lifetime;
        const char* says;
    } cases[] = {
        {70.f, 50.f, 5.f, "fireRange must be below attackRange"},
        {50.f, 70.f, 0.f, "shellLifetime must be above 0"},
        {50.f, 70.f, 5.f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // A bare turret without a game object is enough, as Validate is asked about the three
        // fields set here.
        game::AttackController turret;
        turret.fireRange = c.fire;
        turret.attackRange = c.attack;
        turret.shellLifetime = c.lifetime;
        const std::string problem = turret.Validate();
        // An empty text means the settings are accepted. For a refusal it is enough that the
        // message contains the expected words.
        if (*c.says) EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        else EXPECT_EQ(problem, "");
    }
}

}  // namespace
