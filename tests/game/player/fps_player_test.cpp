/*
 * Drives the player template with scripted keys, direct damage and stepped frames, then reads back
 * its health, the HUD, the time scale and the sounds played. Two fixtures extend the shared player
 * world. One builds the HUD and a closed save-me panel before it spawns the player; the other
 * leaves this to a scene builder, so the level's name and time table exist when the player starts.
 * Key presses need frames to take effect, while damage and healing show at once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_system.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/player/power_up_levels.h"
#include "game/player/smooth_mouse_look.h"
#include "game/weapons/player_weapons.h"
#include "tests/game/player/player_fixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::KeyCode;
using engine::Time;
using engine::Vector3;
using player_test::PlayerWorld;

// The level's time table, found by its class name.
struct FakeTimeManager : engine::Behaviour {
    int m_LevelIndex = -1;
    // Parallel lists with one entry per level: with {1, 2} and {0, 6}, index 1 gives 2:06.
    std::vector<int> m_MinutesToBeat, m_SecondsToBeat;
    static void Reflect(engine::Reflection<FakeTimeManager>& r) {
        r.Field("m_LevelIndex", &FakeTimeManager::m_LevelIndex)
            .Field("m_MinutesToBeat", &FakeTimeManager::m_MinutesToBeat)
            .Field("m_SecondsToBeat", &FakeTimeManager::m_SecondsToBeat);
    }
};

struct FakeSaveMe : engine::Behaviour {};

class FPSPlayerTest : public PlayerWorld {
protected:
    GameObject* saveMe = nullptr;

    void SetUp() override {
        PlayerWorld::SetUp();
        MakeHud();
        saveMe = GameObject::Create("Save Me", ui->transform());
        saveMe->SetActive(false);
        ui->saveMe = engine::Ref<engine::Behaviour>(saveMe->AddComponent<FakeSaveMe>());
        SpawnPlayer();
        Settle(0.6f);
    }

    std::string HealthText() const { return hud->health->text; }
};

TEST_F(FPSPlayerTest, HitsShowTheRoundedHealthInItsColour) {
    const struct {
        int armor;
        float before;
        int damage;
        const char* text;
        Color color;
    } cases[] = {
        {1, 100.f, 30, "HP: 80", Color::white()},   // 30 x 0.67 = 20.1
        {0, 100.f, 60, "HP: 40", Color::yellow()},
        {0, 100.f, 75, "HP: 25", Color::red()},
        {0, 60.5f, 20, "HP: 40", Color::yellow()},  // 40.5 rounds to the even 40
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        game::PowerUpLevels::armor = c.armor;
        player->hitPoints = c.before;
        player->ApplyDamage(c.damage);
        EXPECT_EQ(HealthText(), c.text);
        EXPECT_EQ(hud->health->color, c.color);
        EXPECT_FALSE(saveMe->activeSelf());
    }
}

// The panel goes by the raw damage and the health by the reduced one: a raw 30 against 30 points
// opens the panel, while 30 x 0.67 = 20.1 leaves 9.9.
TEST_F(FPSPlayerTest, ARawLethalHitOpensTheSaveMePanelEvenWhenArmourSavesThePlayer) {
    game::PowerUpLevels::armor = 1;
    player->hitPoints = 30.f;
    player->ApplyDamage(30);
    EXPECT_TRUE(saveMe->activeSelf());
    EXPECT_NEAR(player->hitPoints, 9.9f, 1e-4f);
}

TEST_F(FPSPlayerTest, ALethalHitLeavesThePlayerDownForTheSaveMePanelAndLaterHitsOnlyReopenIt) {
    player->ApplyDamage(150);
    EXPECT_TRUE(saveMe->activeSelf());
    // A lethal hit is not clamped: 100 - 150 stays at -50.
    EXPECT_FLOAT_EQ(player->hitPoints, -50.f);
    rt.RunFrames(3);
    EXPECT_FALSE(rigidbody->freezeRotation());  // the body falls over
    EXPECT_FALSE(walker->CameraObj->GetComponent<game::SmoothMouseLook>()->enabled());
    saveMe->SetActive(false);
    player->ApplyDamage(10);
    EXPECT_TRUE(saveMe->activeSelf());
    EXPECT_FLOAT_EQ(player->hitPoints, -50.f);
}

// Healing accepts negative amounts, which lower health, and both ends are clamped: 100 + 500 stops
// at 200, 200 - 1000 at 0.
TEST_F(FPSPlayerTest, HealingStaysBetweenNothingAndTwoHundred) {
    player->HealPlayer(500.f);
    EXPECT_FLOAT_EQ(player->hitPoints, 200.f);
    EXPECT_EQ(HealthText(), "HP: 200");
    player->HealPlayer(-1000.f);
    EXPECT_FLOAT_EQ(player->hitPoints, 0.f);
}

TEST_F(FPSPlayerTest, RegenerationWaitsSevenSecondsThenHealsToAHundred) {
    player->regenerateHealth = true;
    player->ApplyDamage(50);
    rt.RunSeconds(6.9f);
    EXPECT_FLOAT_EQ(player->hitPoints, 50.f);
    rt.RunSeconds(1.f);
    // At 6.9 s nothing had healed. At 7.9 s about 0.9 s of healing has added 25 x 0.9 = 22.5,
    // which gives 72.5, inside the tolerance.
    EXPECT_NEAR(player->hitPoints, 72.f, 2.f);  // 25 a second
    rt.RunSeconds(2.f);
    EXPECT_GE(player->hitPoints, 100.f);
    // Healing runs in frame-sized steps, so the last one may carry health a little past 100, but
    // by less than a point.
    EXPECT_LT(player->hitPoints, 101.f);
}

TEST_F(FPSPlayerTest, PauseStopsTimeAndGivesBackTheScaleItFound) {
    in.Tap(KeyCode::T);  // bullet time first, so the scale to give back is not 1
    rt.RunSeconds(1.f);
    const float slow = Time::timeScale();
    // Asserted because a scale still at 1 here would let the last check pass without showing that
    // the old scale was kept.
    ASSERT_FLOAT_EQ(slow, 0.35f);
    in.Tap(KeyCode::P);
    rt.RunSeconds(1.f);
    EXPECT_EQ(Time::timeScale(), 0.f);
    in.Tap(KeyCode::P);
    rt.RunFrames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), slow);
}

TEST_F(FPSPlayerTest, BulletTimeGlidesDownAndBackAndEndsAtExactlyOne) {
    in.Tap(KeyCode::T);
    rt.RunFrames(3);
    EXPECT_TRUE(player->bulletTimeActive);
    EXPECT_LT(Time::timeScale(), 1.f);
    EXPECT_GT(Time::timeScale(), 0.35f);
    rt.RunSeconds(1.f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.35f);
    in.Tap(KeyCode::T);
    float last = Time::timeScale();
    while (Time::timeScale() < 1.f) {
        rt.RunFrames(1);
        ASSERT_GE(Time::timeScale(), last);  // never jumps back down
        last = Time::timeScale();
    }
    // The loop ends at 1 or above, so this exact comparison is what rules out a last step past 1.
    EXPECT_EQ(Time::timeScale(), 1.f);
}

// The clips that sounded at a point since the last call.
std::vector<std::string> Sounded() {
    // Reading empties the log, so a call whose result is dropped discards the sounds made so far.
    std::vector<std::string> names;
    auto& audio = engine::AudioSystem::Current();
    for (const auto& e : audio.events())
        if (e.kind == engine::AudioEvent::Kind::ClipAtPoint) names.push_back(e.clip);
    audio.ClearEvents();
    return names;
}

// 31 damage plays the big clip with 69 points left; 30 damage plays the little one with 70 left
// and the big one with 39.
TEST_F(FPSPlayerTest, BigHitsAndLowHealthPlayTheBigPainClip) {
    player->painLittle = engine::AudioClip::Create("little", 0.5f);
    player->painBig = engine::AudioClip::Create("big", 0.5f);
    const struct {
        float before;
        int damage;
        const char* clip;
    } cases[] = {{100.f, 31, "big"}, {100.f, 30, "little"}, {69.f, 30, "big"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        player->hitPoints = c.before;
        Sounded();
        player->ApplyDamage(c.damage);
        EXPECT_EQ(Sounded(), std::vector<std::string>{c.clip});
        rt.RunSeconds(0.8f);  // past the next pain sound's earliest time
    }
}

// Starvation takes 5 points at a time and stops at 0, where a hit would leave a negative value.
TEST_F(FPSPlayerTest, StarvingAtAFullMeterEndsInDeath) {
    player->usePlayerHunger = true;
    player->hungerPoints = player->maxHungerPoints;
    player->hitPoints = 8.f;
    player->die = engine::AudioClip::Create("die", 1.f);
    Sounded();
    rt.RunSeconds(7.f);
    EXPECT_EQ(player->hitPoints, 0.f);  // 8, 3, then never below nothing
    EXPECT_EQ(Sounded(), std::vector<std::string>{"die"});
    EXPECT_FALSE(rigidbody->freezeRotation());  // down, not standing frozen
}

// Held down, the restart key acts once: a time scale set afterwards and re-enabled behaviours stay as they are.
TEST_F(FPSPlayerTest, RestartActsOncePerPress) {
    // Bullet time steers the time scale itself, so it is switched off to leave the value set by
    // hand below alone.
    player->allowBulletTime = false;
    GameObject* gun = GameObject::Create("Gun");
    auto* part = gun->AddComponent<FakeSaveMe>();
    player->children = {engine::Ref<GameObject>(gun)};
    in.Press(KeyCode::F9);
    rt.RunFrames(4);
    EXPECT_TRUE(player->restarting);
    EXPECT_FALSE(part->enabled());
    // Undoes the restart's work by hand while the key is still down; a second run of it would
    // disable the part and put the scale back to 1.
    part->SetEnabled(true);
    Time::SetTimeScale(0.5f);
    rt.RunSeconds(0.5f);
    EXPECT_TRUE(part->enabled());
    EXPECT_EQ(Time::timeScale(), 0.5f);
    in.Release(KeyCode::F9);
    // The release needs frames of its own, or the two presses would read as one long hold.
    rt.RunFrames(3);
    in.Press(KeyCode::F9);
    rt.RunFrames(4);
    EXPECT_FALSE(part->enabled());
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(FPSPlayerTest, ZoomHidesTheCrosshairsUntilAFifthOfASecondAfterItEnds) {
    game::Locator::Get<game::PlayerWeapons>()->SelectWeapon(game::WeaponID::M1911);  // bare hands keep their crosshairs
    hud->cross = engine::Ref<engine::Image>(GameObject::Create("Cross")->AddComponent<engine::Image>());
    player->zoomed = true;
    rt.RunFrames(3);
    EXPECT_FALSE(hud->cross->enabled());
    player->zoomed = false;
    rt.RunFrames(3);
    const float ended = player->zoomStopTime;
    EXPECT_FALSE(hud->cross->enabled());
    ASSERT_TRUE(rt.RunUntil([&] { return hud->cross->enabled(); }, 1.f));
    EXPECT_NEAR(Time::time() - ended, 0.2f, 0.04f);
}

// Something to use, tagged "Usable", in front of the camera.
struct Usable : engine::Behaviour {
    int picked = 0, activated = 0;
    void PickUpItem() { ++picked; }
    void ActivateObject() { ++activated; }
    static void Reflect(engine::Reflection<Usable>& r) {
        r.Method("PickUpItem", &Usable::PickUpItem).Method("ActivateObject", &Usable::ActivateObject);
    }
};

TEST_F(FPSPlayerTest, TheUseRayShowsTheHintOverAUsableThingAndAFreshPressUsesIt) {
    game_test::NameAs<Usable>("Usable");
    hud->icon = engine::Ref<engine::Image>(GameObject::Create("Tap")->AddComponent<engine::Image>());
    hud->cross = engine::Ref<engine::Image>(GameObject::Create("Cross")->AddComponent<engine::Image>());
    engine::Transform* camera = engine::Camera::main()->transform();
    GameObject* crate = GameObject::Create("Crate");
    crate->tag = "Usable";
    crate->transform()->SetPosition(camera->position() + camera->forward() * 1.5f);
    crate->AddComponent<engine::BoxCollider>()->size = Vector3(0.5f);
    auto* usable = crate->AddComponent<Usable>();
    rt.RunSeconds(0.3f);  // nothing is used while the first weapon is being raised
    EXPECT_TRUE(hud->icon->enabled());
    EXPECT_FALSE(hud->cross->enabled());
    in.Press(KeyCode::F);
    // The key stays down for half a second, yet each counter reads 1: one press sends both
    // messages once.
    rt.RunSeconds(0.5f);
    EXPECT_EQ(usable->picked, 1);
    EXPECT_EQ(usable->activated, 1);
    in.Release(KeyCode::F);
    crate->SetActive(false);
    rt.RunFrames(3);
    EXPECT_FALSE(hud->icon->enabled());
    EXPECT_TRUE(hud->cross->enabled());
}

// A level scene with a time table for the first two levels.
class LevelClockTest : public PlayerWorld {
protected:
    FakeTimeManager* times = nullptr;

    void SetUp() override {
        PlayerWorld::SetUp();
        game_test::NameAs<FakeTimeManager>("TimeManager");
    }

    void Load(const std::string& level) {
        // The builder runs during the load. The time table is filled before the player spawns, so
        // the player finds it complete when it starts.
        engine::SceneManager::RegisterScene(level, [this] {
            level_ = GameObject::Create("Level")->AddComponent<engine::BlockWorld>();
            level_->blocks.push_back({engine::Vector3(0.f, -0.5f, 0.f), engine::Vector3(20.f, 1.f, 20.f)});
            level_->Rebuild();
            times = GameObject::Create("Time")->AddComponent<FakeTimeManager>();
            times->m_MinutesToBeat = {1, 2};
            times->m_SecondsToBeat = {0, 6};
            MakeHud();
            SpawnPlayer();
        });
        engine::SceneManager::LoadScene(level);
        rt.RunFrames(2);
    }

    std::string Timer() const { return hud->timer->text; }
    void Seconds(float s) { rt.RunSeconds(s); }

private:
    engine::BlockWorld* level_ = nullptr;
};

// Level1 allows 1:00. After 1.05 s one whole second has passed, so 0:59 shows; at 60.05 s it is
// 0:00 in white, at 61.05 s still 0:00 but red. GetMinutes and GetSeconds count the elapsed time
// up, here to 1:01.
TEST_F(LevelClockTest, TheCountdownReadsMinutesAndTwoDigitSecondsAndTurnsRedAfterZero) {
    Load("Level1");
    EXPECT_EQ(times->m_LevelIndex, 0);
    Seconds(1.05f);
    EXPECT_EQ(Timer(), "0:59");
    EXPECT_EQ(player->GetSeconds(), 1);
    Seconds(59.f);
    EXPECT_EQ(Timer(), "0:00");
    EXPECT_EQ(hud->timer->color, Color::white());
    Seconds(1.f);
    EXPECT_EQ(Timer(), "0:00");
    EXPECT_EQ(hud->timer->color, Color::red());
    EXPECT_EQ(player->GetMinutes(), 1);
    EXPECT_EQ(player->GetSeconds(), 1);
}

// Level2 starts at 2:06, so one whole second leaves 2:05, and a running clock would reach 2:02
// after three more.
TEST_F(LevelClockTest, StopClockFreezesTheCountdown) {
    Load("Level2");
    Seconds(1.05f);
    EXPECT_EQ(Timer(), "2:05");
    // The level end stops the clock through the registry, as it finds the player.
    game::ILevelPlayer* level = game::ILevelPlayer::Find();
    ASSERT_EQ(level, static_cast<game::ILevelPlayer*>(player));
    level->StopClock();
    Seconds(3.f);
    EXPECT_EQ(Timer(), "2:05");
    EXPECT_EQ(player->CountingDownMinutes(), 2);
    EXPECT_EQ(player->CountingDownSeconds(), 5);
}

// Level6 has no entry in the two-entry tables: neither the countdown nor the elapsed time runs,
// and the text stays empty.
TEST_F(LevelClockTest, ALevelBeyondTheTablesKeepsEveryCounterAtZero) {
    Load("Level6");
    Seconds(2.f);
    EXPECT_EQ(player->GetSeconds(), 0);
    EXPECT_EQ(player->CountingDownMinutes(), 0);
    EXPECT_EQ(player->CountingDownSeconds(), 0);
    EXPECT_EQ(Timer(), "");
}

}  // namespace
