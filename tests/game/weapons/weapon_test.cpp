/*
 * Checks how a Weapon gets its current values: base values come from the editor or from content,
 * and SetCurrentValues adds the upgrades whose attachments are bought and switched on. The stats
 * record is shared and may be absent, in which case the base stays. Other tests cover how SetID
 * derives the identifier from the object's name, how content fields fill a weapon, and which
 * settings Validate refuses.
 */
#include "game/weapons/weapon.h"

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/weapons/weapon_stats.h"

namespace {

using namespace game;
using Slot = WeaponUpgrade::ID;
using Values = Weapon::Values;

struct WeaponFixture : ::testing::Test {
    engine::Runtime rt;
    // A plain pointer to a component of the created object; the test never deletes it.
    Weapon* weapon = engine::GameObject::Create("Rifle")->AddComponent<Weapon>();
    const Values base{10, 0.5f, 100.f, 60.f};

    void SetUp() override { weapon->values(base); }

    std::shared_ptr<WeaponStats> TwoUpgrades() const {
        // Returned as a shared pointer, because one record can be held by the asset table and by
        // weapons at once.
        return std::make_shared<WeaponStats>(WeaponID::AK47, 300,
                                             std::vector<WeaponUpgrade>{{Slot::Upgrade1, 50, {2, 0.125f, 10.f, 30.f}},
                                                                        {Slot::Upgrade2, 80, {3, 0.0625f, 5.f, 20.f}}});
    }
};

TEST_F(WeaponFixture, WithoutStatsTheEditorValuesStay) {
    // Bought and switched on, but without stats there is nothing to add for the slot, so the base
    // stays.
    weapon->attachmentManager.attachment = {{Slot::Upgrade1, WeaponAttachType::Scope, true, true}};
    weapon->SetCurrentValues();
    EXPECT_EQ(weapon->values(), base);
    EXPECT_EQ(weapon->Stats(), nullptr);
}

TEST_F(WeaponFixture, OnlyBoughtAndSwitchedOnAttachmentsCount) {
    weapon->stats = TwoUpgrades();
    const struct {
        const char* what;
        std::vector<WeaponAttachment> attachments;
        Values expect;
    } cases[] = {
        {"bought but switched off", {{Slot::Upgrade1, WeaponAttachType::Clip, true, false}}, base},
        {"switched on but not bought", {{Slot::Upgrade1, WeaponAttachType::Clip, false, true}}, base},
        {"one clip", {{Slot::Upgrade1, WeaponAttachType::Clip, true, true}}, {12, 0.375f, 110.f, 60.f}},
        {"a second entry of the slot is the enabled one",
         {{Slot::Upgrade2, WeaponAttachType::Clip, true, false}, {Slot::Upgrade2, WeaponAttachType::Scope, true, true}},
         {13, 0.4375f, 105.f, 20.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetCurrentValues replaces what values() returns, so the base is put back before each
        // case.
        weapon->values(base);
        weapon->attachmentManager.attachment = c.attachments;
        weapon->SetCurrentValues();
        // One clip gives 10 + 2 = 12, 0.5 - 0.125 = 0.375 and 100 + 10 = 110 and keeps fov 60; the
        // scope in slot 2 gives 13, 0.4375 and 105 and sets fov 20.
        EXPECT_EQ(weapon->values(), c.expect);
        EXPECT_EQ(weapon->damage(), c.expect.damage);
        EXPECT_EQ(weapon->fireRate(), c.expect.fireRate);
        EXPECT_EQ(weapon->range(), c.expect.range);
        EXPECT_EQ(weapon->fov(), c.expect.fov);
    }
}

// The comparison ignores case but not the underscore, so \"ak47\" does not reach AK_47. With
// several matches the last one wins: \"crossbow\" is held by Crossbow and SimpleCrossbow and gives
// the latter. \"Knife\" and an empty name leave the id unchanged.
TEST_F(WeaponFixture, SetIDTakesTheLastIdentifierWhoseNameHoldsTheObjectName) {
    const struct {
        const char* name;
        WeaponID expect;
    } cases[] = {
        {"ak47", WeaponID::AK47},       {"AK_47", WeaponID::AK_47},     {"saber", WeaponID::GreenSaber},
        {"Sniper", WeaponID::ArmySniper}, {"crossbow", WeaponID::SimpleCrossbow},
        {"Knife", WeaponID::Shotgun},   {"", WeaponID::Shotgun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        weapon->id = WeaponID::Shotgun;  // what a name without a match leaves
        weapon->gameObject()->name = c.name;
        weapon->SetID();
        EXPECT_EQ(weapon->id, c.expect);
    }
}

TEST_F(WeaponFixture, ContentNamesTheSharedStatsAndSetsTheBaseValues) {
    auto stats = TwoUpgrades();
    // Added before the fields are read, because content refers to the stats by this name.
    engine::Assets::Add("AK47", stats);
    const engine::TypeInfo& info = *engine::TypeRegistry::Find("Weapon");
    engine::ReadFields(info, weapon,
                       {{"id", 5},
                        {"stats", "AK47"},
                        {"_values", {{"damage", 30}, {"fireRate", 0.25}, {"range", 200}, {"fov", 40}}},
                        {"attachmentManager",
                         {{"attachment", {{{"_upgradeID", 2}, {"_type", 2}, {"unlocked", true}, {"on", true}}}}}}},
                       engine::NoReferences());
    EXPECT_EQ(weapon->id, WeaponID::AK47);
    // The same object, not an equal copy.
    EXPECT_EQ(weapon->Stats(), stats.get());
    weapon->SetCurrentValues();
    // The attachment entry enables slot 2 as a scope: 30 + 3 = 33, 0.25 - 0.0625 = 0.1875, 200 + 5
    // = 205, and fov 20 in place of 40.
    EXPECT_EQ(weapon->values(), Values(33, 0.1875f, 205.f, 20.f));
}

TEST(WeaponSettings, ValuesThatCannotMakeAWeaponAreRefusedByName) {
    const struct {
        void (*set)(Weapon&);
        const char* says;
    } cases[] = {
        {[](Weapon& w) { w.bulletsPerClip = -1; }, "bulletsPerClip must not be negative"},
        {[](Weapon& w) { w.projectileCount = 0; }, "projectileCount must be at least 1"},
        {[](Weapon& w) { w.burstShots = 0; }, "burstShots must be at least 1"},
        {[](Weapon& w) { w.reloadTime = -1.f; }, "reloadTime must not be negative"},
        {[](Weapon& w) { w.bulletsToReload = 0; }, "bulletsToReload must be at least 1"},
    };
    // An untouched weapon passes with an empty text, so each message below is owed to the one
    // setting its case changes.
    EXPECT_EQ(Weapon().Validate(), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // A new weapon for each case keeps one bad setting from carrying over to the next.
        Weapon weapon;
        c.set(weapon);
        // Searches within the text, so the message may hold more than the expected words.
        EXPECT_NE(weapon.Validate().find(c.says), std::string::npos) << weapon.Validate();
    }
}

}  // namespace
