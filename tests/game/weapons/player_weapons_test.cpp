/*
 * Drives the player's weapon set with keys, the wheel and direct calls, and checks which weapon is
 * shown, unlocked and counted. A switch normally takes time: it sounds, lowers the old weapon and
 * then shows the new one, so most tests let the clock run before looking. Early in a level the
 * switch completes within the call, which is why those tests use a fixture that spawns the player
 * itself. The last test passes damage through the lean collider and looks for its effect on the
 * player.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "game/player/fps_player.h"
#include "game/weapons/lean_collider_damage.h"
#include "game/weapons/pain_fade.h"
#include "tests/game/weapons/armed_player.h"

namespace {

using namespace game;

// Matches by name, so a test must give changesnd a clip called "Change" before it switches.
int ChangeSounds() {
    int n = 0;
    for (const auto& e : engine::AudioSystem::Current().events()) n += e.clip == "Change" ? 1 : 0;
    return n;
}
using weapons_test::ArmedPlayer;
using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

class WeaponSet : public ArmedPlayer {
protected:
    // Sword stands for no weapon at all. It is not in the player's set, so it cannot be mistaken
    // for a weapon that is really shown.
    WeaponID Shown() const { return weapons->activeWeapon ? weapons->activeWeapon->id : WeaponID::Sword; }

    // The default 1.2 s lets a switch finish; a shorter wait could still find the old weapon in
    // hand.
    void Key(KeyCode key, float settle = 1.2f) {
        in.Tap(key);
        rt.RunSeconds(settle);
    }
};

TEST_F(WeaponSet, TheListFollowsTheTemplatesAndTheUnlocks) {
    ASSERT_EQ(weapons->Count(), 5);
    const WeaponID order[] = {WeaponID::Unarmed, WeaponID::Machete, WeaponID::M1911, WeaponID::Shotgun, WeaponID::AK47};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(weapons->Item(i)->id, order[i]);
        EXPECT_TRUE(weapons->Item(i)->unlocked);
        EXPECT_EQ(weapons->Item(i)->gameObject()->name, ToString(order[i]));
    }
    EXPECT_EQ(Shown(), WeaponID::Unarmed);
    EXPECT_EQ(weapons->totalWeapons, 3);  // the hands and the machete take no carry slot
    EXPECT_EQ(weapons->maxWeapons, 13);
}

TEST_F(WeaponSet, NumberKeysPickByListIndexAndOnlyOneWeaponIsShown) {
    // The digit is the list index, counted from zero with the hands at 0, so 4 is the AK47 and 2
    // the M1911.
    Key(KeyCode::Alpha4);
    EXPECT_EQ(Shown(), WeaponID::AK47);
    Key(KeyCode::Alpha2);
    EXPECT_EQ(Shown(), WeaponID::M1911);
    int active = 0;
    for (const auto& weapon : weapons->Weapons()) active += weapon->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    Key(KeyCode::H);
    EXPECT_EQ(Shown(), WeaponID::Unarmed);
    // Takes out the shotgun first, so that the 0 key has a weapon to put away.
    Key(KeyCode::Alpha3);
    Key(KeyCode::Alpha0);
    EXPECT_EQ(Shown(), WeaponID::Unarmed);
    Key(KeyCode::Alpha9);  // no weapon at 9
    EXPECT_EQ(Shown(), WeaponID::Unarmed);
}

TEST_F(WeaponSet, ASwitchSoundsAndLowersTheOldWeaponBeforeRaisingTheNew) {
    weapons->changesnd = engine::AudioClip::Create("Change", 0.2f);
    weapons->SelectWeapon(WeaponID::M1911);
    // Two frames in, the sound has already played but the old weapon is still shown; 0.2 s later
    // the new one has replaced it.
    rt.RunFrames(2);
    EXPECT_EQ(Shown(), WeaponID::Unarmed);
    EXPECT_EQ(ChangeSounds(), 1);
    rt.RunSeconds(0.2f);
    EXPECT_EQ(Shown(), WeaponID::M1911);
}

TEST_F(WeaponSet, TheKeyOfTheShownWeaponDoesNothing) {
    Key(KeyCode::Alpha2);
    ASSERT_EQ(Shown(), WeaponID::M1911);
    // A real switch would stamp a new time, so an unchanged value shows that none began, which the
    // shown weapon alone could not tell.
    const float switchedAt = weapons->switchTime;
    Key(KeyCode::Alpha2);
    EXPECT_EQ(weapons->switchTime, switchedAt);
}

TEST_F(WeaponSet, TheWheelStepsThroughUnlockedWeaponsWrappingRound) {
    // Leaves a gap at index 1. Scrolling down from the hands at 0 wraps to the AK47 at 4, the
    // bracket key wraps forward to 0, and its next press skips 1 and lands on the M1911 at 2.
    weapons->DropWeapon(WeaponID::Machete);
    in.Scroll(engine::Vector2(0.f, -1.f));
    rt.RunSeconds(1.2f);
    EXPECT_EQ(Shown(), WeaponID::AK47);
    Key(KeyCode::RightBracket);
    EXPECT_EQ(Shown(), WeaponID::Unarmed);
    Key(KeyCode::RightBracket);
    EXPECT_EQ(Shown(), WeaponID::M1911);  // past the dropped machete
}

TEST_F(WeaponSet, DyingMakesTheWeaponInHandDroppableAndItsDropShowsTheHands) {
    Key(KeyCode::Alpha1);
    Weapon* machete = weapons->activeWeapon.get();
    ASSERT_EQ(machete->id, WeaponID::Machete);
    ASSERT_FALSE(machete->droppable);
    // Hit points are set directly, so the weapon set has to notice the death by itself in the
    // frames that follow.
    player->hitPoints = 0.f;
    rt.RunFrames(2);
    EXPECT_TRUE(machete->droppable);
    EXPECT_TRUE(weapons->deadDropped);
    weapons->DropWeapon(WeaponID::Machete);
    rt.RunSeconds(0.3f);
    EXPECT_EQ(Shown(), WeaponID::Unarmed);
}

TEST_F(WeaponSet, ADroppedWeaponCannotBeSelectedAnyWay) {
    weapons->DropWeapon(WeaponID::Shotgun);
    Key(KeyCode::Alpha3);
    EXPECT_EQ(Shown(), WeaponID::Unarmed);
    // Asks the set directly as well, since a refusal made only in the key handling would let this
    // call through.
    weapons->SelectWeapon(WeaponID::Shotgun);
    rt.RunSeconds(1.2f);
    EXPECT_EQ(Shown(), WeaponID::Unarmed);
}

TEST_F(WeaponSet, DroppingTheLastCountedWeaponFallsBackToTheBackupOrTheHands) {
    const struct {
        const char* what;
        bool machete;
        WeaponID backup;
        WeaponID after;
    } cases[] = {
        {"the machete is there", true, WeaponID::Machete, WeaponID::Machete},
        {"the machete was dropped", false, WeaponID::Machete, WeaponID::Unarmed},
        {"the backup is not in the set", true, WeaponID::Sword, WeaponID::Unarmed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases leave weapons dropped, so each one starts by unlocking the whole set.
        for (const auto& weapon : weapons->Weapons()) weapon->unlocked = true;
        weapons->backupWeaponID = c.backup;
        if (!c.machete) weapons->DropWeapon(WeaponID::Machete);
        // With the M1911 and shotgun gone, the AK47 is the last weapon that takes a carry slot, so
        // dropping it with G brings the total to zero and calls for the fallback.
        weapons->DropWeapon(WeaponID::M1911);
        weapons->DropWeapon(WeaponID::Shotgun);
        Key(KeyCode::Alpha4);
        ASSERT_EQ(Shown(), WeaponID::AK47);
        Key(KeyCode::G);
        EXPECT_EQ(Shown(), c.after);
        EXPECT_FALSE(weapons->Item(WeaponID::AK47)->unlocked);
        // Holds even where the machete is still unlocked, because it is not counted.
        EXPECT_EQ(weapons->totalWeapons, 0);
    }
}

class WeaponSetAtLevelStart : public player_test::PlayerWorld {};

// Within the first seconds of a level a switch is instant and silent.
TEST_F(WeaponSetAtLevelStart, SwitchesAtOnce) {
    SpawnPlayer();
    rt.RunFrames(2);
    auto* weapons = Locator::Get<PlayerWeapons>();
    ASSERT_NE(weapons, nullptr);
    // Guards the premise: past the opening seconds a switch would sound and take time, and the
    // checks below would fail for the wrong reason.
    ASSERT_LT(engine::Time::timeSinceLevelLoad(), 2.f);
    weapons->changesnd = engine::AudioClip::Create("Change", 0.2f);
    weapons->SelectWeapon(WeaponID::M1911);
    // No frame runs after SelectWeapon, so the new weapon must already be active when the call
    // returns.
    EXPECT_EQ(ChangeSounds(), 0);
    EXPECT_EQ(weapons->activeWeapon->id, WeaponID::M1911);
    EXPECT_TRUE(weapons->activeWeapon->gameObject()->activeSelf());
}

// The collider that sticks out while the player leans is hit in the player's place, and a hit shows the
// pain overlay copied from its template.
TEST_F(WeaponSetAtLevelStart, TheLeanColliderPassesItsHitsToThePlayer) {
    SpawnPlayer();
    rt.RunFrames(2);
    auto* lean = GameObject::Find("Lean Collider")->GetComponent<LeanColliderDamage>();
    ASSERT_NE(lean, nullptr);
    lean->ApplyDamage(30.7f);
    // A hit of 30.7 leaves a whole 70, so the fraction of the damage does not show in the hit
    // points.
    EXPECT_FLOAT_EQ(player->hitPoints, 70.f);
    EXPECT_NE(engine::Object::FindObjectOfType<PainFade>(), nullptr);
}

}  // namespace
