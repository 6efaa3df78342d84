/*
 * Follows the cube currency from its stored balance to the screen, and checks the gold pickup,
 * which banks into a separate preference. BlockCurrency keeps the balance in PlayerPrefs; a pooled
 * cube adds to it when the player comes near, and the HUD counter and the amount text read it
 * back. The pool tests share a fixture that installs the shipped content and builds the pool in an
 * empty level. Each test owns its Runtime and advances it by frames or seconds, so checks made
 * between a call and the next run see the state before any update.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/level/block_currency.h"
#include "game/level/cube_pickup.h"
#include "game/level/cube_pickup_manager.h"
#include "game/level/cube_pickup_ui.h"
#include "game/level/cubes_amount_text.h"
#include "game/level/gold_pickup.h"
#include "game/level/point_system_manager.h"
#include "tests/game/core/core_test_support.h"
#include "tests/game/level/level_test_support.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;
using game::BlockCurrency;
using level_test::FakePlayer;

TEST(BlockCurrencyTest, AddIsCappedButNeverLowersAndRemoveStopsAtZero) {
    engine::Runtime rt;
    // The cap of 9999 limits what an add can reach but does not pull down a larger balance: 9995 +
    // 10 gives 9999, while 12000 + 1 stays 12000. The INT_MAX rows leave the range of int if
    // computed directly: 9000 + INT_MAX is too large, and -10 - INT_MAX lies below INT_MIN.
    const struct { const char* what; int balance; bool add; int amount; int expected; } cases[] = {
        {"add", 100, true, 10, 110},
        {"add up to the cap", 9995, true, 10, 9999},
        {"add above the cap keeps a gift", 12000, true, 1, 12000},
        {"add a negative amount", 50, true, -5, 50},
        {"add without overflow", 9000, true, INT_MAX, 9999},
        {"remove", 100, false, 10, 90},
        {"remove below zero", 20, false, 50, 0},
        {"remove without overflow", -10, false, INT_MAX, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BlockCurrency::SetBalance(c.balance);
        if (c.add) BlockCurrency::Add(c.amount);
        else BlockCurrency::Remove(c.amount);
        EXPECT_EQ(BlockCurrency::Balance(), c.expected);
        EXPECT_EQ(PlayerPrefs::GetInt("CubesPickup"), c.expected);
    }
    // Deleting removes the key itself instead of storing 0, and a missing key reads as 0, so the
    // ten single adds below start from nothing and end at 10.
    BlockCurrency::Delete();
    EXPECT_FALSE(PlayerPrefs::HasKey("CubesPickup"));
    EXPECT_EQ(BlockCurrency::Balance(), 0);
    for (int i = 0; i < 10; ++i) BlockCurrency::Add(1);
    EXPECT_EQ(BlockCurrency::Balance(), 10);
}

// The shipped pool in a level, with a player and a point system standing in for theirs.
class CubePoolTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::LogCapture log;
    game::CubePickupManager* manager = nullptr;
    FakePlayer* player = nullptr;

    // A failed ASSERT in here makes GoogleTest skip the test body, so the tests use manager
    // without a null check. Content has to be installed before its template can be instantiated,
    // and the last frame lets the pool start before a test looks at it.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        game_test::NameAs<FakePlayer>("FPSPlayer");
        game_test::MakeRegistry();
        engine::SceneManager::RegisterScene("Level3", [] {});  // a bare level: no player or enemies of its own
        engine::SceneManager::LoadScene("Level3");
        rt.RunFrames(1);
        player = GameObject::Create("Player")->AddComponent<FakePlayer>();
        // A hundred units is far outside the grab distance, so cubes spawned at the origin stay
        // uncollected until a test moves the player.
        player->transform()->SetPosition(Vector3(100.f, 0.f, 0.f));
        GameObject* root = engine::Templates::Instantiate("CubePickupManager");
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<game::CubePickupManager>();
        rt.RunFrames(1);
    }

    int Children() const { return manager->poolTransform->childCount(); }
    int Active() const {
        int n = 0;
        // The reference is tested before its object is touched, so an empty pool entry counts as
        // 0.
        for (auto& cube : manager->pool) n += cube && cube->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(CubePoolTest, TwoBurstsReuseTheTwelvePooledCubesAndMakeEightMoreUnderThePool) {
    ASSERT_EQ(manager->pool.size(), 12u);
    EXPECT_EQ(Active(), 0);
    // A burst uses 10 cubes. The first leaves 2 of the 12 idle; the second takes those 2 and makes
    // 8 more, which gives the 20 expected below.
    manager->SpawnBlocks(Vector3(0.f), nullptr);
    EXPECT_EQ(Active(), 10);
    manager->SpawnBlocks(Vector3(0.f), nullptr);
    EXPECT_EQ(manager->pool.size(), 20u);
    EXPECT_EQ(Children(), 20);
    EXPECT_EQ(Active(), 20);
    for (auto& cube : manager->pool) {
        EXPECT_EQ(cube->transform()->parent(), manager->poolTransform.get());
        EXPECT_EQ(cube->material->color(), engine::Color::white());
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(CubePoolTest, BurstColoursComeFromTheBodyBlocksOfTheTexture) {
    auto texture = std::make_shared<engine::Texture2D>(128, 64);
    // Cells are 2 x 2 pixels; every body block (rows 0, 1 and 3) is red, the rest blue.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            // Sixteen pixel rows form one block row, so y = 40 falls in row 2 and is painted blue.
            // A single blue cube would mean that a colour was sampled from outside the body
            // blocks.
            const int row = y / 16;
            texture->SetPixel(x, y, row == 2 ? engine::Color(0, 0, 1, 1) : engine::Color(1, 0, 0, 1));
        }
    auto material = std::make_shared<engine::Material>();
    material->mainTexture = texture;
    manager->SpawnBlocks(Vector3(0.f), material);
    for (auto& cube : manager->pool)
        if (cube->gameObject()->activeSelf()) EXPECT_EQ(cube->material->color(), engine::Color(1, 0, 0, 1));

    // A texture too small for the grid reads its corner; a material without one gives white.
    auto tiny = std::make_shared<engine::Material>();
    tiny->mainTexture = std::make_shared<engine::Texture2D>(1, 1);
    tiny->mainTexture->SetPixel(0, 0, engine::Color(0, 1, 0, 1));
    // The first burst left 2 idle cubes, so this one appends 8 and the next, finding none idle,
    // appends 10. The back of the pool therefore belongs to the latest burst each time, and the
    // total reaches 30. No frame runs in between, so no cube can expire.
    manager->SpawnBlocks(Vector3(0.f), tiny);
    EXPECT_EQ(manager->pool.back()->material->color(), engine::Color(0, 1, 0, 1));
    manager->SpawnBlocks(Vector3(0.f), std::make_shared<engine::Material>());
    EXPECT_EQ(manager->pool.back()->material->color(), engine::Color::white());
    EXPECT_EQ(Active(), 30);
}

TEST_F(CubePoolTest, ACubeWithinGrabDistanceFliesInAndCountsForBalanceAndScore) {
    auto* points = GameObject::Create("Points")->AddComponent<game::PointSystemManager>();  // arrives after Start
    BlockCurrency::SetBalance(5);
    game::CubePickup* cube = manager->pool[0].get();
    // With no launch forces, no forward speed and no gravity the cube stays where it was
    // activated, which keeps the distances measured from its position exact.
    cube->m_OutwardForce = cube->m_UpForce = 0;
    cube->forwardSpeed = 0.f;
    cube->ActivateCube(Vector3(0.f), engine::Color::white());
    cube->rigidbody->useGravity = false;
    const Vector3 at = cube->transform()->position();

    player->transform()->SetPosition(at + Vector3(2.6f, -0.5f, 0.f));
    rt.RunFrames(10);
    EXPECT_TRUE(cube->gameObject()->activeSelf());
    EXPECT_EQ(BlockCurrency::Balance(), 5);

    // The two player positions bracket the grab distance: at 2.6 sideways the cube ignored the
    // player for ten frames, at 2.4 it must arrive within a second. One cube is worth 1 in the
    // balance (5 to 6) and 10 in the score.
    player->transform()->SetPosition(at + Vector3(2.4f, -0.5f, 0.f));
    ASSERT_TRUE(rt.RunUntil([&] { return !cube->gameObject()->activeSelf(); }, 1.f));
    EXPECT_EQ(BlockCurrency::Balance(), 6);
    EXPECT_EQ(points->CollectingEnemyBlocks, 10);
    EXPECT_EQ(points->EnemyBlocksCollected, 1);
    // Further frames after the pickup must not count the same cube again.
    rt.RunFrames(5);
    EXPECT_EQ(BlockCurrency::Balance(), 6);
}

TEST_F(CubePoolTest, ACubeNobodyApproachesVanishesAfterFiveToNineSeconds) {
    manager->SpawnBlocks(Vector3(0.f), nullptr);
    const float start = engine::Time::time();
    for (auto& cube : manager->pool) {
        if (!cube->gameObject()->activeSelf()) continue;
        SCOPED_TRACE(cube->gameObject()->name);
        EXPECT_GE(cube->lifetime, 5.f);
        EXPECT_LE(cube->lifetime, 9.f);
        // curTimer is a point in time, not a remaining duration: the moment of spawning plus the
        // lifetime.
        EXPECT_FLOAT_EQ(cube->curTimer, start + cube->lifetime);
    }
    // Stopping at 4.9 seconds is just short of the shortest lifetime, so all ten must remain; the
    // next 4.2 bring the total to 9.1, past the longest one.
    rt.RunSeconds(4.9f);
    EXPECT_EQ(Active(), 10);
    rt.RunSeconds(4.2f);
    EXPECT_EQ(Active(), 0);
}

// The HUD counter with an audio source, counting toward the stored balance by itself.
TEST(CubePickupUITest, EarningTurnsGreenGrowsPlaysOnceSnapsAndSettles) {
    engine::Runtime rt;
    BlockCurrency::SetBalance(100);
    // The object is created with a RectTransform because the cast for panel below relies on that
    // type.
    GameObject* go = GameObject::Create("Counter", nullptr, std::make_unique<engine::RectTransform>());
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* label = go->AddComponent<engine::Text>();
    label->color = engine::Color(0.5f, 0.5f, 0.5f, 1.f);
    auto* counter = go->AddComponent<game::CubePickupUI>();
    counter->label = label;
    counter->panel = static_cast<engine::RectTransform*>(go->transform());
    counter->EarningSound = engine::AudioClip::Create("Earn", 0.5f);
    rt.RunFrames(1);
    EXPECT_EQ(label->text, "x 100");

    BlockCurrency::SetBalance(110);
    rt.RunFrames(10);
    EXPECT_EQ(label->color, counter->EarningColor);
    EXPECT_GT(go->transform()->localScale().x, 1.f);
    EXPECT_LT(counter->currentBalance, 110.f);
    // The exact float comparison is deliberate: the counter has to snap onto the target, since
    // merely creeping towards it might never make the two equal.
    ASSERT_TRUE(rt.RunUntil([&] { return counter->currentBalance == 110.f; }, 3.f));
    EXPECT_EQ(label->text, "x 110");
    EXPECT_EQ(label->color, engine::Color(0.5f, 0.5f, 0.5f, 1.f));
    // The colour is restored as soon as the number arrives, while the scale is still on its way
    // back to 1.
    EXPECT_GT(go->transform()->localScale().x, 1.f);
    rt.RunSeconds(1.f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.f);
    int plays = 0;
    for (const auto& e : engine::AudioSystem::Current().events()) plays += e.clip == "Earn";
    EXPECT_EQ(plays, 1);

    BlockCurrency::SetBalance(90);
    rt.RunFrames(5);
    EXPECT_EQ(label->color, counter->SpendingColor);
    EXPECT_LT(go->transform()->localScale().x, 1.f);
}

TEST(CubesAmountTextTest, ShowsTheBalanceInItsOwnText) {
    engine::Runtime rt;
    BlockCurrency::SetBalance(42);
    GameObject* go = GameObject::Create("Amount", nullptr, std::make_unique<engine::RectTransform>());
    auto* text = go->AddComponent<engine::Text>();
    auto* amount = go->AddComponent<game::CubesAmountText>();
    // No frame has run yet, so the text is filled in as the component is added; it finds the Text
    // because that was added first.
    EXPECT_EQ(text->text, "42");
    BlockCurrency::SetBalance(7);
    amount->upateText();
    EXPECT_EQ(text->text, "7");
}

}  // namespace

namespace {

TEST(GoldPickupTest, ThePlayerBanksItsValueOnceAndItGoesAfterItsSound) {
    engine::Runtime rt;
    PlayerPrefs::SetInt("Currency", 4);
    GameObject* gold = GameObject::Create("Gold");
    gold->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* renderer = gold->AddComponent<engine::MeshRenderer>();
    auto* pickup = gold->AddComponent<game::GoldPickup>();
    pickup->GoldSound = engine::AudioClip::Create("Coin", 0.5f);
    pickup->GoldValue = 3;
    EXPECT_EQ(engine::TypeRegistry::Find("_GoldPickup"), &engine::TypeRegistry::Info<game::GoldPickup>());
    GameObject* rock = GameObject::Create("Rock");
    GameObject* body = GameObject::Create("Player");
    body->tag = "Player";
    pickup->OnTriggerEnter(rock->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(PlayerPrefs::GetInt("Currency"), 4);
    auto* feet = body->AddComponent<engine::BoxCollider>();
    pickup->OnTriggerEnter(feet);
    // The second entry by the same collider must add nothing: 4 + 3 stays 7 and does not become
    // 10.
    pickup->OnTriggerEnter(feet);
    EXPECT_EQ(PlayerPrefs::GetInt("Currency"), 7);
    EXPECT_FALSE(renderer->enabled());
    // The reference turns false once the object is destroyed. The clip lasts 0.5 seconds, so the
    // hidden pickup still exists at 0.4 and is gone at 0.6.
    engine::Ref<GameObject> alive(gold);
    rt.RunSeconds(0.4f);
    EXPECT_TRUE(alive);
    rt.RunSeconds(0.2f);
    EXPECT_FALSE(alive);
}

}  // namespace
