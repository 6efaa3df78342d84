/*
 * Clicks a gun stand and checks the sounds, the gold and the ownership that follow. State travels
 * through PlayerPrefs: the test writes Currency, OnMouseDown spends from it, and a purchase is
 * stored as 1 under the name of the stand's object. Labels are looked up in the immediate GUI
 * after frames have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/gui/immediate_gui.h"
#include "engine/render/camera.h"
#include "engine/services/player_prefs.h"
#include "game/weapons/buy_gun.h"

namespace {

using engine::PlayerPrefs;

class BuyGunTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    // Refers into the runtime, so rt has to be declared before it.
    engine::ImmediateGUI& gui = rt.Module<engine::ImmediateGUI>();
    game::BuyGun* gun = nullptr;

    void SetUp() override {
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        eye->transform()->SetPosition(engine::Vector3(0.f, 0.f, -5.f));
        gun = engine::GameObject::Create("Shotgun Stand")->AddComponent<game::BuyGun>();
        gun->gunCost = 300;
        gun->GunClicked = engine::AudioClip::Create("MenuClick", 0.1f);
        gun->CashRegister = engine::AudioClip::Create("Pickup", 0.1f);
        gun->FailSound = engine::AudioClip::Create("EmptyClick", 0.1f);
    }

    // Empties the audio record as it reads it, so each expectation covers just the click made
    // since the last call.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const auto& e : engine::AudioSystem::Current().events()) names.push_back(e.clip);
        engine::AudioSystem::Current().ClearEvents();
        return names;
    }
};

TEST_F(BuyGunTest, AClickBuysWithTheGoldHeldAtThatClickAndAnOwnedGunCostsNothing) {
    PlayerPrefs::SetInt("Currency", 1000);
    rt.RunFrames(2);
    EXPECT_NE(gui.Find("300"), nullptr);
    PlayerPrefs::SetInt("Currency", 200);  // spent elsewhere after the stand appeared
    // The stand has already run with 1000 gold, but the 200 held now is below the price of 300, so
    // the purchase fails.
    gun->OnMouseDown();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"MenuClick", "EmptyClick"}));
    EXPECT_EQ(PlayerPrefs::GetInt("Shotgun Stand"), 0);

    PlayerPrefs::SetInt("Currency", 350);
    gun->OnMouseDown();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"MenuClick", "Pickup"}));
    EXPECT_EQ(PlayerPrefs::GetInt("Currency"), 50);
    EXPECT_EQ(PlayerPrefs::GetInt("Shotgun Stand"), 1);

    // An owned gun gives the click sound alone and leaves the 50 gold untouched.
    gun->OnMouseDown();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"MenuClick"});
    EXPECT_EQ(PlayerPrefs::GetInt("Currency"), 50);
    rt.RunFrames(2);
    EXPECT_NE(gui.Find("Owned"), nullptr);
}

}  // namespace
