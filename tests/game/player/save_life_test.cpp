/*
 * Plays through the ways a downed or hurt player gets health back: the save-me panel with its
 * continue, decline and video answer, a heal zone, and health packs. The save-life fixture enters
 * Level3, then builds the world, the UI with a closed panel, a scripted host and the player; the
 * zone and pickup fixtures reuse it. Opening the panel through the fixture also freezes game time,
 * while the waits go on in real time.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/content/templates.h"
#include "engine/core/scene_manager.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/box_collider.h"
#include "engine/services/host_activity.h"
#include "engine/services/host_scripted.h"
#include "engine/services/player_prefs.h"
#include "game/core/data.h"
#include "game/core/scene_management.h"
#include "game/player/heal_zone.h"
#include "game/player/health_pickup.h"
#include "game/player/save_life_script.h"
#include "game/weapons/power_up.h"
#include "tests/game/player/player_fixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;
using engine::Vector3;
using game::SaveLifeScript;

// An enemy's body: it notes the "Die" it was sent.
struct DieProbe : engine::Behaviour {
    int died = 0;
    static void Reflect(engine::Reflection<DieProbe>& r) { r.Method("Die", &DieProbe::Die); }
    void Die() { ++died; }
};
ENGINE_REGISTER_COMPONENT(DieProbe);

// The player on a floor in "Level3", its UI root carrying a save-me panel with the save-life component.
class SaveLifeTest : public player_test::PlayerWorld {
protected:
    GameObject* panel = nullptr;
    SaveLifeScript* saveLife = nullptr;
    engine::HostScripted* host = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        game_test::RegisterEmptyScenes();
        // Entered before anything is built, so that the world made below belongs to Level3.
        game_test::LoadNow(rt, "Level3");
        PlayerWorld::SetUp();
        MakeHud();
        panel = GameObject::Create("SaveMe", ui->transform());
        panel->SetActive(false);
        saveLife = panel->AddComponent<SaveLifeScript>();
        ui->saveMe = engine::Ref<engine::Behaviour>(saveLife);
        ui->m_SaveLifeButton = engine::Ref<engine::Behaviour>(saveLife);
        // Records the calls made to the host, so a test gives the video's answer itself when it
        // chooses.
        host = &engine::HostActivity::Install<engine::HostScripted>();
        SpawnPlayer();
        Settle(0.6f);
    }

    // The panel as a lethal hit opens it: the game frozen.
    void Open() {
        panel->SetActive(true);
        Time::SetTimeScale(0.f);
    }
};

// At 0.9 s both taps do nothing; at 1.1 s the continue works and takes -50 to 100. The ad count of
// 1 shows that the early tap was not counted either.
TEST_F(SaveLifeTest, TapsInThePanelsFirstRealSecondAreIgnoredEvenWithTimeFrozen) {
    player->ApplyDamage(150);
    Open();
    rt.RunSeconds(0.9f);
    saveLife->SaveLife();
    saveLife->DontSave();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(player->hitPoints, -50.f);
    rt.RunSeconds(0.2f);
    saveLife->SaveLife();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(player->hitPoints, 100.f);
    EXPECT_EQ(hud->health->text, "HP: 100");
    EXPECT_EQ(ui->AdsCount(), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

// Health goes from below zero to exactly 100, so continue sets the value and neither adds to what
// is left nor scales it by armour.
TEST_F(SaveLifeTest, ContinueGivesExactlyAHundredWhateverTheArmour) {
    for (int armor : {0, 1}) {
        SCOPED_TRACE(armor);
        game::PowerUp::armor = armor;
        player->hitPoints = 0.5f;
        player->ApplyDamage(7);
        Open();
        rt.RunSeconds(1.1f);
        saveLife->SaveLife();
        EXPECT_EQ(player->hitPoints, 100.f);
    }
    EXPECT_EQ(ui->AdsCount(), 2);
}

TEST_F(SaveLifeTest, AKillVolumeKillsEnemiesAndSendsTheFallenPlayerBackToTheSpawnPointOnContinue) {
    // The floor reaches 30 units from the centre, so at 40 nothing stops a fall into the volume.
    GameObject* volume = engine::Templates::Instantiate("hazards/KillVolume", Vector3(40.f, -5.f, 40.f),
                                                        engine::QuaternionMath::Identity());
    ASSERT_NE(volume, nullptr);
    GameObject* enemy = GameObject::Create("Soldier");
    enemy->tag = "Enemy";
    enemy->transform()->SetPosition(Vector3(40.f, 5.f, 40.f));
    enemy->AddComponent<engine::BoxCollider>();
    enemy->AddComponent<engine::Rigidbody>();
    auto* probe = enemy->AddComponent<DieProbe>();
    rt.RunSeconds(2.f);
    EXPECT_GE(probe->died, 1);
    EXPECT_FALSE(panel->activeSelf());

    const float health = player->hitPoints;
    rigidbody->MovePosition(Vector3(40.f, -4.f, 40.f));
    body->transform()->SetPosition(Vector3(40.f, -4.f, 40.f));
    rt.RunFrames(3);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_TRUE(saveLife->m_FellDown);
    // Falling costs no health; the fall is kept in m_FellDown, which makes continue move the
    // player and is then cleared.
    EXPECT_FLOAT_EQ(player->hitPoints, health);
    rt.RunSeconds(1.1f);
    saveLife->SaveLife();
    EXPECT_EQ(Position(), game::Data::PlayerSpawnPoint());
    EXPECT_FALSE(saveLife->m_FellDown);
}

// Without a power-up, decline marks the player as died and goes to LevelSelect; with one, it
// reloads Level3 and leaves the mark false. In both cases the speed ends at 0, in memory and in
// the stored preference.
TEST_F(SaveLifeTest, DeclineGoesToLevelSelectWithoutAPowerUpAndReplaysTheLevelWithOneClearingThemAll) {
    const struct {
        int speed;
        const char* scene;
    } cases[] = {{0, "LevelSelect"}, {1, "Level3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        game::PowerUp::speed = c.speed;
        game::PowerUp::Save();
        game::PowerUp::m_PlayerDied = false;
        Open();
        rt.RunSeconds(1.1f);
        saveLife->DontSave();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
        rt.RunFrames(1);
        EXPECT_EQ(game::SceneManagement::Name(), c.scene);
        EXPECT_EQ(game::PowerUp::m_PlayerDied, c.speed == 0);
        EXPECT_EQ(game::PowerUp::speed, 0);
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(PlayerPrefs::GetInt("speedBonus", -1), 0);
        game_test::LoadNow(rt, "Level3");
    }
}

TEST_F(SaveLifeTest, TheVideosAnswerContinuesInTheFirstSecondButNotOnceThePanelIsClosed) {
    player->ApplyDamage(150);
    Open();
    // The answer comes at once, inside the second in which taps are ignored, and still continues.
    saveLife->watchvideo();
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0].method, "ShowVideo");
    EXPECT_TRUE(saveLife->VideoPending());
    host->Answer("KV_RewardManager", "RewardCallBack");
    rt.RunFrames(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(player->hitPoints, 100.f);

    player->ApplyDamage(150);
    Open();
    saveLife->watchvideo();
    rt.RunSeconds(1.1f);
    saveLife->SaveLife();
    EXPECT_EQ(ui->AdsCount(), 2);
    // Set by hand so that a late answer, if it were taken, would show as 100; the ad count stays
    // at 2 as well.
    player->hitPoints = -50.f;
    host->Answer("KV_RewardManager", "RewardCallBack");
    rt.RunFrames(1);
    EXPECT_EQ(ui->AdsCount(), 2);
    EXPECT_FLOAT_EQ(player->hitPoints, -50.f);
}

// A heal zone around the player, healing from the health it is given.
class HealZoneTest : public SaveLifeTest {
protected:
    game::HealZone* zone = nullptr;

    void MakeZone(bool removeAfterUse) {
        GameObject* copy = engine::Templates::Instantiate("hazards/HealZone", Position(), engine::QuaternionMath::Identity());
        ASSERT_NE(copy, nullptr);
        zone = copy->GetComponent<game::HealZone>();
        zone->removeAfterUse = removeAfterUse;
    }
};

// The limit is the health at the start plus 50, or 200 if that is lower: 30 stops at 80, and 180
// at 200 rather than 230.
TEST_F(HealZoneTest, HealsOneEveryTickUpToTheLimitOrTheMaximumThenGoes) {
    const struct {
        float start, end;
    } cases[] = {{30.f, 80.f}, {180.f, 200.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        player->hitPoints = c.start;
        MakeZone(true);
        // This reference turns empty when the zone is destroyed, which the plain pointer could not
        // show.
        engine::Ref<GameObject> copy(zone->gameObject());
        rt.RunSeconds(0.5f);
        EXPECT_NEAR(player->hitPoints, c.start + 3.f, 1.f);  // a tick every 0.175 s
        rt.RunSeconds(12.f);
        EXPECT_FLOAT_EQ(player->hitPoints, c.end);
        EXPECT_FALSE(copy);
    }
    EXPECT_EQ(hud->health->text, "HP: 200");
}

TEST_F(HealZoneTest, HoldsAtTheLimitWithoutLoweringHealthAndEachVisitGetsANewLimit) {
    player->hitPoints = 30.f;
    MakeZone(false);
    rt.RunSeconds(10.f);
    EXPECT_FLOAT_EQ(player->hitPoints, 80.f);
    player->HealPlayer(10.f);
    rt.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(player->hitPoints, 90.f);
    // Health drops to 70 and is back at 80 within 0.1 s, less than one tick: once the limit is
    // reached, the zone lifts health straight to it. The 90 above was left alone.
    player->HealPlayer(-20.f);
    rt.RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(player->hitPoints, 80.f);
    EXPECT_EQ(hud->health->text, "HP: 80");

    // Moving the zone away and back ends one visit and starts another, whose limit is 80 + 50 =
    // 130.
    zone->transform()->SetPosition(Position() + Vector3(20.f, 0.f, 0.f));
    rt.RunSeconds(0.5f);
    zone->transform()->SetPosition(Position());
    rt.RunSeconds(10.f);
    EXPECT_FLOAT_EQ(player->hitPoints, 130.f);
}

// A health pack at the player's feet, or off to the side to be taken by the use ray's message.
class HealthPickupTest : public SaveLifeTest {
protected:
    engine::Ref<GameObject> MakePickup(Vector3 at) {
        GameObject* copy = engine::Templates::Instantiate("pickups/HealthPickup", at, engine::QuaternionMath::Identity());
        EXPECT_NE(copy, nullptr);
        return engine::Ref<GameObject>(copy);
    }

    // Counts over the whole log and clears nothing, so callers compare with a count taken
    // beforehand.
    static int Heard(const std::string& clip) {
        int count = 0;
        for (const auto& e : engine::AudioSystem::Current().events()) count += e.clip == clip;
        return count;
    }
};

// A pack gives 25 points: 100 becomes 125. At 200 it stays in place and AmmoFull sounds instead of
// Pickup.
TEST_F(HealthPickupTest, AHurtPlayerTakesItByTouchOrUseAndAFullOneLeavesIt) {
    const struct {
        const char* name;
        float start, end;
        bool touch, taken;
    } cases[] = {{"touched while hurt", 100.f, 125.f, true, true},
                 {"used while hurt", 100.f, 125.f, false, true},
                 {"touched at full health", 200.f, 200.f, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->hitPoints = c.start;
        const int picked = Heard("Pickup"), full = Heard("AmmoFull");
        // Five units to the side is out of touch, so only the message can take that pack.
        engine::Ref<GameObject> pack = MakePickup(Position() + Vector3(c.touch ? 0.f : 5.f, -1.f, 0.f));
        rt.RunFrames(3);
        if (!c.touch) pack->SendMessage("PickUpItem");
        rt.RunFrames(1);
        EXPECT_FLOAT_EQ(player->hitPoints, c.end);
        EXPECT_EQ(static_cast<bool>(pack), !c.taken);
        EXPECT_EQ(Heard("Pickup") - picked, c.taken ? 1 : 0);
        EXPECT_EQ(Heard("AmmoFull") - full, c.taken ? 0 : 1);
        if (pack) engine::Object::Destroy(pack.get());
        rt.RunFrames(1);
    }
}

}  // namespace
