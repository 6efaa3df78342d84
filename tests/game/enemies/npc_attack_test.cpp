/*
 * Fires game::NPCAttack in a small enemy world and reads the outcome from three places: the
 * player's hit points, the audio event log and the gun's own damage field. Rifleman assembles the
 * soldier while it is inactive and then switches it on. The shooting tests run a frame first and
 * only then set the brain's last sight of the player, since that position decides where the shot
 * goes. The difficulty test fires nothing and follows the damage number alone.
 */
#include "game/enemies/npc_attack.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "game/core/messages.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/weapons/arrow_projectile.h"
#include "tests/game/enemies/enemy_world.h"

namespace {

using namespace enemies_test;

// The way-point brain, as far as its gun reads it.
struct FakeAI : engine::Behaviour {
    float eyeHeight = 2.f;
    Vector3 lastVisiblePlayerPosition{0.f};
    // Registering the fields by name lets code that doesn't know this struct reach them, so the
    // strings must stay as they are.
    static void Reflect(engine::Reflection<FakeAI>& r) {
        r.Field("eyeHeight", &FakeAI::eyeHeight).Field("lastVisiblePlayerPosition", &FakeAI::lastVisiblePlayerPosition);
    }
};

// A way-point soldier at the origin whose brain last saw the player where the test says.
struct Rifleman : EnemyWorld {
    FakeAI* brain = nullptr;
    game::NPCAttack* gun = nullptr;

    Rifleman() {
        // The type is registered and given the name "AI" before a component of it is added below.
        engine::TypeRegistry::Info<FakeAI>();
        game_test::NameAs<FakeAI>("AI");
        GameObject* go = GameObject::Create("Rifleman");
        // Kept inactive until the brain, the sound source, the clip and the zero spread are in
        // place, so whatever runs on activation finds them there.
        go->SetActive(false);
        brain = go->AddComponent<FakeAI>();
        auto* source = go->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        gun = go->AddComponent<game::NPCAttack>();
        gun->inaccuracy = 0.f;
        gun->firesnd = engine::AudioClip::Create("Shot", 0.2f);
        go->SetActive(true);
    }

    // Counts by clip name, each match adding one, so the text must equal the name given to the
    // clip in the constructor.
    int Shots() const {
        int n = 0;
        for (const auto& e : engine::AudioSystem::Current().events()) n += e.clip == "Shot";
        return n;
    }
};

TEST(NPCAttack, EveryShotOfABurstSoundsAndCountsWhetherItHitsOrNot) {
    for (bool aimAtPlayer : {true, false}) {
        SCOPED_TRACE(aimAtPlayer);
        Rifleman w;
        w.PlacePlayer(Vector3(0.f, 0.f, 8.f));
        w.gun->burstShots = 3;
        w.rt.RunFrames(1);
        // The brain's last sight of the player is lowered by half the eye height before the shot.
        w.brain->lastVisiblePlayerPosition = aimAtPlayer ? Vector3(0.f, 2.f, 8.f) : Vector3(0.f, 40.f, 8.f);
        // With an eye height of 2 the aim drops by 1: a sight at height 2 becomes 1 and strikes
        // the player, one at 40 becomes 39 and passes far overhead.
        const float health = w.player->hitPoints;
        w.gun->gameObject()->SendMessage("Fire");
        w.rt.RunSeconds(1.f);
        EXPECT_EQ(w.Shots(), 3);
        EXPECT_EQ(w.player->hitPoints < health, aimAtPlayer);
    }
}

TEST(NPCAttack, WithAnArrowTheHitSendsTheArrowInsteadOfTheBulletsDamage) {
    Rifleman w;
    std::string error;
    // Content has to be installed before the arrow template can be loaded by its path.
    ASSERT_TRUE(engine::Content::Install(error)) << error;
    w.gun->ArrowObj = engine::Template::Load("projectiles/Arrow");
    w.PlacePlayer(Vector3(0.f, 0.f, 8.f));
    w.rt.RunFrames(1);
    w.brain->lastVisiblePlayerPosition = Vector3(0.f, 2.f, 8.f);
    const float health = w.player->hitPoints;
    w.gun->Fire();
    EXPECT_EQ(w.player->hitPoints, health) << "nothing lands with the shot itself";
    // The arrow exists as soon as Fire returns, so the unchanged hit points above belong to an
    // arrow still in flight.
    ASSERT_EQ(engine::Object::FindObjectsOfType<game::ArrowProjectile>().size(), 1u);
    w.rt.RunSeconds(1.f);
    EXPECT_EQ(health - w.player->hitPoints, static_cast<int>(w.gun->damageAmt));
}

TEST(NPCAttack, DamageFollowsTheDifficultyFromStartAndOnEveryChange) {
    Rifleman w;
    GameObject* go = GameObject::Create("Difficulty");
    go->SetActive(false);
    auto* ladder = go->AddComponent<game::DynamicDifficultyManager>();
    ladder->m_Increment = 0.125f;
    go->SetActive(true);
    // Chosen before the first frame, so the gun's damage is already scaled when that frame is
    // over: 10 × 1.375 = 13.75.
    ladder->DifficultySelected(2);  // hard, middle step: 1.375
    w.rt.RunFrames(1);
    EXPECT_FLOAT_EQ(w.gun->damage, 13.75f);
    // Enough deaths to lower the difficulty by one increment: 1.375 - 0.125 = 1.25, which makes
    // the damage 10 × 1.25 = 12.5 after the message.
    for (int death = 0; death < ladder->m_TimesToDieToLower; ++death) ladder->IncrementDeath();
    ASSERT_FLOAT_EQ(ladder->GetDifficulty(), 1.25f);
    w.gun->gameObject()->SendMessage(game::messages::kRecalculateDifficulty);
    EXPECT_FLOAT_EQ(w.gun->damage, 12.5f);
}

}  // namespace
