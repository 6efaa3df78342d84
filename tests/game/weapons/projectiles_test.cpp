/*
 * Flies arrows, cannon shells and a launched body through a physics world, and checks how the
 * bullet pools hand out their copies. ProjectileWorld installs the content and offers the player
 * and the arrow; the worlds derived from it add a shell with its enemy, a pool of three or a
 * rocket. A typical flight test places its objects, runs frames until something is hit, then
 * checks a lifetime by looking shortly before and shortly after its end. Objects that may vanish
 * on the way are held in a Ref, which turns false once they are destroyed.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/layer_mask.h"
#include "engine/content/templates.h"
#include "engine/core/time.h"
#include "engine/math/quaternion_math.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/player/fps_player.h"
#include "game/player/stats.h"
#include "game/weapons/aballistics.h"
#include "game/weapons/arrow_projectile.h"
#include "game/weapons/bullet_pooling.h"
#include "game/weapons/character_damage.h"
#include "game/weapons/proyectile_controller.h"
#include "tests/game/core/core_test_support.h"
#include "tests/game/weapons/receiver_world.h"

namespace {

using namespace game;
using engine::GameObject;
using engine::Vector3;

// The real project settings (layers, collision matrix) and templates, with gravity off so flights are straight.
struct ProjectileWorld : weapons_test::ReceiverWorld {
    ProjectileWorld() {
        std::string error;
        EXPECT_TRUE(engine::Content::Install(error)) << error;
        game_test::MakeRegistry();
    }

    static GameObject* Tagged(GameObject* go, const std::string& tag) {
        go->tag = tag;
        return go;
    }

    // The box is half a unit deep, so its near face lies 0.25 in front of the given position.
    FPSPlayer* Player(Vector3 at) {
        GameObject* go = Tagged(Box("Player", at, 0, Vector3(1.f, 2.f, 0.5f)), "Player");
        return go->AddComponent<FPSPlayer>();
    }

    ArrowProjectile* Arrow() {
        GameObject* go = engine::Templates::Instantiate("projectiles/Arrow");
        EXPECT_NE(go, nullptr);
        auto* arrow = go->GetComponent<ArrowProjectile>();
        arrow->Body->useGravity = false;
        return arrow;
    }

    // An archer at the origin facing +z; its arrows start at (0, 1, 1).
    GameObject* shooter = GameObject::Create("Archer");
};

TEST(ArrowProjectile, StartsAboveAndAheadOfTheShooterWithAnImpulseTowardTheTarget) {
    ProjectileWorld w;
    w.shooter->transform()->SetPosition(Vector3(2.f, 0.f, 0.f));
    ArrowProjectile* arrow = w.Arrow();
    arrow->ShotForce = 2.f;
    arrow->Fire(*w.shooter->transform(), 7, Vector3(2.f, 1.f, 5.f));
    EXPECT_EQ(arrow->Damage, 7);
    // The shooter stands at (2, 0, 0), and one unit up and one ahead makes (2, 1, 1).
    EXPECT_NEAR(glm::distance(arrow->transform()->position(), Vector3(2.f, 1.f, 1.f)), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(arrow->transform()->forward(), Vector3(0.f, 0.f, 1.f)), 0.f, 1e-4f);
    w.rt.RunFrames(2);
    const float mass = arrow->Body->mass;
    // The impulse grows with the distance to the target: from z = 1 to z = 5 is 4, times the
    // ShotForce of 2 is 8, and dividing by the mass gives the speed.
    EXPECT_NEAR(arrow->Body->velocity().z, 4.f * 2.f / mass, 1e-3f);
}

TEST(ArrowProjectile, AimsAtTheChestOfACharacterTarget) {
    ProjectileWorld w;
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition(Vector3(0.f, 0.f, 6.f));
    ArrowProjectile* arrow = w.Arrow();
    arrow->Fire(*w.shooter->transform(), 1, *target->transform());
    w.rt.RunFrames(2);
    const Vector3 v = arrow->Body->velocity();
    // The target's origin is (0, 0, 6) and the arrow starts at (0, 1, 1). Rising 0.5 over 5 units
    // means that the aim point is (0, 1.5, 6), which is 1.5 above the target's origin.
    EXPECT_NEAR(v.y / v.z, 0.5f / 5.f, 1e-3f);
}

TEST(ArrowProjectile, ThatHitsNothingIsRemovedAfterItsLifeSpan) {
    ProjectileWorld w;
    engine::Ref<ArrowProjectile> arrow(w.Arrow());
    arrow->Fire(*w.shooter->transform(), 1, Vector3(0.f, 1.f, 3.f));
    // The two waits enclose a life span of five seconds: still there at 4.9 s, gone by 5.1 s.
    w.rt.RunSeconds(4.9f);
    EXPECT_TRUE(arrow);
    w.rt.RunSeconds(0.2f);
    EXPECT_FALSE(arrow);
}

TEST(ArrowProjectile, SticksInAWallForItsStickTimeThenGoes) {
    ProjectileWorld w;
    w.Box("Wall", Vector3(0.f, 1.f, 4.f), 0, Vector3(4.f, 4.f, 0.5f));
    engine::Ref<ArrowProjectile> arrow(w.Arrow());
    // The target lies 10 units from the start, and that distance sets the speed. The wall's near
    // face is at z = 3.75, so the arrow is stopped long before it reaches the target.
    arrow->Fire(*w.shooter->transform(), 1, Vector3(0.f, 1.f, 11.f));  // 10 m/s
    ASSERT_TRUE(w.rt.RunUntil([&] { return arrow->Hit; }, 2.f));
    // A kinematic body is no longer moved by forces or contacts, which keeps the arrow where it
    // struck.
    EXPECT_TRUE(arrow->Body->isKinematic);
    const Vector3 stuck = arrow->transform()->position();
    // The arrow must still be in place after 0.6 s and gone after 0.9 s, so its stick time lies
    // between the two.
    w.rt.RunSeconds(0.6f);
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(glm::distance(arrow->transform()->position(), stuck), 0.f, 1e-3f);
    w.rt.RunSeconds(0.3f);
    EXPECT_FALSE(arrow);
}

// The archer's friends stand on the "NPCs" layer; the arrow flies through them and on to the player.
TEST(ArrowProjectile, PassesThroughOtherEnemiesAndHurtsThePlayerOnce) {
    ProjectileWorld w;
    w.Box("Friend", Vector3(0.f, 1.f, 3.f), engine::LayerMask::NameToLayer("NPCs"));
    FPSPlayer* player = w.Player(Vector3(0.f, 1.f, 6.f));
    // A frame runs before the health is read, so that the player's start-up cannot change the
    // value later.
    w.rt.RunFrames(1);
    const float health = player->hitPoints;
    engine::Ref<ArrowProjectile> arrow(w.Arrow());
    arrow->Fire(*w.shooter->transform(), 12, Vector3(0.f, 1.f, 11.f));
    w.rt.RunSeconds(1.f);
    EXPECT_FALSE(arrow);
    // Exactly 12 points are missing, so neither a second contact nor the friend on the way added
    // to the damage.
    EXPECT_FLOAT_EQ(player->hitPoints, health - 12.f);
}

// A cannon shell flying along +z at 10 m/s, made in code so only its controller acts.
struct ShellWorld : ProjectileWorld {
    proyectileController* Shell(Vector3 at) {
        GameObject* go = Box("Shell", at, 0, Vector3(0.3f));
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->SetVelocity(Vector3(0.f, 0.f, 10.f));
        // The source begins with a clip of its own, so a test can tell that the controller has put
        // its `sound` there on impact.
        Sound(go);
        auto* shell = go->AddComponent<proyectileController>();
        shell->sound = engine::AudioClip::Create("Hit", 0.5f);
        shell->explosionPrefab = engine::Template::Load("projectiles/CannonExplosion");
        return shell;
    }

    // Counts by name, since an instance of the template carries "(Clone)" after it; the comparison
    // adds 1 or 0.
    static int Explosions() {
        int count = 0;
        for (GameObject* go : engine::Object::FindObjectsOfType<GameObject>())
            count += go->name == "CannonExplosion(Clone)";
        return count;
    }

    // Health 40 and hit points 40, raised to 55 by the hard ladder.
    GameObject* Enemy(Vector3 at, bool trigger) {
        GameObject* ladder = GameObject::Create("Difficulty");
        // The object sleeps while its increment is set, so the component wakes up with 0.125 in
        // place.
        ladder->SetActive(false);
        auto* difficulty = ladder->AddComponent<DynamicDifficultyManager>();
        difficulty->m_Increment = 0.125f;
        ladder->SetActive(true);
        // The difficulty is chosen before the enemy exists, so that its health is raised when it
        // starts. The rise of 15 equals three steps of 0.125 * 40 = 5.
        difficulty->DifficultySelected(2);

        GameObject* go = Tagged(Box("Enemy", at, 0, Vector3(1.f)), "Enemy");
        // Both health values have to be in place before Stats and CharacterDamage wake up.
        go->SetActive(false);
        go->GetComponent<engine::BoxCollider>()->isTrigger = trigger;
        go->AddComponent<Stats>()->maxHealth = 40.f;
        go->AddComponent<CharacterDamage>()->hitPoints = 40.f;
        go->SetActive(true);
        rt.RunFrames(1);
        return go;
    }
};

TEST(proyectileController, OnThePlayerPlaysItsSoundHurtsBurstsAndGoesHalfASecondLater) {
    ShellWorld w;
    FPSPlayer* player = w.Player(Vector3(0.f, 0.f, 3.f));
    w.rt.RunFrames(1);
    const float health = player->hitPoints;
    engine::Ref<proyectileController> shell(w.Shell(Vector3(0.f)));
    // The shell's front is at z = 0.15 and the player's near face at 2.75, so at 10 m/s they meet
    // after about 0.26 s, well within the limit.
    ASSERT_TRUE(w.rt.RunUntil([&] { return ShellWorld::Explosions() == 1; }, 1.f));
    EXPECT_FLOAT_EQ(player->hitPoints, health - 15.f);
    EXPECT_TRUE(shell->hitSound->isPlaying());
    EXPECT_EQ(shell->hitSound->clip, shell->sound);
    EXPECT_FALSE(shell->GetComponent<engine::BoxCollider>()->enabled());
    w.rt.RunSeconds(0.45f);
    EXPECT_TRUE(shell);
    w.rt.RunSeconds(0.1f);
    EXPECT_FALSE(shell);
    // The explosion outlives the shell: it is still there 0.55 + 3.3 = 3.85 s after the burst and
    // gone at 4.05 s.
    w.rt.RunSeconds(3.3f);
    EXPECT_EQ(ShellWorld::Explosions(), 1);
    w.rt.RunSeconds(0.2f);
    EXPECT_EQ(ShellWorld::Explosions(), 0);
}

// Hard difficulty lifts health above the maximum; the shell kills through both receivers all the same. The
// soldier's death removes the enemy, so its Stats tell theirs through their event.
TEST(proyectileController, KillsAnEnemyItHitsOrPassesThroughWhateverItsDamage) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "through a trigger" : "on a collider");
        ShellWorld w;
        engine::Ref<GameObject> enemy(w.Enemy(Vector3(0.f, 0.f, 3.f), trigger));
        auto* stats = enemy->GetComponent<Stats>();
        ASSERT_FLOAT_EQ(stats->Health(), 55.f);
        int emptied = 0;
        // The listener is added before the shell flies, because the enemy and its Stats are gone
        // after the hit.
        stats->onNoMoreHealth().AddListener([&] { ++emptied; });
        engine::Ref<proyectileController> shell(w.Shell(Vector3(0.f)));
        // One point against 55 could not kill by itself, so the death must come from the hit as
        // such.
        shell->damage = 1;
        ASSERT_TRUE(w.rt.RunUntil([&] { return ShellWorld::Explosions() == 1; }, 1.f));
        EXPECT_EQ(emptied, 1);
        EXPECT_FALSE(enemy);
        EXPECT_FALSE(shell->GetComponent<engine::BoxCollider>()->enabled());
        w.rt.RunSeconds(1.f);
        // A solid hit removes the shell within the second. After a trigger it lives on with its
        // collider off, so only that round waits for it to go, at most 1 + 9.2 = 10.2 s after the
        // burst.
        EXPECT_EQ(static_cast<bool>(shell), trigger);
        if (!trigger) continue;
        w.rt.RunSeconds(9.2f);
        EXPECT_FALSE(shell);
    }
}

// Three bullets, the second one destroyed behind the pool's back.
struct PoolWorld : ProjectileWorld {
    BulletPooling* pool = nullptr;

    PoolWorld() {
        GameObject* go = GameObject::Create("Pools");
        // The template and the pool size are set while the object sleeps, because the pool is
        // filled from them once it is active.
        go->SetActive(false);
        pool = go->AddComponent<BulletPooling>();
        pool->helicopterBullet = engine::Template::Load("projectiles/HelicopterBullet");
        pool->bulletPoolNumber = 3;
        go->SetActive(true);
        rt.RunFrames(1);
    }
};

TEST(BulletPooling, GivesTheFirstInactiveCopyByIndexSkipsDestroyedOnesAndNeverGrows) {
    PoolWorld w;
    ASSERT_EQ(w.pool->bulletList.size(), 3u);
    // Only the bullet template was assigned, so there is no bomb to hand out and the answer is
    // null.
    EXPECT_EQ(w.pool->GetBomb(), nullptr);
    EXPECT_EQ(w.pool->GetBullet(), w.pool->bulletList[0].get());
    w.pool->bulletList[0]->SetActive(true);
    // The destroyed copy leaves an empty slot in the list. The search has to step over it to index
    // 2, and the size stays 3.
    engine::Object::Destroy(w.pool->bulletList[1].get());
    w.rt.RunFrames(1);
    EXPECT_EQ(w.pool->GetBullet(), w.pool->bulletList[2].get());
    w.pool->bulletList[2]->SetActive(true);
    EXPECT_EQ(w.pool->GetBullet(), nullptr);
    // Deactivating a copy is the whole of giving it back: index 0 can be handed out again at once.
    w.pool->bulletList[0]->SetActive(false);
    EXPECT_EQ(w.pool->GetBullet(), w.pool->bulletList[0].get());
    EXPECT_EQ(w.pool->bulletList.size(), 3u);
}

// The pools the level uses, with the sizes the designers chose, all starting put away.
TEST(BulletPooling, ThePoolTemplateFillsEveryPoolWithInactiveCopies) {
    ProjectileWorld w;
    GameObject* go = engine::Templates::Instantiate("projectiles/BulletPool");
    ASSERT_NE(go, nullptr);
    w.rt.RunFrames(1);
    auto* pool = go->GetComponent<BulletPooling>();
    const struct { const BulletPooling::Pool& list; int size; } pools[] = {
        {pool->bulletList, pool->bulletPoolNumber},
        {pool->bombList, pool->bombPoolNumber},
        {pool->explosionList, pool->explosionPoolNumber},
    };
    for (const auto& p : pools) {
        // A size of zero would let the checks below pass without looking at a single copy.
        EXPECT_GT(p.size, 0);
        ASSERT_EQ(static_cast<int>(p.list.size()), p.size);
        for (const auto& copy : p.list) EXPECT_FALSE(copy->activeSelf());
    }
    EXPECT_NE(pool->GetExplosion(), nullptr);
}

struct FinWorld : ProjectileWorld {
    engine::Rigidbody* Launch(engine::Quaternion rotation) {
        GameObject* go = GameObject::Create("Rocket");
        // The rotation and the body must be ready before Aballistics wakes up, since it launches
        // along the object's own axis.
        go->SetActive(false);
        go->transform()->SetRotation(rotation);
        go->AddComponent<engine::SphereCollider>()->radius = 0.1f;
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        go->AddComponent<Aballistics>();
        go->SetActive(true);
        return body;
    }
};

TEST(Aballistics, LaunchesBackwardsAlongItsForwardAndLeavesAStraightFlightAlone) {
    FinWorld w;
    engine::Rigidbody* body = w.Launch(engine::QuaternionMath::Euler(0.f, 90.f, 0.f));
    EXPECT_FLOAT_EQ(body->angularDrag, 0.5f);
    w.rt.RunSeconds(0.5f);
    // A yaw of 90 degrees turns forward to +x, so a backward launch flies along -x. The speed is
    // still 50 after half a second, so nothing slows a straight flight.
    EXPECT_NEAR(glm::distance(body->velocity(), Vector3(-50.f, 0.f, 0.f)), 0.f, 1e-3f);
    EXPECT_NEAR(glm::length(body->angularVelocity()), 0.f, 1e-5f);
}

TEST(Aballistics, DampsSidewaysDriftAndTurnsIntoTheFlight) {
    FinWorld w;
    engine::Rigidbody* body = w.Launch(engine::QuaternionMath::Identity());
    // The launch has to happen first, so that the sideways push is added to the flight velocity
    // and not overwritten by it.
    w.rt.RunFrames(2);
    body->SetVelocity(body->velocity() + Vector3(5.f, 0.f, 0.f));
    w.rt.RunSeconds(0.2f);
    // The body turns while it flies, so the drift is measured along its own x axis, not the
    // world's.
    const Vector3 local = body->transform()->InverseTransformDirection(body->velocity());
    EXPECT_LT(std::abs(local.x), 5.f);
    EXPECT_GT(glm::length(body->angularVelocity()), 0.f);
}

}  // namespace
