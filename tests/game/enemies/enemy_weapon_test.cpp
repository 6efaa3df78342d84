/*
 * Fires an enemy's gun by hand in a world built in code and checks what the shots do: their number
 * and spacing, the damage, the objects that take it, the sound and the arrows. Gunner adds a
 * soldier to EnemyWorld and switches its state machine off, so a burst starts from a test's own
 * call to Fire. Hits are read as drops in a health value; Burst samples the player's while game
 * time runs. Tests that change the magazine or the difficulty call Start again before firing. Each
 * table-driven test builds a new Gunner per case, so health, counters and sound events do not
 * carry over.
 */
#include "game/enemies/enemy_weapon.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/core/time.h"
#include "game/core/locator.h"
#include "game/level/cube_pickup.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/weapons/breakable_object.h"
#include "game/weapons/character_damage.h"
#include "game/weapons/explosive_object.h"
#include "game/weapons/lean_collider_damage.h"
#include "game/weapons/mine_explosion.h"
#include "tests/game/enemies/enemy_world.h"

namespace {

using namespace enemies_test;

// A soldier at the origin, facing +z, whose gun is fired by the test alone.
struct Gunner : EnemyWorld {
    game::Enemy* enemy = nullptr;
    game::EnemyWeapon* gun = nullptr;

    Gunner() {
        // The player stands 6 units down +z, straight in front of the soldier, so a shot hits
        // without a test setting the target.
        PlacePlayer(Vector3(0.f, 0.f, 6.f));
        enemy = MakeEnemy(Vector3(0.f));
        enemy->stateMachine()->SetEnabled(false);
        gun = enemy->_dependencies.weapon.get();
        rt.RunFrames(1);
    }

    // Fires one burst and gives the game times of the shots that hit the player.
    std::vector<float> Burst() {
        std::vector<float> hits;
        float health = player->hitPoints;
        // A hit shows up as a drop since the previous call, so two hits between two calls would
        // count as one. That is why it runs right after Fire, which catches the first shot at the
        // very time of the call, and then inside the condition of RunUntil.
        auto record = [&] {
            if (player->hitPoints < health) hits.push_back(engine::Time::time());
            health = player->hitPoints;
        };
        gun->Fire();
        record();
        rt.RunUntil([&] {
            // Sampled before the end of the burst is tested, so a last shot landing in the same
            // frame as finishShooting still counts.
            record();
            return gun->burst.finishShooting;
        }, 3.f);
        // The extra 0.2 s passes before the next burst can start, and a late loss of health is put
        // down to this burst instead of the next.
        rt.RunSeconds(0.2f);
        record();
        return hits;
    }
};

TEST(EnemyWeapon, ABurstCountsItsShotsAndExtraOnesSpacedByTheFireRate) {
    const struct {
        int burstShots, randomShots, fewest, most;
    } cases[] = {{3, 3, 3, 5}, {0, 3, 1, 1}, {1, 3, 1, 1}, {4, 0, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.burstShots << " + up to " << c.randomShots);
        Gunner w;
        w.gun->burstShots = c.burstShots;
        w.gun->randomShots = c.randomShots;
        // The number of extras is random, so each setting is tried eight times against its bounds.
        for (int burst = 0; burst < 8; ++burst) {
            const float called = engine::Time::time();
            const std::vector<float> hits = w.Burst();
            ASSERT_GE(hits.size(), 1u);
            EXPECT_EQ(hits.front(), called) << "the first shot goes off at once";
            EXPECT_GE(static_cast<int>(hits.size()), c.fewest);
            EXPECT_LE(static_cast<int>(hits.size()), c.most);
            for (size_t i = 1; i < hits.size(); ++i)
                EXPECT_GE(hits[i] - hits[i - 1], w.gun->fireRate - 1e-4f);
        }
    }
}

TEST(EnemyWeapon, AnEmptyMagazineNeverFiresAndAFullOneNeverRunsOut) {
    for (int magazine : {0, 50}) {
        SCOPED_TRACE(magazine);
        Gunner w;
        w.gun->maxBullets = magazine;
        w.rt.RunFrames(1);
        // Called by hand because maxBullets was changed after the gun had already been through its
        // first frame.
        w.gun->Start();
        int hits = 0;
        for (int i = 0; i < 60; ++i) hits += static_cast<int>(w.Burst().size());
        // Sixty hits from a magazine of 50 show that the count does not run down. The total also
        // relies on a default burst landing one hit.
        EXPECT_EQ(hits, magazine == 0 ? 0 : 60);
    }
}

TEST(EnemyWeapon, DamagePerHitLiesBetweenTheDifficultDamageAndTwiceIt) {
    Gunner w;
    GameObject* go = GameObject::Create("Difficulty");
    // Kept inactive while m_Increment is set, so the manager wakes with the test's step and not
    // with its default.
    go->SetActive(false);
    auto* ladder = go->AddComponent<game::DynamicDifficultyManager>();
    ladder->m_Increment = 0.5f / 3.f;  // hard, middle step: 1.5
    go->SetActive(true);
    ladder->DifficultySelected(2);
    ASSERT_NEAR(ladder->GetDifficulty(), 1.5f, 1e-5f);
    // The gun was set up before the difficulty existed; starting it again brings currentDamage to
    // 15, which is 10 for each unit of difficulty at 1.5.
    w.gun->Start();
    EXPECT_NEAR(w.gun->currentDamage, 15.f, 1e-4f);
    // The result is drawn anew for each shot, so the test gathers 200 bursts. The outer bounds, 15
    // and 30, must hold for every draw; the inner ones, 17 and 28, show that the draws spread over
    // nearly the whole range instead of sticking at one value.
    float lowest = 100.f, highest = 0.f;
    for (int i = 0; i < 200; ++i) {
        w.Burst();
        lowest = std::min(lowest, w.gun->damageResult);
        highest = std::max(highest, w.gun->damageResult);
    }
    EXPECT_GE(lowest, 15.f - 1e-4f);
    EXPECT_LE(highest, 30.f + 1e-4f);
    EXPECT_LT(lowest, 17.f);
    EXPECT_GT(highest, 28.f);
}

TEST(EnemyWeapon, AHitDamagesOnlyWhatTheLayerOfTheObjectHitCallsForOncePerHit) {
    struct Case {
        const char* what;
        int layer;
        // Adds the component under test to the target and returns a reader, so the loop can
        // compare before and after without knowing the type.
        std::function<std::function<float()>(GameObject&, Gunner&)> make;  // gives the health to watch
        bool hurt;
    };
    auto character = [](GameObject& go, Gunner&) -> std::function<float()> {
        auto* c = go.AddComponent<game::CharacterDamage>();
        return [c] { return c->hitPoints; };
    };
    auto breakable = [](GameObject& go, Gunner&) -> std::function<float()> {
        auto* b = go.AddComponent<game::BreakableObject>();
        return [b] { return b->hitPoints; };
    };
    auto explosive = [](GameObject& go, Gunner&) -> std::function<float()> {
        auto* s = go.AddComponent<game::Stats>();
        go.AddComponent<game::ExplosiveObject>()->stats = s;
        return [s] { return s->Health(); };
    };
    auto mine = [](GameObject& go, Gunner&) -> std::function<float()> {
        auto* m = go.AddComponent<game::MineExplosion>();
        // A mine has no health to read here, so detonation is turned into a drop from 1 to 0.
        return [m] { return m->detonated ? 0.f : 1.f; };
    };
    auto lean = [](GameObject& go, Gunner& w) -> std::function<float()> {
        go.AddComponent<game::LeanColliderDamage>();
        // The lean collider passes its damage on, so the health to watch is the player's and not
        // the target's.
        return [&w] { return w.player->hitPoints; };
    };
    const Case cases[] = {
        {"a character on 13", 13, character, true},
        {"a breakable prop on 19", 19, breakable, true},
        {"an explosive prop on 19", 19, explosive, true},
        {"a mine on 19", 19, mine, true},
        {"the lean collider on 20", 20, lean, true},
        {"a character on 0", 0, character, false},
        {"a breakable prop on 13", 13, breakable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gunner w;
        // Moved behind the soldier, out of the line to the target at z = 6, so a loss of player
        // health cannot come from a direct hit.
        w.PlacePlayer(Vector3(0.f, 0.f, -20.f));
        GameObject* target = GameObject::Create("Target");
        target->layer = c.layer;
        target->transform()->SetPosition(Vector3(0.f, 1.f, 6.f));
        target->AddComponent<engine::BoxCollider>();
        std::function<float()> health = c.make(*target, w);
        w.rt.RunFrames(1);
        w.enemy->target = target->transform();
        const float before = health();
        const float playerBefore = w.player->hitPoints;
        w.gun->Fire();
        EXPECT_EQ(health() < before, c.hurt);
        // Damage reaches the player as a whole number: a result of 17.8 takes 17. Whole numbers of
        // this size are exact in a float, so equality works, and a hit applied twice would show as
        // 34.
        if (c.layer == 20) EXPECT_EQ(playerBefore - w.player->hitPoints, static_cast<int>(w.gun->damageResult));
        else EXPECT_EQ(w.player->hitPoints, playerBefore);
    }
}

TEST(EnemyWeapon, ThePlayerHitOnItsOwnLayerTakesTheShotOnce) {
    Gunner w;
    GameObject* lean = GameObject::Create("Lean");
    lean->layer = 20;
    // Three units to the side of the player, so the line to one does not pass through the other.
    lean->transform()->SetPosition(Vector3(3.f, 1.f, 6.f));
    lean->AddComponent<engine::BoxCollider>();
    lean->AddComponent<game::LeanColliderDamage>();
    w.rt.RunFrames(1);
    for (engine::Transform* aim : {lean->transform(), w.player->transform(), w.player->transform()}) {
        w.enemy->target = aim;
        const float before = w.player->hitPoints;
        w.gun->Fire();
        EXPECT_EQ(before - w.player->hitPoints, static_cast<int>(w.gun->damageResult));
        w.rt.RunSeconds(0.2f);
    }
}

TEST(EnemyWeapon, AMissIsSilentAndDoesNotCountSoTheBurstGoesOn) {
    Gunner w;
    GameObject* sky = GameObject::Create("Sky");
    // An empty object with no collider, high above the player, gives the gun an aim point with
    // nothing there to hit.
    sky->transform()->SetPosition(Vector3(0.f, 30.f, 6.f));
    w.enemy->target = sky->transform();
    w.gun->Fire();
    EXPECT_EQ(w.gun->burst.shotsFired, 0);
    EXPECT_FALSE(w.gun->burst.finishShooting);
}

TEST(EnemyWeapon, EachShotSoundsAsLoudAsNineTenthsWhateverTheSourceVolumeUnlessTheSourceIsSilent) {
    const struct {
        // The loudness of the event stays 0.9 for a source at 0.5, so the source's own volume has
        // to be cancelled out. At volume 0 there is nothing to scale up, and the event is expected
        // at 0.
        float volume, heard;
    } cases[] = {{1.f, 0.9f}, {0.5f, 0.9f}, {0.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        Gunner w;
        auto* source = w.gun->gameObject()->AddComponent<engine::AudioSource>();
        // Otherwise the source could add a sound of its own on waking, and exactly one event is
        // expected.
        source->playOnAwake = false;
        source->volume = c.volume;
        w.gun->audio.source = source;
        w.gun->audio.fireClip = engine::AudioClip::Create("EnemyShot", 0.2f);
        w.gun->Fire();
        const auto& events = engine::AudioSystem::Current().events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_NEAR(events[0].volume, c.heard, 1e-5f);
        EXPECT_GE(source->pitch, w.gun->audio.fireMinPitch);
        EXPECT_LE(source->pitch, 1.f);
    }
}

TEST(EnemyWeapon, WithAnArrowTemplateEachShotIsAnArrowThatCountsOnlyWhenTheCopyIsAnArrow) {
    const struct {
        const char* arrow;
        // The second template makes a pickup instead of an arrow: the shot must not count, must
        // not hurt the player and must leave no copy behind.
        bool counts;
    } cases[] = {{"projectiles/Arrow", true}, {"CubePickup", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrow);
        Gunner w;
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        w.gun->dependencies.arrow = engine::Template::Load(c.arrow);
        const float health = w.player->hitPoints;
        w.gun->Fire();
        EXPECT_EQ(w.gun->burst.shotsFired, c.counts ? 1 : 0);
        // Unlike a direct shot, an arrow needs time to cover the 6 units, so health is read after
        // a second of flight.
        w.rt.RunSeconds(1.f);
        EXPECT_EQ(w.player->hitPoints < health, c.counts) << "the arrow flies into the player";
        EXPECT_TRUE(engine::Object::FindObjectsOfType<game::CubePickup>(true).empty())
            << "no copy is left of what is no arrow";
    }
}

}  // namespace
