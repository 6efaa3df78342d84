/*
 * Lays pickups near the armed player, brings them into contact or sends them the use message, and
 * checks ammunition, unlocks, the shown weapon and whether the pickup is gone. Lay creates a
 * pickup out of reach so a test can alter it first, and Touch then moves it onto the player. Older
 * swaps the component on a laid pickup, so both forms can be tried from one template. Results are
 * read from the weapon set, the saved preferences and the audio log. A Ref taken before contact
 * tells whether the pickup survived.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/content/templates.h"
#include "engine/math/quaternion_math.h"
#include "engine/services/player_prefs.h"
#include "game/frontend/ui_manager.h"
#include "game/weapons/ammo_pickup_c17.h"
#include "game/weapons/earn_ammo_script.h"
#include "game/weapons/weapon_pickup_c17.h"
#include "tests/game/weapons/armed_player.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::WeaponID;

// The armed player with pickups laid where it stands, so they are taken the moment they appear.
class PickupTest : public weapons_test::ArmedPlayer {
protected:
    void SetUp() override {
        ArmedPlayer::SetUp();
        MakeHud();
    }

    // A pickup from its template, a few steps ahead; Touch brings it to the player.
    GameObject* Lay(const std::string& name) {
        // Five units away along z, the pickup is not taken yet, which leaves time to change its
        // fields before Touch.
        GameObject* copy = engine::Templates::Instantiate("pickups/" + name, Position() + engine::Vector3(0.f, 0.f, 5.f),
                                                          engine::QuaternionMath::Identity());
        // An EXPECT because the ASSERT macros return without a value and so cannot be used in a
        // function that returns one.
        EXPECT_NE(copy, nullptr) << name;
        rt.RunFrames(1);
        return copy;
    }

    // Moves the pickup and not the player, then runs 0.1 s so that the contact is noticed.
    void Touch(GameObject* pickup) {
        pickup->transform()->SetPosition(Position() + engine::Vector3(0.f, -0.5f, 0.f));
        rt.RunSeconds(0.1f);
    }

    // The older form of the same pickup in place of the newer one.
    GameObject* Older(GameObject* pickup) {
        // The identifier is copied before the newer component is destroyed. Destroying it at once
        // means that only the older form is there when the next frame runs.
        auto* newer = pickup->GetComponent<game::WeaponPickupC17>();
        auto* older = pickup->AddComponent<game::WeaponPickup>();
        older->weaponID = newer->weaponID;
        engine::Object::DestroyImmediate(newer);
        rt.RunFrames(1);
        return pickup;
    }

    game::Weapon* Carried(WeaponID id) const { return weapons->Item(id); }

    // Gives the first match or null. The pointer leads into the log, so read it before the log is
    // cleared or more frames run.
    static const engine::AudioEvent* Heard(const std::string& clip) {
        for (const auto& e : engine::AudioSystem::Current().events())
            if (e.clip == clip) return &e;
        return nullptr;
    }
};

TEST_F(PickupTest, AmmunitionForAWeaponNotCarriedIsBankedUnderItsNameAndThePickupGoes) {
    GameObject* pickup = Lay("AK47Ammo");
    // The player's set has no MP5, so the rounds go to the number saved under that name: 5 already
    // there plus 30 from the pickup makes 35.
    pickup->GetComponent<game::AmmoPickupC17>()->weaponID = WeaponID::MP5;
    engine::Ref<GameObject> alive(pickup);
    PlayerPrefs::SetInt("MP5", 5);
    Touch(pickup);
    EXPECT_EQ(PlayerPrefs::GetInt("MP5"), 35);
    EXPECT_FALSE(alive);
    EXPECT_NE(Heard("Pickup"), nullptr);
}

TEST_F(PickupTest, AmmunitionFillsTheReserveUpToItsMaximumAndAFullReserveKeepsThePickup) {
    // The pickup holds 30 and the reserve stops at 999. From 990 the sum would be 1020, so 999 is
    // kept and the pickup is still used up. At 999 nothing fits and it stays; a reserve of 1200,
    // already over the maximum, is not cut down.
    const struct {
        int reserve;
        int after;
        bool taken;
    } cases[] = {{100, 130, true}, {990, 999, true}, {999, 999, false}, {1200, 1200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reserve);
        engine::AudioSystem::Current().ClearEvents();
        Carried(WeaponID::AK47)->ammo = c.reserve;
        GameObject* pickup = Lay("AK47Ammo");
        engine::Ref<GameObject> alive(pickup);
        Touch(pickup);
        EXPECT_EQ(Carried(WeaponID::AK47)->ammo, c.after);
        EXPECT_EQ(static_cast<bool>(alive), !c.taken);
        if (!c.taken) {
            const engine::AudioEvent* full = Heard("AmmoFull");
            ASSERT_NE(full, nullptr);
            EXPECT_FLOAT_EQ(full->volume, 0.75f);
            // A refused pickup is still lying on the player and would otherwise be there for the
            // next case.
            engine::Object::Destroy(pickup);
        }
    }
}

TEST_F(PickupTest, TheOlderWeaponPickupWaitsForEmptyHandsButTheUseRayTakesItAlways) {
    GameObject* pickup = Older(Lay("ShotgunPickup"));
    engine::Ref<GameObject> alive(pickup);
    // Starting from zero makes the later check exact: the use message must add one full clip, and
    // the touch before it nothing.
    Carried(WeaponID::Shotgun)->ammo = 0;
    Touch(pickup);
    EXPECT_TRUE(alive) << "the player carries counted weapons";
    // Sends the use message straight to the pickup, which skips the empty-hands condition that
    // held back the touch.
    pickup->SendMessage("PickUpItem");
    rt.RunSeconds(1.2f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Carried(WeaponID::Shotgun)->ammo, Carried(WeaponID::Shotgun)->bulletsPerClip);
    EXPECT_EQ(weapons->activeWeapon->id, WeaponID::Shotgun);
}

TEST_F(PickupTest, TheNewerWeaponPickupSwitchesOnlyFromBareHandsAndBringsBackADroppedWeapon) {
    Hold(WeaponID::M1911);
    Touch(Lay("AK47Pickup"));
    rt.RunSeconds(1.2f);
    EXPECT_EQ(weapons->activeWeapon->id, WeaponID::M1911);

    // Dropping the shotgun clears its unlock, so the pickup has to restore it and not just add
    // rounds. Bare hands are then needed for the switch.
    weapons->DropWeapon(WeaponID::Shotgun);
    Hold(WeaponID::Unarmed);
    Touch(Lay("ShotgunPickup"));
    rt.RunSeconds(1.2f);
    EXPECT_TRUE(Carried(WeaponID::Shotgun)->unlocked);
    EXPECT_EQ(weapons->activeWeapon->id, WeaponID::Shotgun);
}

TEST_F(PickupTest, OverTheCarryLimitTheHeldDroppableWeaponGoesElseTheFirstOtherOne) {
    const struct {
        WeaponID held;
        WeaponID dropped;
    } cases[] = {{WeaponID::AK47, WeaponID::AK47}, {WeaponID::Machete, WeaponID::M1911}};
    for (const auto& c : cases) {
        SCOPED_TRACE(game::ToString(c.held));
        // The case before left one of these two dropped, so both are restored first.
        for (WeaponID id : {WeaponID::M1911, WeaponID::AK47}) Carried(id)->unlocked = true;
        weapons->DropWeapon(WeaponID::Shotgun);
        // With the shotgun dropped, the limit is set to what is carried now, so taking it back
        // goes one over and forces a drop. A held AK47 is itself dropped; a held machete is not
        // droppable, so the M1911 goes instead.
        weapons->maxWeapons = weapons->totalWeapons;
        Hold(c.held);
        Older(Lay("ShotgunPickup"))->SendMessage("PickUpItem");
        EXPECT_TRUE(Carried(WeaponID::Shotgun)->unlocked);
        EXPECT_FALSE(Carried(c.dropped)->unlocked);
        EXPECT_EQ(weapons->totalWeapons, weapons->maxWeapons);
        // Lets any weapon switch finish before the next case puts another weapon in hand.
        rt.RunSeconds(1.2f);
    }
}

TEST_F(PickupTest, TheAmmunitionRewardRefillsTheWeaponInHandNeverLoweringItAndCountsTheReward) {
    auto* reward = GameObject::Create("AmmoButton")->AddComponent<game::EarnAmmoScript>();
    GameObject* label = GameObject::Create("WatchVideoText");
    reward->watchVideoText = engine::Ref<GameObject>(label);
    const engine::Ref<GameObject> labelAlive(label);
    rt.RunFrames(1);
    // The reward raises the count to a level and does not add to it: 3 becomes 30, not 33, and 200
    // stays. The machete's level is 4.
    const struct {
        WeaponID held;
        int before, after;
    } cases[] = {{WeaponID::Machete, 0, 4}, {WeaponID::AK47, 3, 30}, {WeaponID::AK47, 200, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(game::ToString(c.held) + " " + std::to_string(c.before));
        Hold(c.held)->ammo = c.before;
        reward->RewardAmmo();
        EXPECT_EQ(Carried(c.held)->ammo, c.after);
    }
    // All three rewards count, including the one that left 200 rounds unchanged.
    EXPECT_EQ(ui->AdsCount(), 3);
    rt.RunFrames(1);
    EXPECT_FALSE(labelAlive);
}

}  // namespace
