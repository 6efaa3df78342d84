/*
 * Loads the weapon settings asset and checks that its templates, their weapon components and their
 * stats agree on identifiers. Item can be asked by list position or by WeaponID, and the tests
 * compare the two before and after Sort. Validation is tried on a list built by hand, and the
 * presets component is only checked for being creatable by name.
 */
#include "game/weapons/player_weapon_settings.h"

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/weapons/player_presets.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_stats.h"

namespace {

using namespace game;

struct ShippedSettings : ::testing::Test {
    // Declared before settings because members are built in order: the runtime has to exist when
    // the asset is loaded, and it outlives the fixture's hold on it.
    engine::Runtime rt;
    std::shared_ptr<PlayerWeaponSettings> settings = engine::Assets::Load<PlayerWeaponSettings>("PlayerWeaponSettings");
};

TEST_F(ShippedSettings, ListTheStartingSetAsWeaponTemplates) {
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Unlockables(), (std::vector<WeaponID>{WeaponID::AK47, WeaponID::Shotgun}));
    const WeaponID starting[] = {WeaponID::Unarmed, WeaponID::Machete, WeaponID::M1911, WeaponID::Shotgun,
                                 WeaponID::AK47};
    for (WeaponID id : starting) {
        SCOPED_TRACE(ToString(id));
        engine::Template weapon = settings->Item(id);
        ASSERT_TRUE(weapon);
        engine::GameObject* copy = weapon.Instantiate();
        ASSERT_NE(copy, nullptr);
        auto* component = copy->GetComponent<Weapon>();
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->id, id);
        ASSERT_NE(component->Stats(), nullptr);
        EXPECT_EQ(component->Stats()->id(), id);
        EXPECT_TRUE(component->Stats()->weapon() == weapon);  // the stats name the same template back
    }
    EXPECT_FALSE(settings->Item(WeaponID::MP5));
    // A plain int asks by position. With five entries, 0 to 4 are valid, and -1 and 5 give an
    // empty template instead of failing.
    EXPECT_FALSE(settings->Item(-1));
    EXPECT_FALSE(settings->Item(5));
    EXPECT_TRUE(settings->Item(4) == settings->Item(WeaponID::AK47));
}

TEST_F(ShippedSettings, SortPutsEachTemplateAtItsIdentifier) {
    ASSERT_NE(settings, nullptr);
    // Sorts a copy, so the loaded settings keep their list order and can serve for comparison at
    // the end.
    PlayerWeaponSettings sorted = *settings;
    sorted.Sort();
    // Sorting keeps the list at five slots, so only identifiers 0 to 4 have a place. The AK47 sat
    // at position 4 before, but its identifier is 5, so it drops out.
    ASSERT_EQ(sorted.Weapons().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(sorted.Item(i) == sorted.Item(static_cast<WeaponID>(i)));
    }
    EXPECT_FALSE(sorted.Item(4));                 // no MP5 among them: an empty slot
    EXPECT_FALSE(sorted.Item(WeaponID::AK47));    // identifier 5 has no slot in five
    EXPECT_TRUE(sorted.Item(3) == settings->Item(WeaponID::Shotgun));
}

TEST_F(ShippedSettings, ATemplateThatIsNoWeaponIsRefusedByItsPlace) {
    PlayerWeaponSettings settings;
    // The empty template at index 1 is passed over, and the message names index 2, so places are
    // counted from zero.
    settings.weapons = {engine::Template::Load("weapons/Machete"), engine::Template(), engine::Template::Load("UIFader")};
    EXPECT_EQ(settings.Validate(), "weapons[2]: template 'UIFader' is not a weapon with a known id");
    settings.weapons.pop_back();
    EXPECT_EQ(settings.Validate(), "");
}

TEST(PlayerPresets, IsAComponentWithNothingToSet) {
    engine::Runtime rt;
    EXPECT_NE(engine::GameObject::Create("Player")->AddComponent("PlayerPresets"), nullptr);
}

}  // namespace
