/*
 * Pins down the numbers and names of the weapon enums, the arithmetic of Values, and how
 * WeaponStats folds enabled upgrades into a base. Enum values are read from and written to JSON
 * through FieldCodec, which the stats test then uses for a whole record. The fold is driven by an
 * attachment manager: the attachments say which slots count and which of them are scopes, the
 * stats say what each slot adds.
 */
#include "game/weapons/weapon_stats.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "game/weapons/weapon_type.h"

namespace {

using namespace game;
using Slot = WeaponUpgrade::ID;
using Values = Weapon::Values;

TEST(WeaponID, NumbersAndNamesAreFixed) {
    const std::pair<WeaponID, const char*> fixed[] = {
        {WeaponID::Unarmed, "Unarmed"},     {WeaponID::Machete, "Machete"},
        {WeaponID::AK47, "AK47"},           {WeaponID::Crossbow, "Crossbow"},
        {WeaponID::PlasmaBow, "PlasmaBow"}, {WeaponID::Katana, "Katana"},
        {WeaponID::AK_47, "AK_47"},         {WeaponID::GrenadeLauncher, "GrenadeLauncher"}};
    // Paired with the list above by index, so both must keep the same order and length. Content
    // may give a weapon as a number, so a renumbered entry would make existing content mean
    // another weapon.
    const int numbers[] = {0, 1, 5, 23, 29, 49, 52, 56};
    for (size_t i = 0; i < std::size(fixed); ++i) {
        EXPECT_EQ(static_cast<int>(fixed[i].first), numbers[i]);
        EXPECT_EQ(ToString(fixed[i].first), fixed[i].second);
    }
    // A value without a name, here the one after 56, prints as its number.
    EXPECT_EQ(ToString(static_cast<WeaponID>(57)), "57");
    EXPECT_EQ(static_cast<int>(WeaponType::BlowForward), 14);
    EXPECT_EQ(ToString(Slot::Upgrade3), "Upgrade3");
    EXPECT_EQ(ToString(WeaponAttachType::Muzzle), "Muzzle");
}

TEST(WeaponID, ContentNamesWeaponsByNameOrNumber) {
    // Names must match in case, so \"ak47\" is refused. Numbers must be whole and in range: 56 is
    // read, while 57, -1 and 2.5 throw, and so does null.
    const struct {
        engine::Json written;
        std::optional<WeaponID> read;  // none: refused
    } cases[] = {{"AK_47", WeaponID::AK_47}, {"GreenSaber", WeaponID::GreenSaber}, {0, WeaponID::Unarmed},
                 {56, WeaponID::GrenadeLauncher}, {57, std::nullopt}, {-1, std::nullopt}, {"ak47", std::nullopt},
                 {2.5, std::nullopt}, {nullptr, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.dump());
        // Starts as a weapon that no row expects, so a read that left it untouched could not pass.
        WeaponID id = WeaponID::Machete;
        if (c.read) {
            engine::FieldCodec<WeaponID>::Read(c.written, id, engine::NoReferences());
            EXPECT_EQ(id, *c.read);
        } else {
            EXPECT_THROW(engine::FieldCodec<WeaponID>::Read(c.written, id, engine::NoReferences()), engine::FieldError);
        }
    }
    EXPECT_EQ(engine::FieldCodec<WeaponID>::Write(WeaponID::Katana, engine::NoReferences()), "Katana");
}

TEST(WeaponValues, AddingShortensTheIntervalAndKeepsTheLeftFov) {
    // The fractions are sums of powers of two, so float results are exact. An upgrade's fireRate
    // is taken off the interval, 0.5 - 0.125 = 0.375, and subtracting gives it back, 0.625; fov
    // stays 60 both ways.
    const Values base(10, 0.5f, 100.f, 60.f), up(5, 0.125f, 20.f, 30.f);
    EXPECT_EQ(base + up, Values(15, 0.375f, 120.f, 60.f));
    EXPECT_EQ(base - up, Values(5, 0.625f, 80.f, 60.f));
}

class WeaponStatsTest : public ::testing::Test {
protected:
    const Values base{10, 0.5f, 100.f, 60.f};
    const WeaponStats stats{WeaponID::AK47,
                            300,
                            {{Slot::Upgrade1, 50, {2, 0.125f, 10.f, 30.f}},
                             {Slot::Upgrade2, 80, {3, 0.0625f, 5.f, 20.f}},
                             {Slot::Upgrade3, 90, {4, 0.f, 0.f, 10.f}}}};

    // Slots with an attachment that is unlocked and switched on, and its kind; before each a switched-off one.
    static WeaponAttachmentManager Enabled(std::map<Slot, WeaponAttachType> on) {
        WeaponAttachmentManager manager;
        for (auto [slot, kind] : on) {
            manager.attachment.push_back({slot, WeaponAttachType::Other, true, false});
            manager.attachment.push_back({slot, kind, true, true});
        }
        return manager;
    }
};

TEST_F(WeaponStatsTest, GetValuesFoldsTheEnabledUpgradesInSlotOrder) {
    // Two upgrades give damage 10 + 2 + 3 = 15, interval 0.5 - 0.125 - 0.0625 = 0.3125 and range
    // 100 + 10 + 5 = 115. The fov stays 60 unless an enabled part is a scope; with scopes in slots
    // 1 and 3 the fov goes from 60 to 30 and ends at 10.
    const struct {
        const char* what;
        std::map<Slot, WeaponAttachType> on;
        Values expect;
    } cases[] = {
        {"nothing bought", {}, base},
        {"two upgrades, no scope",
         {{Slot::Upgrade1, WeaponAttachType::Clip}, {Slot::Upgrade2, WeaponAttachType::Muzzle}},
         {15, 0.3125f, 115.f, 60.f}},
        {"a scope sets its own fov",
         {{Slot::Upgrade1, WeaponAttachType::Clip}, {Slot::Upgrade2, WeaponAttachType::Scope}},
         {15, 0.3125f, 115.f, 20.f}},
        {"the later scope wins",
         {{Slot::Upgrade1, WeaponAttachType::Scope}, {Slot::Upgrade3, WeaponAttachType::Scope}},
         {16, 0.375f, 110.f, 10.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stats.GetValues(base, Enabled(c.on)), c.expect);
    }
}

TEST_F(WeaponStatsTest, GetUpgradeFindsTheFirstOfASlot) {
    ASSERT_NE(stats.GetUpgrade(Slot::Upgrade2), nullptr);
    EXPECT_EQ(stats.GetUpgrade(Slot::Upgrade2)->Cost(), 80);
    // A slot without an upgrade gives null, not a default entry.
    EXPECT_EQ(stats.GetUpgrade(Slot::None), nullptr);
    EXPECT_EQ(stats.WeaponCost(), 300);
    EXPECT_EQ(stats.id(), WeaponID::AK47);
}

TEST_F(WeaponStatsTest, ReadsFromContentFields) {
    WeaponStats read;
    // The weapon and the upgrade slot are given as numbers here; 23 has to come out as Crossbow.
    engine::Json j = {
        {"_id", 23},
        {"cost", 120},
        {"upgrade",
         {{{"id", 1}, {"cost", 40}, {"values", {{"damage", 2}, {"fireRate", 0.1}, {"range", 3}, {"fov", 40}}}}}}};
    // The reader asks for a reference codec, but this record holds no object references, so both
    // directions just return null.
    struct NoRefs : engine::RefCodec {
        engine::Json Encode(const engine::Object*) const override { return nullptr; }
        engine::Object* Decode(const engine::Json&) const override { return nullptr; }
    };
    engine::FieldCodec<WeaponStats>::Read(j, read, NoRefs());
    EXPECT_EQ(read.id(), WeaponID::Crossbow);
    EXPECT_EQ(read.WeaponCost(), 120);
    ASSERT_EQ(read.Upgrade().size(), 1u);
    EXPECT_EQ(read.Upgrade()[0].values, Values(2, 0.1f, 3.f, 40.f));
}

}  // namespace
