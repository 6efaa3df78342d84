/*
 * Checks that part flags pass through PlayerPrefs and decide which parts of a weapon model are
 * active, and that an image component picks its sprite by index and unlock state. The fixture puts
 * three hidden parts into one manager; tests then change flags through SetAttachment, by writing
 * PlayerPrefs before Initialize, or in memory with Set. Results are read back as stored keys, as
 * active parts and as lookup results. Positions carry meaning: 0 and 2 are the scopes, 1 is the
 * clip.
 */
#include "game/weapons/weapon_attachment_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/image.h"
#include "game/weapons/weapon_image_swap.h"
#include "game/weapons/weapon_stats.h"

namespace {

using namespace game;
using engine::PlayerPrefs;
using Slot = WeaponUpgrade::ID;
using Kind = WeaponAttachType;

// An AK47 model with two scopes (Upgrade1, Upgrade3) and a clip (Upgrade2), every part hidden as a scene has it.
struct AttachmentFixture : ::testing::Test {
    // Declared first, so it is constructed before the model is created and destroyed after the
    // other members.
    engine::Runtime rt;
    engine::GameObject* model = engine::GameObject::Create("AK47");
    WeaponAttachmentManager manager;

    void SetUp() override {
        manager.Set(WeaponID::AK47);
        for (auto [slot, kind, name] : {std::tuple{Slot::Upgrade1, Kind::Scope, "LowScope"},
                                        std::tuple{Slot::Upgrade2, Kind::Clip, "Clip"},
                                        std::tuple{Slot::Upgrade3, Kind::Scope, "HighScope"}}) {
            engine::GameObject* part = engine::GameObject::Create(name, model->transform());
            part->SetActive(false);
            // Both flags start false, and the parts go in by slot, so index i holds the part of
            // slot i + 1.
            manager.attachment.push_back({slot, kind, false, false, part});
        }
    }

    // The index must be 0 to 2: Get returns null outside the list, and the result is dereferenced
    // here.
    bool Shows(int index) { return manager.Get(index)->activeSelf(); }
};

TEST_F(AttachmentFixture, FlagsAreSavedUnderExactKeysAsOneOrZero) {
    manager.SetAttachment(Slot::Upgrade2, true, false);
    // The default of -1 tells a missing key from a stored 0, which matters for the second flag.
    EXPECT_EQ(PlayerPrefs::GetInt("AK47_Upgrade2_Clip_unlocked", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("AK47_Upgrade2_Clip_on", -1), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("AK47_Upgrade1_Scope_unlocked"));

    WeaponAttachmentManager fresh = manager;
    // With both flags forced to true first, a false after Load can only have come from the load
    // itself.
    for (WeaponAttachment& a : fresh.attachment) a.Set(true, true);
    fresh.Load();
    EXPECT_TRUE(fresh.Get(1)->unlocked);
    EXPECT_FALSE(fresh.Get(1)->on);
    EXPECT_FALSE(fresh.Get(0)->unlocked) << "a missing key reads false";
    EXPECT_FALSE(fresh.Get(0)->on);
}

TEST_F(AttachmentFixture, AnAttachmentWithoutASlotKeepsItsFlagsInMemory) {
    WeaponAttachment loose{Slot::None, Kind::Other, true, true};
    loose.Save(WeaponID::AK47);
    EXPECT_FALSE(PlayerPrefs::HasKey("AK47_None_Other_unlocked"));
    EXPECT_FALSE(PlayerPrefs::HasKey("AK47_None_Other_on"));
    // Plants a 0 under the key this entry would use. If Load read it, `on` would turn false, so
    // staying true shows that slot None is left out of loading as well as saving.
    PlayerPrefs::SetInt("AK47_None_Other_on", 0);
    loose.Load(WeaponID::AK47);
    EXPECT_TRUE(loose.unlocked);
    EXPECT_TRUE(loose.on);
}

TEST_F(AttachmentFixture, OnlyTheHighestSwitchedOnPartOfAKindShows) {
    // Written straight to the store, so Initialize has to load the flags itself before it chooses
    // a part.
    PlayerPrefs::SetInt("AK47_Upgrade1_Scope_unlocked", 1);
    PlayerPrefs::SetInt("AK47_Upgrade1_Scope_on", 1);
    PlayerPrefs::SetInt("AK47_Upgrade3_Scope_unlocked", 1);
    PlayerPrefs::SetInt("AK47_Upgrade3_Scope_on", 1);
    manager.Initialize();
    EXPECT_FALSE(Shows(0));
    EXPECT_FALSE(Shows(1)) << "an unbought part stays as the scene has it";
    EXPECT_TRUE(Shows(2));

    // Switching the higher scope off hands the view to the lower one, whose flags are still both
    // 1; switching it on again below takes the view back.
    manager.SetAttachment(Slot::Upgrade3, true, false);
    EXPECT_TRUE(Shows(0));
    EXPECT_FALSE(Shows(2));
    EXPECT_EQ(PlayerPrefs::GetInt("AK47_Upgrade3_Scope_on", -1), 0);

    manager.SetAttachment(Slot::Upgrade3, true, true);
    EXPECT_FALSE(Shows(0));
    EXPECT_TRUE(Shows(2));
}

TEST_F(AttachmentFixture, ALowerPartShowsOnlyWhenBoughtAndOn) {
    manager.Get(0)->Set(false, true);  // switched on but never bought
    // Made active by hand, so the check below proves that SetAttachment hid the part, not that it
    // was hidden all along.
    manager.Get(0)->gameObject()->SetActive(true);
    manager.SetAttachment(Slot::Upgrade3, true, false);
    EXPECT_FALSE(Shows(0));
    EXPECT_FALSE(Shows(2));
}

TEST_F(AttachmentFixture, LookupsBySlotKindAndIndex) {
    manager.SetAttachment(Slot::Upgrade1, true, false);
    manager.SetAttachment(Slot::Upgrade3, true, true);
    EXPECT_EQ(manager.GetFirstEnable(Slot::Upgrade1), nullptr) << "bought but switched off";
    // Index 0 is a scope too but is switched off, so the enabled lookup passes over it, while
    // GetFirst ignores the flags and returns it.
    EXPECT_EQ(manager.GetFirstEnable(Kind::Scope), manager.Get(2));
    EXPECT_EQ(manager.GetFirstEnable(Kind::Clip), nullptr);
    EXPECT_EQ(manager.GetFirst(Kind::Scope), manager.Get(0));
    EXPECT_EQ(manager.GetFirst(Slot::Upgrade2), manager.Get(1));
    EXPECT_EQ(manager.GetFirst(Kind::Muzzle), nullptr);
    EXPECT_EQ(manager.Get(Kind::Scope), (std::vector{manager.Get(0), manager.Get(2)}));
    EXPECT_EQ(manager.Get(Slot::None), std::vector<WeaponAttachment*>{});
    EXPECT_EQ(manager.Get(-1), nullptr);
    EXPECT_EQ(manager.Get(3), nullptr);
    EXPECT_EQ(manager.Get(2)->upgradeIDToInt(), 3);

    const WeaponStats stats(WeaponID::AK47, 0, {{Slot::Upgrade1, 10, {5, 0.f, 0.f, 20.f}},
                                                {Slot::Upgrade3, 10, {1, 0.f, 0.f, 30.f}}});
    // Only Upgrade3 is enabled: damage 10 + 1 = 11, interval and range gain 0, and its scope
    // replaces fov 60 with 30. The 5 damage of the switched-off Upgrade1 must not appear.
    EXPECT_EQ(stats.GetValues({10, 0.5f, 100.f, 60.f}, manager), Weapon::Values(11, 0.5f, 100.f, 30.f));
}

TEST(WeaponImageSwap, ShowsTheColourOrGreyPictureOfTheIndex) {
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("Picture");
    auto* image = go->AddComponent<engine::Image>();
    auto* swap = go->AddComponent<WeaponImageSwap>();
    auto sprite = [] { return std::make_shared<engine::Sprite>(); };
    swap->m_Grey = {sprite(), sprite()};
    // One colour picture against two grey ones makes index 1 valid in one list and outside the
    // other.
    swap->m_Colour = {sprite()};
    swap->m_Index = 1;
    swap->SetWeapon();
    EXPECT_EQ(image->sprite, swap->m_Grey[1]);

    swap->m_WeaponUnlocked = true;
    engine::LogCapture log;
    swap->SetWeapon();
    // An index outside the list is logged and leaves the picture as it was.
    EXPECT_EQ(image->sprite, swap->m_Grey[1]);
    EXPECT_TRUE(log.Contains("m_Index is outside m_Colour"));
    swap->m_Index = 0;
    swap->SetWeapon();
    EXPECT_EQ(image->sprite, swap->m_Colour[0]);
}

}  // namespace
