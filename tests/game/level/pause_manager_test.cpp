/*
 * Drives the pause panel by its public methods and the back button, then reads the results from
 * the slot texts, the time scale and the weapon in hand. The fixture loads a scene, lets the
 * armed-player base build the player in it, and hangs a hand-made panel on top. Opening the panel
 * freezes time and fills the three slots from the player's weapons; closing it restores time and
 * equips the weapon in the middle slot.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "game/core/back_button.h"
#include "game/core/scene_management.h"
#include "game/level/pause_manager.h"
#include "game/level/time_manager.h"
#include "tests/game/weapons/armed_player.h"

namespace {

using engine::GameObject;
using engine::Time;
using game::WeaponID;

// The pause panel over the armed player in "Level2", with its texts and the three slots.
class PauseTest : public weapons_test::ArmedPlayer {
protected:
    // Root of the panel. It stays inactive until Open, and its active flag tells the tests whether
    // the pause screen is up.
    GameObject* panel = nullptr;
    game::PauseManager* pause = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        game_test::RegisterEmptyScenes();
        // The scene is loaded before the base fixture builds the player, so that the player
        // belongs to Level2 and is not lost to a later scene load.
        game_test::LoadNow(rt, "Level2");
        ArmedPlayer::SetUp();
        panel = GameObject::Create("Pause");
        // Switched off before the manager is added, so the component does not wake while its texts
        // and slots are still unset.
        panel->SetActive(false);
        pause = panel->AddComponent<game::PauseManager>();
        pause->m_MissionText = Text("Mission", "Beat {0} to win");
        pause->m_WeaponName = Text("Name");
        for (auto* slot : {&pause->LeftWeapon, &pause->MidWeapon, &pause->RightWeapon}) {
            slot->ammo = Text("Ammo");
            slot->image = engine::Ref<engine::Image>(GameObject::Create("Picture", panel->transform())->AddComponent<engine::Image>());
        }
    }

    engine::Ref<engine::Text> Text(const char* name, const char* text = "") {
        auto* t = GameObject::Create(name, panel->transform())->AddComponent<engine::Text>();
        t->text = text;
        return engine::Ref<engine::Text>(t);
    }

    // The three slots' ammunition and the middle weapon's name, as the player reads them.
    std::string Shown() const {
        return pause->LeftWeapon.ammo->text + " | " + pause->MidWeapon.ammo->text + " | " + pause->RightWeapon.ammo->text +
               " | " + pause->m_WeaponName->text;
    }

    // The assertion leaves this helper only, not the calling test, which then carries on with the
    // failure recorded.
    void Pause() {
        pause->Open();
        ASSERT_FLOAT_EQ(Time::timeScale(), 0.f);
    }
};

// With the AK47 dropped, three weapons form the ring Machete, M1911, Shotgun. Holding the M1911
// puts it in the middle. Two steps right move the middle to the Shotgun and then, past the end, to
// the Machete, which leaves the Shotgun on the left and the M1911 on the right.
TEST_F(PauseTest, TheCarouselStartsOnTheWeaponInHandWrapsRoundAndResumingEquipsTheMiddleOne) {
    weapons->DropWeapon(WeaponID::AK47);
    // Renames the object to show that the label comes from the weapon's id: the panel must still
    // read Machete.
    weapons->Item(WeaponID::Machete)->gameObject()->name = "Knife";
    weapons->Item(WeaponID::Machete)->ammo = 1;
    weapons->Item(WeaponID::Shotgun)->ammo = 3;
    Hold(WeaponID::M1911)->ammo = 2;
    Pause();
    EXPECT_EQ(Shown(), "0/1 | 8/2 | 8/3 | M1911");  // a blade holds nothing in its clip
    EXPECT_TRUE(pause->opened);
    pause->RightWeaponButton();
    pause->RightWeaponButton();
    EXPECT_EQ(Shown(), "8/3 | 0/1 | 8/2 | Machete");
    pause->ClosePauseCanvas();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    rt.RunSeconds(1.2f);
    EXPECT_EQ(weapons->activeWeapon->id, WeaponID::Machete);
}

TEST_F(PauseTest, TheMissionShowsTheTimeToBeatOfTheLevel) {
    auto* times = GameObject::Create("Times")->AddComponent<game::TimeManager>();
    // One entry per level, counted from zero: Level2 takes entry 1 of both lists, 3 minutes and 5
    // seconds. The seconds are padded to two digits, hence 3:05.
    times->m_MinutesToBeat = {2, 3};
    times->m_SecondsToBeat = {0, 5};
    Pause();
    EXPECT_EQ(pause->m_MissionText->text, "Beat 3:05 to win");
}

TEST_F(PauseTest, BareHandsLeaveTheSlotsEmptyAndClosingChangesNothingUntilAWeaponIsChosen) {
    Hold(WeaponID::Unarmed);
    Pause();
    EXPECT_EQ(Shown(), " |  |  | ");
    EXPECT_FALSE(pause->MidWeapon.image->enabled());
    game::BackButton::Press();
    EXPECT_FALSE(panel->activeSelf());
    rt.RunSeconds(1.2f);
    EXPECT_EQ(weapons->activeWeapon->id, WeaponID::Unarmed);

    // With nothing left to carry, a step to the right has no candidate and must leave the slots
    // blank instead of looping or picking a dropped weapon.
    for (WeaponID id : {WeaponID::Machete, WeaponID::M1911, WeaponID::Shotgun, WeaponID::AK47}) weapons->DropWeapon(id);
    Pause();
    pause->RightWeaponButton();
    EXPECT_EQ(Shown(), " |  |  | ") << "no weapon to step to";
    pause->ClosePauseCanvas();
    rt.RunSeconds(1.2f);
    EXPECT_EQ(weapons->activeWeapon->id, WeaponID::Unarmed);
}

TEST_F(PauseTest, RestartLeavesTheTimeScaleToTheLevelWhileTheMenuButtonRestoresIt) {
    Pause();
    pause->RestartLevel();
    EXPECT_FALSE(panel->activeSelf());
    // A restart closes the panel but leaves time frozen. The menu button below sets the scale back
    // to 1 at once, before the frame that brings up the menu scene.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    Pause();
    pause->ReturnToMenu();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    rt.RunFrames(1);
    EXPECT_EQ(game::SceneManagement::Name(), "Menu");
}

}  // namespace
