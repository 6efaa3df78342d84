/*
 * Grants the rifle, applies balance settings that raise ammunition drops by 50, and only then
 * loads Level1 by way of the splash. The test lays a pickup ahead of the player, has a balance
 * component adjust it, and holds W until the pickup is gone. The rifle's reserve is compared with
 * its value just before the walk, so the amount the level starts with does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/level/balance_central.h"
#include "game/level/level_balance_manager.h"
#include "game/player/fps_player.h"
#include "game/weapons/ammo_pickup_c17.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"

using namespace engine;

namespace {

// Level 1 from the splash with the rifle won, the balance raising ammunition pickups by half: a pickup of
// 30 rifle rounds is laid in the player's way and balanced as the level's pickups are.
struct AmmoPickupScenario : ::testing::Test {
    Runtime rt;
    ScriptedInput& in = Input::Scripted();
    LogCapture log;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Content::Install(error)) << error;
        game::Data::WeaponUnlocked(game::WeaponID::AK47, true);
        SceneManager::LoadScene("Splash");
        rt.RunFrames(2);
        game::BalanceCentral::instance()->UseNewSettings(
            R"({"numberOfClips": 0, "ammoDrops": 50, "aiDamage": 0, "aiHealthPoints": 0, "healthPacks": 0, "playerSpeed": 0})");
        SceneManager::LoadScene("Level1");
        rt.RunFrames(2);
        // A fatal failure in SetUp makes the test framework skip the test body, so the body can
        // rely on being in Level1.
        ASSERT_EQ(SceneManager::GetActiveScene().name, "Level1");
    }

    // The pickup three steps ahead of the player, balanced the way a level's balance manager does on creation.
    game::AmmoPickupC17* LayInTheWay(const game::FPSPlayer& player) {
        // Three units along the body's forward axis and one unit below its origin, so walking
        // straight ahead with W is enough to reach it.
        const Transform* body = player.transform();
        GameObject* copy = Templates::Instantiate("pickups/AK47Ammo", body->position() + body->forward() * 3.f - Vector3(0.f, 1.f, 0.f),
                                                  body->rotation());
        GameObject* holder = GameObject::Create("Balance");
        // The holder stays inactive while the pickup list is filled. The manager does its
        // balancing on waking, so it must find the list complete when SetActive(true) is called
        // below.
        holder->SetActive(false);
        auto* balance = holder->AddComponent<game::LevelBalanceManager>();
        auto* pickup = copy->GetComponent<game::AmmoPickupC17>();
        balance->ammoPickupsC17 = {Ref<Behaviour>(pickup)};
        holder->SetActive(true);
        return pickup;
    }
};

TEST_F(AmmoPickupScenario, WalkingOverRifleRoundsRaisesTheRifleReserveByTheBalancedAmount) {
    auto* player = game::Locator::Get<game::FPSPlayer>();
    auto* weapons = game::Locator::Get<game::PlayerWeapons>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(weapons, nullptr);
    rt.RunSeconds(2.5f);
    game::Weapon* rifle = weapons->Item(game::WeaponID::AK47);
    ASSERT_NE(rifle, nullptr);
    ASSERT_TRUE(rifle->unlocked);
    game::AmmoPickupC17* pickup = LayInTheWay(*player);
    // 30 rounds raised by 50 percent are 30 * 1.5 = 45. No frame runs between laying the pickup
    // and this check, so the balancing has to be finished when LayInTheWay returns.
    EXPECT_EQ(pickup->ammoToAdd, 45);
    // The Ref turns false once the object is destroyed, which gives the wait below its end
    // condition.
    const Ref<GameObject> lying(pickup->gameObject());
    const int before = rifle->ammo;

    in.Press(KeyCode::W);
    ASSERT_TRUE(rt.RunUntil([&] { return !lying; }, 5.f)) << "the player never reached the pickup";
    in.Release(KeyCode::W);
    EXPECT_EQ(rifle->ammo, before + 45);
    EXPECT_EQ(Content::errorCount(), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
