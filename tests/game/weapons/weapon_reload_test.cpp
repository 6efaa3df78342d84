/*
 * Follows rounds from reserve to clip while time and key presses are simulated. The tests set
 * bulletsLeft and ammo, start a reload with its key or by emptying the clip, then step through
 * fractions of reloadTime to look just before and just after rounds move. A magazine is filled in
 * one go at the end of that time, whereas the shotgun takes a shell per step. Banked rounds, the
 * ammo text of the HUD and the click of an empty weapon are covered as well.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/text.h"
#include "game/frontend/i_game_play_hud.h"
#include "tests/game/weapons/armed_player.h"

namespace {

using namespace game;
using engine::Time;
using weapons_test::ArmedPlayer;
using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

class WeaponReload : public ArmedPlayer {
protected:
    void Reload() {
        in.Tap(KeyCode::R);
        // The weapon reads the key within these two frames, so callers can check `reloading`
        // straight away.
        rt.RunFrames(2);
    }
};

TEST_F(WeaponReload, AMagazineTakesWhatTheReserveHas) {
    Weapon* rifle = Hold(WeaponID::AK47);
    rifle->bulletsLeft = 5;  // 25 of 30 fired
    rifle->ammo = 10;
    Reload();
    ASSERT_TRUE(rifle->reloading);
    // At 0.9 of the time nothing has moved yet; at 1.1 it has. The clip wants 25 but the reserve
    // holds 10, so 5 becomes 15 and the reserve 0.
    rt.RunSeconds(rifle->reloadTime * 0.9f);
    EXPECT_EQ(rifle->bulletsLeft, 5);
    rt.RunSeconds(rifle->reloadTime * 0.2f);
    EXPECT_EQ(rifle->bulletsLeft, 15);
    EXPECT_EQ(rifle->ammo, 0);
    EXPECT_FALSE(rifle->reloading);
}

TEST_F(WeaponReload, ShellsGoInOneByOneAndTheClosingAnimationRefusesShots) {
    Weapon* shotgun = Hold(WeaponID::Shotgun);
    shotgun->bulletsLeft = 3;
    // For this weapon reloadTime is the wait between two shells, not the length of the whole
    // reload.
    const float step = shotgun->reloadTime;
    Reload();
    EXPECT_EQ(shotgun->bulletsLeft, 4);  // the first shell without waiting
    rt.RunSeconds(step * 0.8f);
    EXPECT_EQ(shotgun->bulletsLeft, 4);
    rt.RunSeconds(step * 0.3f);
    EXPECT_EQ(shotgun->bulletsLeft, 5);
    // That makes 4.1 steps in all: one shell at the start and one after each of four steps, 3 + 1
    // + 4 = 8, a full clip.
    rt.RunSeconds(step * 3.f);
    EXPECT_EQ(shotgun->bulletsLeft, 8);
    EXPECT_TRUE(shotgun->lastReload);
    shotgun->Fire();
    EXPECT_EQ(shotgun->bulletsLeft, 8);
    rt.RunSeconds(shotgun->reloadLastTime);
    EXPECT_FALSE(shotgun->lastReload);
    shotgun->Fire();
    EXPECT_EQ(shotgun->bulletsLeft, 7);
}

// Walking forward while reloading, the sprint key cuts the reload at a point of its length.
TEST_F(WeaponReload, ASprintPastHalfwayCompletesTheReloadAndBeforeItUndoesIt) {
    Weapon* rifle = Hold(WeaponID::AK47);
    // Cut at 0.6, the reload completes: 20 rounds move, giving 30 and 30. Cut at 0.4, it is undone
    // and stays at 10 and 50.
    for (float at : {0.6f, 0.4f}) {
        SCOPED_TRACE(at);
        rifle->bulletsLeft = 10;
        rifle->ammo = 50;
        in.Press(KeyCode::W);
        rt.RunSeconds(0.3f);
        Reload();
        ASSERT_TRUE(rifle->reloading);
        // Reload has already run two frames, so they are taken off the wait.
        rt.RunSeconds(rifle->reloadTime * at - 2.f * Time::deltaTime());
        in.Press(KeyCode::LeftShift);
        ASSERT_TRUE(rt.RunUntil([&] { return !rifle->reloading; }, 1.f));
        // Measures where the cut really fell, so that each case is known to lie on its side of one
        // half.
        const float done = (Time::time() - rifle->reloadStartTime) / rifle->reloadTime;
        in.Release(KeyCode::LeftShift);
        in.Release(KeyCode::W);
        if (at > 0.5f) {
            EXPECT_GT(done, 0.5f);
            EXPECT_EQ(rifle->bulletsLeft, 30);
            EXPECT_EQ(rifle->ammo, 30);
        } else {
            EXPECT_LT(done, 0.5f);
            EXPECT_EQ(rifle->bulletsLeft, 10);
            EXPECT_EQ(rifle->ammo, 50);
        }
        rt.RunSeconds(rifle->reloadTime + 1.f);  // nothing of the cut reload comes back
        EXPECT_EQ(rifle->bulletsLeft, at > 0.5f ? 30 : 10);
    }
}

TEST_F(WeaponReload, BankedRoundsJoinTheReserveAboveItsCeilingOnce) {
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AK47", -1), 0);  // the level start emptied the classic banks
    Weapon* rifle = weapons->Item(WeaponID::AK47);
    // The reserve is filled to its ceiling first, so the banked 20 can only go above it.
    rifle->ammo = rifle->maxAmmo;
    engine::PlayerPrefs::SetInt("AK47", 20);
    Hold(WeaponID::AK47);
    EXPECT_EQ(rifle->ammo, rifle->maxAmmo + 20);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AK47", -1), 0);
    // Taking the rifle up a second time adds nothing, because the first time set the bank to 0.
    Hold(WeaponID::M1911);
    Hold(WeaponID::AK47);
    EXPECT_EQ(rifle->ammo, rifle->maxAmmo + 20);
}

TEST_F(WeaponReload, AnEmptyClipReloadsByItself) {
    Weapon* pistol = Hold(WeaponID::M1911);
    pistol->bulletsLeft = 0;
    const int reserve = pistol->ammo;
    // No key is pressed here; the empty clip alone starts the reload, which takes one full clip
    // from the reserve.
    rt.RunSeconds(pistol->reloadTime + 0.1f);
    EXPECT_EQ(pistol->bulletsLeft, pistol->bulletsPerClip);
    EXPECT_EQ(pistol->ammo, reserve - pistol->bulletsPerClip);
}

// The in-game canvas as far as the weapons write to it.
struct AmmoHud : engine::Behaviour, IGamePlayHud {
    // The one element with an object behind it; the other accessors return null.
    engine::Ref<engine::Text> ammo;
    Joystick* joystick() const override { return nullptr; }
    engine::Image* crosshairs() const override { return nullptr; }
    engine::Image* tapIcon() const override { return nullptr; }
    engine::Text* tapLabel() const override { return nullptr; }
    engine::Text* ammoText() const override { return ammo.get(); }
};

TEST_F(WeaponReload, TheHudShowsTheClipAndTheReserveOfTheWeaponInHand) {
    game_test::NameAs<AmmoHud>("UIGamePlay");
    auto* hud = GameObject::Create("GamePlay")->AddComponent<AmmoHud>();
    hud->ammo = engine::Ref<engine::Text>(GameObject::Create("Ammo")->AddComponent<engine::Text>());
    Locator::Add(hud);
    rt.RunFrames(2);
    EXPECT_EQ(hud->ammo->text, "0/0");  // bare hands show their own counts
    Weapon* rifle = Hold(WeaponID::AK47);
    EXPECT_EQ(hud->ammo->text, "30/120");
    rifle->Fire();
    rt.RunFrames(2);
    EXPECT_EQ(hud->ammo->text, "29/120");
}

// An empty weapon clicks once per press of the trigger, and fires nothing.
TEST_F(WeaponReload, AnEmptyWeaponClicksOncePerPress) {
    Weapon* rifle = Hold(WeaponID::AK47);
    // The reserve must be empty too, since an empty clip with rounds in reserve reloads by itself.
    rifle->bulletsLeft = 0;
    rifle->ammo = 0;
    auto clicks = [] {
        int n = 0;
        for (const auto& e : engine::AudioSystem::Current().events()) n += e.clip == "EmptyClick" ? 1 : 0;
        return n;
    };
    for (int press = 1; press <= 2; ++press) {
        in.PressMouse(0);
        // Held for half a second, long enough for a click that repeated to show up. The count runs
        // over all events so far, so it equals the number of presses.
        rt.RunSeconds(0.5f);
        in.ReleaseMouse(0);
        rt.RunSeconds(0.2f);
        EXPECT_EQ(clicks(), press);
    }
    EXPECT_EQ(rifle->bulletsLeft, 0);
}

}  // namespace
