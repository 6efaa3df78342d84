/*
 * Hits soldiers and checks their health, their looks, their brain and what is left after death.
 * The Soldier fixture builds a squad, a body and a skinned mesh but adds CharacterDamage only in
 * Start, so a test can first put a difficulty ladder, a brain or a cube manager in place. Hit then
 * sends damage through ApplyDamage, and frames or seconds are run where an effect needs time. The
 * last test needs no soldier and checks the static pose copy on bare objects.
 */
#include "game/weapons/character_damage.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/messages.h"
#include "game/level/cube_pickup_manager.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/player/power_up_levels.h"
#include "tests/game/core/core_test_support.h"
#include "tests/game/weapons/receiver_world.h"

namespace {

using namespace game;
using engine::GameObject;
using engine::Vector3;

// The way-point brain, as far as a hit soldier changes it.
struct FakeAI : engine::Behaviour {
    float attackRange = 10.f;
    // Publishes the field by name, so a hit soldier can change the range of a brain whose type it
    // does not know.
    static void Reflect(engine::Reflection<FakeAI>& r) { r.Field("attackRange", &FakeAI::attackRange); }
};

struct Soldier : weapons_test::ReceiverWorld {
    Locator* registry = game_test::MakeRegistry();
    // The parent lets the death test tell removing the soldier from removing the whole squad.
    GameObject* squad = GameObject::Create("Squad");
    GameObject* body = GameObject::Create("Soldier", squad->transform());
    CharacterDamage* damage = nullptr;
    engine::SkinnedMeshRenderer* skin = nullptr;

    Soldier() {
        engine::TypeRegistry::Info<FakeAI>();
        game_test::NameAs<FakeAI>("AI");
        GameObject* mesh = GameObject::Create("Mesh", body->transform());
        skin = mesh->AddComponent<engine::SkinnedMeshRenderer>();
        auto material = std::make_shared<engine::Material>();
        // A colour unlike red, so the end of a hit flash can be recognised.
        material->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.f));
        skin->SetSharedMaterial(material);
    }

    DynamicDifficultyManager* Ladder() {
        auto* ladder = GameObject::Create("Ladder")->AddComponent<DynamicDifficultyManager>();
        // Adds the ladder just when the locator has none, so none is registered twice.
        if (!Locator::Get<DynamicDifficultyManager>()) Locator::Add(ladder);
        return ladder;
    }

    // Hit points are set before the first frame, because that frame scales them by the difficulty.
    CharacterDamage* Start(float hitPoints = 100.f) {
        damage = body->AddComponent<CharacterDamage>();
        damage->hitPoints = hitPoints;
        rt.RunFrames(1);
        return damage;
    }

    void Hit(float amount) { damage->ApplyDamage(amount, engine::kVectorForward, Vector3(0.f, 0.f, -5.f)); }
};

TEST(CharacterDamage, HitPointsFollowTheDifficulty) {
    Soldier w;
    DynamicDifficultyManager* ladder = w.Ladder();
    // Has to come before Start, which takes the difficulty into account.
    ladder->DifficultySelected(2);
    const float hard = ladder->GetDifficulty();
    ASSERT_GT(hard, 1.f);
    CharacterDamage* soldier = w.Start(100.f);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 100.f * hard);
    w.Hit(25.f * hard);  // a quarter gone
    ladder->DifficultySelected(0);
    const float easy = ladder->GetDifficulty();
    ASSERT_LT(easy, hard);
    // Goes by message name first; the direct call below must then find nothing left to change.
    soldier->SendMessage(messages::kRecalculateDifficulty);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 75.f * easy);  // three quarters of the new full health
    soldier->RecalculateDifficulty();  // told again without a change: nothing moves
    EXPECT_FLOAT_EQ(soldier->hitPoints, 75.f * easy);
}

TEST(CharacterDamage, WithoutALadderTheBaseHitPointsHold) {
    Soldier w;
    CharacterDamage* soldier = w.Start(100.f);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 100.f);
    soldier->RecalculateDifficulty();
    EXPECT_FLOAT_EQ(soldier->hitPoints, 100.f);
}

TEST(CharacterDamage, BulletPowerUpsRaiseEveryHit) {
    const struct {
        int bullet, bulletRIP;
        // A hit of 40 costs 10 more with bullet, 20 more with RIP and 30 more with both. The
        // increases add up; multiplied, 1.25 * 1.5 would take 75 and leave 25.
        float left;
    } cases[] = {{0, 0, 60.f}, {1, 0, 50.f}, {0, 1, 40.f}, {1, 1, 30.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bullet " << c.bullet << ", RIP " << c.bulletRIP);
        Soldier w;
        CharacterDamage* soldier = w.Start(100.f);
        // The levels are static and do not belong to the fixture, so each case sets both.
        PowerUpLevels::bullet = c.bullet;
        PowerUpLevels::bulletRIP = c.bulletRIP;
        w.Hit(40.f);
        EXPECT_FLOAT_EQ(soldier->hitPoints, c.left);
    }
}

TEST(CharacterDamage, AHitSoldierSeesThreeTimesAsFarOnce) {
    Soldier w;
    auto* brain = w.body->AddComponent<FakeAI>();
    w.Start(100.f);
    w.Hit(10.f);
    EXPECT_FLOAT_EQ(brain->attackRange, 30.f);
    w.Hit(10.f);
    // Still 30 and not 90: the range is tripled on the first hit alone.
    EXPECT_FLOAT_EQ(brain->attackRange, 30.f);
}

TEST(CharacterDamage, AHitFlashesRedForHalfASecond) {
    Soldier w;
    w.Start(100.f);
    w.Hit(10.f);
    EXPECT_EQ(w.skin->material()->color(), engine::Color::red());
    w.rt.RunSeconds(0.3f);
    w.Hit(10.f);  // a second hit starts the flash over
    w.rt.RunSeconds(0.3f);
    // 0.6 s after the first hit its own half second is over, but the second hit keeps the flash
    // going until 0.8 s. The last check, at 0.9 s, finds the old colour.
    EXPECT_EQ(w.skin->material()->color(), engine::Color::red());
    w.rt.RunSeconds(0.3f);
    EXPECT_EQ(w.skin->material()->color(), engine::Color(0.2f, 0.4f, 0.6f, 1.f));
}

TEST(CharacterDamage, DeathRemovesTheSoldierOrItsParent) {
    for (bool notParent : {false, true}) {
        SCOPED_TRACE(notParent ? "notParent" : "own object");
        Soldier w;
        engine::Ref<GameObject> squad = w.squad, body = w.body;
        CharacterDamage* soldier = w.Start(100.f);
        soldier->notParent = notParent;
        soldier->dieSound = engine::AudioClip::Create("Scream", 1.f);
        w.Hit(60.f);
        w.Hit(60.f);
        // 100 - 60 - 60 stops at 0 and does not go to -20.
        EXPECT_FLOAT_EQ(soldier->hitPoints, 0.f);
        w.Hit(60.f);  // a dead soldier takes nothing more
        w.rt.RunFrames(1);
        EXPECT_FALSE(body);
        // By default the squad is destroyed and takes the body with it; with notParent set, just
        // the body goes.
        EXPECT_EQ(static_cast<bool>(squad), !notParent);
    }
}

TEST(CharacterDamage, DeathBurstsTheLevelsCubesAboveTheSoldier) {
    Soldier w;
    std::string error;
    ASSERT_TRUE(engine::Content::Install(error)) << error;
    auto* cubes = engine::Templates::Instantiate("CubePickupManager")->GetComponent<CubePickupManager>();
    // Registered before Start, since the soldier picks up the manager on its first frame, as the
    // assertion below confirms.
    Locator::Add(cubes);
    w.Start(50.f);
    ASSERT_EQ(w.damage->cubeManager.get(), cubes);
    w.Hit(60.f);
    int active = 0;
    // The pool holds its cubes as children, so the active ones are those the death released. The
    // soldier stands at the origin, and each must lie above 0.5.
    for (engine::Transform* child : cubes->poolTransform->children())
        if (child->gameObject()->activeSelf()) {
            ++active;
            EXPECT_GT(child->position().y, 0.5f);
        }
    EXPECT_EQ(active, CubePickupManager::CubesPerEnemy);
}

TEST(CharacterDamage, CopyTransformsRecursePairsChildrenByName) {
    weapons_test::ReceiverWorld w;
    GameObject* pose = GameObject::Create("Pose");
    GameObject* arm = GameObject::Create("Arm", pose->transform());
    arm->transform()->SetPosition(Vector3(1.f, 2.f, 3.f));
    // SetPosition takes world coordinates, so the hand ends at (4, 5, 6) whatever its parent's
    // place.
    GameObject::Create("Hand", arm->transform())->transform()->SetPosition(Vector3(4.f, 5.f, 6.f));
    GameObject* ragdoll = GameObject::Create("Ragdoll");
    GameObject* limb = GameObject::Create("Arm", ragdoll->transform());
    GameObject* hand = GameObject::Create("Hand", limb->transform());
    // Has no partner of that name in the pose, so the copy must leave it at the origin.
    GameObject* tail = GameObject::Create("Tail", ragdoll->transform());
    CharacterDamage::CopyTransformsRecurse(pose->transform(), ragdoll->transform());
    EXPECT_EQ(limb->transform()->position(), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(hand->transform()->position(), Vector3(4.f, 5.f, 6.f));
    EXPECT_EQ(tail->transform()->position(), Vector3(0.f));
}

}  // namespace
