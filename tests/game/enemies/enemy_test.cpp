/*
 * Checks what an enemy does around its state machine: noticing the player, reacting to hits,
 * attacking, dying and being prepared by its manager. Each scenario builds a small world, places
 * the player and the enemy, and runs a few frames so that the manager hands out targets before
 * anything is triggered. Effects of a hit or kill are often checked without running another frame,
 * because they happen inside the damage call. The last tests take away a player, clips or list
 * entries and expect the rest to go on working.
 */
#include "game/enemies/enemy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "game/level/balance_central.h"
#include "game/level/cube_pickup_manager.h"
#include "tests/game/enemies/enemy_world.h"

namespace {

using namespace enemies_test;

using EnemyDeath = EnemyTest;
using EnemyManagerTest = EnemyTest;

TEST(EnemyDetection, SeesThePlayerWithinThirtyUnitsOnlyWhenTheSightRayReachesIt) {
    // The distances 29 and 31 lie on either side of the limit of 30. The other two rows keep 29
    // and change one condition each, the wall or the permission to attack.
    const struct {
        const char* what;
        float distance;
        bool wall;
        bool attack;
        bool follows;
    } cases[] = {
        {"29 in the open", 29.f, false, true, true},
        {"29 behind a wall", 29.f, true, true, false},
        {"31 in the open", 31.f, false, true, false},
        {"29 in the open, attacking switched off", 29.f, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyWorld w;
        w.PlacePlayer(Vector3(0.f, 0.f, c.distance));
        // The wall stands at z = 10, between the enemy at 0 and the player at 29, and is tall
        // enough to cut the sight line.
        if (c.wall) EnemyWorld::Wall(Vector3(0.f, 1.5f, 10.f), Vector3(4.f, 3.f, 1.f));
        game::Enemy* enemy = w.MakeEnemy(Vector3(0.f));
        enemy->_behaviour.attack = c.attack;
        w.rt.RunFrames(2);  // Idle begins on the second frame
        // RunUntil reports whether the condition came true in time. Half a second is enough when
        // following is expected; otherwise the longer 3 seconds give a wrong detection the chance
        // to show.
        EXPECT_EQ(w.rt.RunUntil([&] { return enemy->isFollowing; }, c.follows ? 0.5f : 3.f), c.follows);
    }
}

TEST(EnemyDetection, AHitFromBeyondTheListeningDistanceMakesItFollowUnlessItMayNotAttack) {
    for (bool attack : {true, false}) {
        SCOPED_TRACE(attack);
        EnemyWorld w;
        w.PlacePlayer(Vector3(0.f, 0.f, 40.f));
        game::Enemy* enemy = w.MakeEnemy(Vector3(0.f));
        enemy->_behaviour.attack = attack;
        w.rt.RunFrames(3);
        // The last argument is where the shot came from, here the player's side at 40 units, which
        // is too far for the enemy to notice the player by sight.
        enemy->stats()->Damage(1.f, engine::kVectorForward, Vector3(0.f, 1.f, 40.f));
        // The flag changes within the damage call itself, whereas the state needs frames to catch
        // up.
        EXPECT_EQ(enemy->isFollowing, attack);
        w.rt.RunFrames(2);
        EXPECT_EQ(enemy->state(), attack ? State::Follow : State::Idle);
    }
}

TEST_F(EnemyDeath, AKillingShotFlashesRedAndBurstsCubesAboveTheBody) {
    std::string error;
    // The cube manager comes from a template, so content must be installed before it can be
    // instantiated.
    ASSERT_TRUE(engine::Content::Install(error)) << error;
    auto* cubeManager = engine::Templates::Instantiate("CubePickupManager")->GetComponent<game::CubePickupManager>();
    PlacePlayer(Vector3(0.f, 0.f, 45.f));
    game::Enemy* enemy = MakeEnemy(Vector3(3.f, 0.f, 0.f));
    rt.RunFrames(2);
    // The enemy manager has to have found the cube manager by now, or the death would have nowhere
    // to get its cubes from.
    ASSERT_EQ(manager->CubeManager(), cubeManager);
    Kill(enemy);
    EXPECT_EQ(enemy->renderer()->material()->color(), engine::Color::red());
    int active = 0;
    // Pooled cubes exist before the burst, so only active children count. No frame has run since
    // the kill, so their positions are still those of the burst.
    for (engine::Transform* child : cubeManager->poolTransform->children())
        if (child->gameObject()->activeSelf()) {
            ++active;
            EXPECT_GT(child->position().y, 0.5f);
        }
    EXPECT_EQ(active, game::CubePickupManager::CubesPerEnemy);
}

// The ragdoll's body remover, as far as a dying soldier reads it: the gun pickup it names.
struct StandInRemoveBody : engine::Behaviour {
    engine::Template GunPickup;
    // The field is reached by this name, so the string has to match the one used in the content
    // and by the reading code.
    static void Reflect(engine::Reflection<StandInRemoveBody>& r) { r.Field("GunPickup", &StandInRemoveBody::GunPickup); }
};

struct StandInAmmoPickup : engine::Behaviour {
    int ammoToAdd = 1;
    static void Reflect(engine::Reflection<StandInAmmoPickup>& r) { r.Field("ammoToAdd", &StandInAmmoPickup::ammoToAdd); }
};

// Content of its own: a ragdoll template whose body remover names a gun pickup of 30 rounds.
engine::RuntimeOptions RagdollContent() {
    // The types must be registered before content that uses them is installed; the test calls this
    // function while constructing its world, ahead of the install.
    engine::TypeRegistry::Register<StandInRemoveBody>("StandInRemoveBody");
    engine::TypeRegistry::Register<StandInAmmoPickup>("StandInAmmoPickup");
    game_test::NameAs<StandInRemoveBody>("RemoveBody");
    game_test::NameAs<StandInAmmoPickup>("AmmoPickupC17");
    engine::RuntimeOptions options;
    // The path is built from the location of this source file, so the tests read the fixture
    // directory beside it instead of the game's content.
    options.contentDir = (std::filesystem::path(__FILE__).parent_path() / "fixture").string();
    return options;
}

TEST(EnemyGunDrop, TheDroppedGunHoldsItsRoundsRaisedByTheDropPercentage) {
    // The result is 30 * (1 + percent / 100): 50 gives 45, -50 gives 15 and -90 gives 3. Without a
    // balance object the 30 rounds stay as they are.
    const struct {
        const char* percent;  // none: no balance in the level
        int rounds;
    } cases[] = {{"50", 45}, {"-50", 15}, {"-90", 3}, {nullptr, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent ? c.percent : "no balance");
        EnemyWorld w(RagdollContent());
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        if (c.percent) {
            auto* balance = GameObject::Create("Balance")->AddComponent<game::BalanceCentral>();
            // Only b varies, and the check below confirms that it is the value read back as the
            // ammo drop percentage.
            balance->UseNewSettings(std::string("{\"a\": 0, \"b\": ") + c.percent +
                                    ", \"c\": 0, \"d\": 0, \"e\": 0, \"f\": 0}");
            ASSERT_EQ(balance->AmmoDrops(), std::stof(c.percent));
        }
        w.PlacePlayer(Vector3(0.f, 0.f, 45.f));
        game::Enemy* enemy = w.MakeEnemy(Vector3(2.f, 0.f, 3.f));
        enemy->_dependencies.ragdollPrefab = engine::Template::Load("Ragdoll");
        w.rt.RunFrames(2);
        w.Kill(enemy);
        // The gun is looked up straight after the kill, with no frame between, so the drop has to
        // happen within the killing call. Instantiated copies carry the suffix "(Clone)".
        GameObject* gun = GameObject::Find("GunPickup(Clone)");
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->GetComponent<StandInAmmoPickup>()->ammoToAdd, c.rounds);
        // The enemy stood at (2, 0, 3), so the gun appears 1.5 above the body's position.
        EXPECT_EQ(gun->transform()->position(), Vector3(2.f, 1.5f, 3.f));
        EXPECT_NEAR(gun->transform()->eulerAngles().z, 90.f, 1e-3f) << "the pickup keeps its own rotation";
    }
}

TEST_F(EnemyDeath, HitsRestartTheFlashWhichTurnsWhiteHalfASecondAfterTheLast) {
    PlacePlayer(Vector3(0.f, 0.f, 45.f));
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    rt.RunFrames(2);
    auto hit = [&] { enemy->stats()->Damage(1.f, engine::kVectorForward, engine::kVectorZero); };
    hit();
    rt.RunSeconds(0.3f);
    hit();
    rt.RunSeconds(0.3f);
    // At 0.6 seconds the first hit is more than half a second old but the second only 0.3, so red
    // shows that the second hit restarted the wait. At 0.9 the second is 0.6 old and the colour is
    // white.
    EXPECT_EQ(enemy->renderer()->material()->color(), engine::Color::red());
    rt.RunSeconds(0.3f);
    EXPECT_EQ(enemy->renderer()->material()->color(), engine::Color::white());
}

TEST_F(EnemyDeath, WithoutManagerCubesOrRagdollTheDeathStillRemovesTheBody) {
    PlacePlayer(Vector3(0.f, 0.f, 45.f));
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    // With no renderer there is no material to flash either, so the death has to get by without
    // each of its visual effects.
    enemy->_dependencies.renderer = nullptr;
    rt.RunFrames(2);
    engine::Ref<game::Enemy> body(enemy);
    Kill(enemy);
    rt.RunFrames(2);
    EXPECT_FALSE(body);
    EXPECT_EQ(manager->Children(), 0);
}

TEST(EnemyAttack, AnExplodingKindAimsForHalfTheAimClipAndEndsWithoutFiring) {
    for (bool explode : {false, true}) {
        SCOPED_TRACE(explode);
        EnemyWorld w;
        w.PlacePlayer(Vector3(0.f, 0.f, 4.f));
        game::Enemy* enemy = w.MakeEnemy(Vector3(0.f));
        // Both runs use the same enemy and differ in this flag alone. The ordinary attack lasts
        // the aiming time plus the firing time and hurts the player; the exploding one ends after
        // aiming and leaves the hit points alone.
        enemy->_behaviour.explode = explode;
        w.rt.RunFrames(3);
        bool over = false;
        const float hitPoints = w.player->hitPoints;
        const float started = engine::Time::time();
        enemy->Attack([&] { over = true; });
        EXPECT_TRUE(enemy->isAttacking);
        // The callback passed to Attack marks the end, so the time taken is measured up to that
        // call, and isAttacking must be cleared by then.
        ASSERT_TRUE(w.rt.RunUntil([&] { return over; }, 2.f));
        const float took = engine::Time::time() - started;
        EXPECT_NEAR(took, explode ? kAimSeconds : kAimSeconds + kFireSeconds, 0.05f);
        EXPECT_FALSE(enemy->isAttacking);
        EXPECT_EQ(w.player->hitPoints < hitPoints, !explode);
    }
}

TEST_F(EnemyManagerTest, PreparesEachEnemyOnce) {
    PlacePlayer(Vector3(0.f, 0.f, 45.f));
    game::Enemy* enemy = MakeEnemy(Vector3(0.f));
    rt.RunFrames(1);
    ASSERT_TRUE(enemy->set());
    EXPECT_EQ(enemy->target.get(), player->transform());
    GameObject* other = GameObject::Create("Other");
    other->tag = "Player";
    auto* decoy = other->AddComponent<engine::BoxCollider>();
    (void)decoy;
    // The manager now names a different player, so preparing the enemy a second time would show up
    // as a changed target.
    manager->player = other->AddComponent<game::FPSPlayer>();
    manager->SetEnemies();
    EXPECT_EQ(enemy->target.get(), player->transform());
}

// What the enemies meet outside their contract is skipped, never a crash.
TEST(EnemyOutsideTheContract, WithoutAPlayerEnemiesGetTheirManagerButNothingToChase) {
    EnemyWorld w;
    // The player is removed before the first frame, so the manager has no target to hand out when
    // it prepares the enemy.
    engine::Object::DestroyImmediate(w.player->gameObject());
    game::Enemy* enemy = w.MakeEnemy(Vector3(0.f));
    w.rt.RunSeconds(2.f);
    EXPECT_EQ(enemy->manager(), w.manager);
    EXPECT_FALSE(enemy->target);
    EXPECT_EQ(enemy->state(), State::Idle);
    // A request to follow is refused when there is no target, so the flag stays false.
    enemy->SetFollow();
    EXPECT_FALSE(enemy->isFollowing);
}

TEST(EnemyOutsideTheContract, WithoutClipsTheAttackStillFiresAndEnds) {
    EnemyWorld w;
    w.PlacePlayer(Vector3(0.f, 0.f, 4.f));
    game::Enemy* enemy = w.MakeEnemy(Vector3(0.f));
    enemy->_dependencies.animation = nullptr;
    w.rt.RunFrames(3);
    bool over = false;
    const float health = w.player->hitPoints;
    enemy->Attack([&] { over = true; });
    // With no clips to wait for, the attack has to end within half a second and still deliver its
    // shot.
    EXPECT_TRUE(w.rt.RunUntil([&] { return over; }, 0.5f));
    EXPECT_LT(w.player->hitPoints, health);
    EXPECT_EQ(enemy->CurrentAnimation(), "");
}

TEST(EnemyOutsideTheContract, DestroyedEntriesInTheEnemyListArePassedOver) {
    EnemyWorld w;
    w.PlacePlayer(Vector3(0.f, 0.f, 45.f));
    game::Enemy* gone = w.MakeEnemy(Vector3(0.f));
    game::Enemy* late = w.MakeEnemy(Vector3(3.f, 0.f, 0.f));
    late->gameObject()->SetActive(false);  // not found at start, added to the list later
    w.rt.RunFrames(1);
    // Destroying at once leaves an empty handle in the manager's list, which the next pass has to
    // step over to reach the later entry.
    engine::Object::DestroyImmediate(gone->gameObject());
    late->gameObject()->SetActive(true);
    w.manager->enemies.emplace_back(late);
    w.manager->SetEnemies();
    EXPECT_TRUE(late->set());
    // The two entries are the emptied handle and the late enemy: passing over a destroyed entry
    // does not erase it.
    EXPECT_EQ(w.manager->enemies.size(), 2u);
}

}  // namespace
