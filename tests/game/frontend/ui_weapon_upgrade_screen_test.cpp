/*
 * Plays through the weapon shop by tapping screen points and checks the cube balance, the stored
 * unlocks, the labels and the analytics events. Open sets the balance and the Shotgun's state
 * first and then builds the shop, which reads both as it starts. The three Shotgun upgrades cost
 * 100, 200 and 300 cubes, and the sums in the tests follow from that. Rewards for watching a video
 * come back as a host message, which AnswerReward sends when a test wants it.
 */
#include "game/frontend/ui_weapon_upgrade_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/services/host_activity.h"
#include "engine/services/host_scripted.h"
#include "engine/services/player_prefs.h"
#include "game/core/data.h"
#include "game/frontend/ui_weapon_reward.h"
#include "game/level/block_currency.h"
#include "game/level/i_level_analytics.h"
#include "game/publisher/kv_reward_manager.h"
#include "tests/game/frontend/front_end_fakes.h"
#include "tests/game/frontend/shop_fixture.h"

namespace {

using namespace shop_test;
using engine::PlayerPrefs;
using game::BlockCurrency;
using game::Data;

struct ShopAnalytics : Behaviour, game::ILevelAnalytics {
    std::vector<std::string> events;
    int NumberOfDeaths() const override { return 0; }
    int NumberOfDeathWatches() const override { return 0; }
    int NumberOfAmmoWatches() const override { return 0; }
    void CustomEvent(const std::string& name, const std::map<std::string, int>& parameters) override {
        // Only events without parameters are kept, so Count says nothing about those that carry
        // some.
        if (parameters.empty()) events.push_back(name);
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    static void Reflect(Reflection<ShopAnalytics>&) {}
};

// The shop on a locked Shotgun (800 cubes) followed by an M1911, with a scripted host and an analytics stand-in.
struct ShopTest : ::testing::Test {
    Runtime rt;
    // Installed before the shop exists so that ad requests land in its call list. HostActivity
    // keeps the object; this is only a reference.
    engine::HostScripted& host = engine::HostActivity::Install<engine::HostScripted>();
    ShopAnalytics* analytics = nullptr;
    std::unique_ptr<Shop> shop;

    // The order matters: the registry comes before the analytics service, and the balance and
    // unlock state before the shop that reads them.
    void Open(int cubes, bool shotgunBought = false) {
        game_test::MakeRegistry();
        analytics = game_test::MakeService<ShopAnalytics>("AnalyticsManager");
        BlockCurrency::SetBalance(cubes);
        Data::WeaponUnlocked(WeaponID::Shotgun, shotgunBought);
        shop = std::make_unique<Shop>(std::vector<ModelSpec>{{WeaponID::Shotgun, 800}, {WeaponID::M1911, 0}});
        rt.RunFrames(1);
    }
    // Delivers the reward message to the reward manager by object name and method, as the platform
    // would, then lets a frame pass so its effects can be read.
    void AnswerReward() {
        host.Answer(game::KVRewardManager::kObjectName, game::KVRewardManager::kAnswer);
        rt.RunFrames(1);
    }
    game::UIUpgradeSlot& SlotAt(int i) const { return *shop->slots[i]; }
    static constexpr Vector2 kWatchVideoPoint{800.f, 400.f};
    static constexpr Vector2 kFreeCubesPoint{1100.f, 300.f};
};

TEST_F(ShopTest, AWeaponCostingTheWholeBalanceIsBoughtAndEquipped) {
    // Exactly the price: the check has to accept a balance equal to the cost, and 800 - 800 leaves
    // 0.
    Open(800);
    EXPECT_EQ(shop->price->text, "800");
    EXPECT_TRUE(shop->Shows(shop->buy));
    Tap(rt, Shop::kBuyPoint);
    EXPECT_EQ(BlockCurrency::Balance(), 0);
    EXPECT_EQ(shop->balance->text, "0");
    EXPECT_EQ(PlayerPrefs::GetInt("WeaponUnlockedByLevel_Shotgun"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("EquipedWeapon"), static_cast<int>(WeaponID::Shotgun));
    EXPECT_FALSE(shop->Shows(shop->buy));
    EXPECT_FALSE(shop->Centre()->locked->enabled());
    EXPECT_TRUE(shop->Shows(shop->buyUpgrade)) << "the bought weapon offers its first upgrade";
    EXPECT_EQ(analytics->Count("BuyWeaponWeaponUpgradeSystem"), 1);
}

TEST_F(ShopTest, TooFewCubesOpenThePopupAndBuyNothing) {
    // One cube short of 800, the other side of the same boundary.
    Open(799);
    EXPECT_TRUE(shop->Shows(shop->freeCubes));
    Tap(rt, Shop::kBuyPoint);
    EXPECT_TRUE(shop->PopupOpen());
    EXPECT_FALSE(shop->Shows(shop->freeCubes));
    EXPECT_EQ(BlockCurrency::Balance(), 799);
    EXPECT_EQ(PlayerPrefs::GetInt("WeaponUnlockedByLevel_Shotgun"), 0);
    // The key must not even exist, since a refused purchase may not write a default weapon either.
    EXPECT_FALSE(PlayerPrefs::HasKey("EquipedWeapon"));
    EXPECT_TRUE(shop->Centre()->locked->enabled());
}

TEST_F(ShopTest, AnUnboughtSlotIsPressableOnlyWhenTheBalanceCoversIt) {
    // 150 covers the first upgrade at 100 but not the second at 200 or the third at 300, so only
    // slot 0 can be pressed.
    Open(150, true);
    EXPECT_TRUE(SlotAt(0).interactable());
    EXPECT_FALSE(SlotAt(1).interactable());
    EXPECT_FALSE(SlotAt(2).interactable());
    EXPECT_EQ(SlotAt(1).infoLabel->text, "Upgrade2");
    EXPECT_EQ(SlotAt(1).CostLabel(), "200");
    EXPECT_EQ(SlotAt(1).TitleLabel(), "Scope");
    Tap(rt, Shop::SlotPoint(1));
    EXPECT_EQ(BlockCurrency::Balance(), 150) << "a slot that is not pressable buys nothing";

    // Each call takes 100 cubes: 150 becomes 50, and the second call further down stops at 0 and
    // does not go to -50.
    shop->screen->RemoveCubes();
    EXPECT_EQ(BlockCurrency::Balance(), 50);
    EXPECT_FALSE(SlotAt(0).interactable());
    EXPECT_EQ(shop->buyUpgradeCost->text, "100") << "the first unbought slot is offered even when too dear";
    // Unlike the slots, this button stays pressable when the cubes do not suffice, and then opens
    // the popup.
    Tap(rt, Shop::kBuyUpgradePoint);
    EXPECT_TRUE(shop->PopupOpen());
    EXPECT_EQ(BlockCurrency::Balance(), 50);
    shop->screen->RemoveCubes();
    EXPECT_EQ(BlockCurrency::Balance(), 0);
}

TEST_F(ShopTest, SwitchingABoughtUpgradeOffLowersTheBars) {
    // 1000 - 100 leaves 900 after the first upgrade, which is switched on as soon as it is bought.
    Open(1000, true);
    Tap(rt, Shop::SlotPoint(0));
    EXPECT_EQ(BlockCurrency::Balance(), 900);
    EXPECT_EQ(SlotAt(0).infoLabel->text, "Equipped");
    EXPECT_EQ(PlayerPrefs::GetInt("Shotgun_Upgrade1_Clip_on"), 1);
    EXPECT_EQ(shop->bars[0]->value(), 10.f);
    EXPECT_FALSE(SlotAt(0).costLabel->gameObject()->activeSelf()) << "a bought upgrade shows no price";
    EXPECT_TRUE(shop->models[0]->attachment()[0].activeSelf());
    EXPECT_EQ(shop->buyUpgradeCost->text, "200");

    Tap(rt, Shop::SlotPoint(0));
    EXPECT_EQ(SlotAt(0).infoLabel->text, "Unequipped");
    // Switched off is stored as 0, and the fallback of -1 shows that the key was really written.
    // The separate unlocked key keeps the purchase.
    EXPECT_EQ(PlayerPrefs::GetInt("Shotgun_Upgrade1_Clip_on", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Shotgun_Upgrade1_Clip_unlocked"), 1);
    EXPECT_EQ(shop->bars[0]->value(), 0.f);
    EXPECT_FALSE(shop->models[0]->attachment()[0].activeSelf());
    EXPECT_EQ(BlockCurrency::Balance(), 900) << "switching costs nothing";

    // The button moves on to the next unbought upgrade after each tap: 900 - 200 - 300 leaves 400.
    // The first one is skipped because it is bought, though switched off.
    Tap(rt, Shop::kBuyUpgradePoint);
    Tap(rt, Shop::kBuyUpgradePoint);
    EXPECT_EQ(BlockCurrency::Balance(), 400);
    EXPECT_FALSE(shop->Shows(shop->buyUpgrade)) << "every upgrade is bought";
    EXPECT_EQ(shop->bars[0]->value(), 50.f);
    EXPECT_EQ(analytics->Count("BuyUpgradeWeaponUpgradeSystem"), 3);
}

TEST_F(ShopTest, AReEnabledScreenHandlesEachPressOnce) {
    Open(1000);
    // Turning the screen off and on makes it attach to its buttons a second time. If it had not
    // detached, each later tap would be handled twice.
    shop->screen->SetEnabled(false);
    Tap(rt, Shop::kBuyPoint);
    EXPECT_EQ(BlockCurrency::Balance(), 1000) << "a disabled screen buys nothing";
    EXPECT_FALSE(shop->Centre()->unlocked);
    shop->screen->SetEnabled(true);
    Tap(rt, Shop::kBuyPoint);
    EXPECT_EQ(BlockCurrency::Balance(), 200);
    Tap(rt, Shop::SlotPoint(0));
    EXPECT_EQ(BlockCurrency::Balance(), 100);
    EXPECT_EQ(SlotAt(0).infoLabel->text, "Equipped") << "a second handler would have switched it off again";
    // Once when the shop opened and once when the screen was enabled again.
    EXPECT_EQ(analytics->Count("EnterWeaponUpgradeSystem"), 2);
    EXPECT_EQ(analytics->Count("BuyWeaponWeaponUpgradeSystem"), 1);
}

TEST_F(ShopTest, AReportedRewardAddsTheCubesAndNoReportNothing) {
    Open(100);
    Tap(rt, Shop::kBuyPoint);  // too few: the popup offers a video
    Tap(rt, kWatchVideoPoint);
    EXPECT_EQ(host.calls.size(), 1u);
    // Asking for the video pays nothing by itself; without a report the balance stays at 100
    // however many frames pass.
    rt.RunFrames(10);
    EXPECT_EQ(BlockCurrency::Balance(), 100);
    AnswerReward();
    // The reward is 250 cubes: 100 + 250 = 350.
    EXPECT_EQ(BlockCurrency::Balance(), 350);
    EXPECT_EQ(shop->balance->text, "350");
    EXPECT_FALSE(shop->PopupOpen());
    EXPECT_EQ(analytics->Count("WeaponUpgradesFreeCubesPopUp"), 1);
    // The first report used up the pending request, so a repeated one finds nothing to pay.
    AnswerReward();
    EXPECT_EQ(BlockCurrency::Balance(), 350) << "one report, one reward";
}

TEST_F(ShopTest, ARewardStopsAtTheCap) {
    // 9900 + 250 would be 10150, so the balance is held at 9999.
    Open(9900);
    shop->screen->FreeCubesAd();
    AnswerReward();
    EXPECT_EQ(BlockCurrency::Balance(), 9999);
    EXPECT_EQ(shop->balance->text, "9999");
}

TEST_F(ShopTest, AFreeCubesRewardAfterTheShopClosedStillCounts) {
    Open(100);
    Tap(rt, kFreeCubesPoint);
    EXPECT_EQ(analytics->Count("WeaponUpgradesFreeCubes"), 1);
    // The frame lets the destruction take effect before the answer arrives. The reward must
    // therefore be paid without the shop, and only the balance is read afterwards.
    Object::Destroy(shop->root);
    rt.RunFrames(1);
    AnswerReward();
    EXPECT_EQ(BlockCurrency::Balance(), 350);
}

TEST(UIWeaponReward, ElementsOfLevelsOutsideTheListAreEmpty) {
    Runtime rt;
    game::UIWeaponReward reward;
    reward.settings = std::make_shared<game::PlayerWeaponSettings>();
    reward.settings->unlockables = {WeaponID::AK47, WeaponID::Shotgun};
    reward.element.resize(2);
    // Each element gets just one of its two sprites, so choosing the wrong element or the wrong
    // state gives null and not a match by luck.
    reward.element[0].sprLock = std::make_shared<Sprite>();
    reward.element[1].sprUnlock = std::make_shared<Sprite>();
    // Three ids for two elements: the first two are assigned in order and M4 has no element to go
    // to.
    reward.SetWeaponsID({WeaponID::Shotgun, WeaponID::AK47, WeaponID::M4});
    EXPECT_EQ(reward.element[0].id, WeaponID::Shotgun);
    EXPECT_EQ(reward.element[1].id, WeaponID::AK47);

    Data::WeaponUnlocked(WeaponID::AK47, true);
    // A level goes through the unlockables list to a weapon and then to the element with that id.
    // Level 0 is the AK47, held by element 1 and now unlocked; level 1 is the Shotgun, held by
    // element 0 and still locked.
    EXPECT_EQ(reward.GetSprite(0), reward.element[1].sprUnlock);
    EXPECT_EQ(reward.GetSprite(1), reward.element[0].sprLock);
    // One below the list, the first index past its two entries, and one well beyond.
    for (int level : {-1, 2, 6}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(reward.GetElement(level).id, WeaponID::Unarmed);
        EXPECT_EQ(reward.GetSprite(level), nullptr);
    }
}

}  // namespace
