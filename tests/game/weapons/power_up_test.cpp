/*
 * Runs the power-up offer at two levels: a popup assembled by hand around a PowerUpManager, and
 * the popup that installed content brings up. Activating the popup picks an offer or closes it
 * again, and declining it or asking for the video writes the day number to PlayerPrefs, which
 * decides what the next activation shows. The answer to a video request comes back through the
 * scripted host and turns into an ownership flag on PowerUp. Those flags, the preferences and the
 * clock are shared state outside the popup, so a test sets the ones it depends on before it opens
 * anything.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/gui/immediate_gui.h"
#include "engine/services/host_activity.h"
#include "engine/services/host_scripted.h"
#include "engine/services/local_clock.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/frontend/ui_manager.h"
#include "game/publisher/internet_ping.h"
#include "game/weapons/power_up.h"
#include "game/weapons/power_up_manager.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::PowerUp;
using game::PowerUpManager;
using Type = game::PowerUp::Type;

// The day number is 31 for January, 28 for February 2026 and 3 more, so 62.
const engine::DateTime kMarch3{2026, 3, 3, 12, 0, 0};  // day 62

// The power-up popup as content makes it: title, picture, the earn panel and the congratulations.
class PowerUpTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    // Members are initialised in declaration order, so the runtime exists before the host is
    // installed. The reference lets a test count the requests made and answer them.
    engine::HostScripted& host = engine::HostActivity::Install<engine::HostScripted>();
    GameObject* popup = nullptr;
    PowerUpManager* manager = nullptr;
    GameObject* earn = nullptr;
    GameObject* watch = nullptr;
    GameObject* noInternet = nullptr;
    GameObject* congrats = nullptr;
    game::InternetPing* ping = nullptr;

    void SetUp() override {
        engine::LocalClock::SetTestTime(kMarch3);
        game_test::MakeRegistry();
        ping = GameObject::Create("Ping")->AddComponent<game::InternetPing>();
        popup = GameObject::Create("PowerUpPopup");
        // Inactive before the manager is added, so that its opening code first runs in Opens(),
        // when the references below are filled in.
        popup->SetActive(false);
        manager = popup->AddComponent<PowerUpManager>();
        manager->title = engine::Ref<engine::Text>(Child("Title")->AddComponent<engine::Text>());
        // This wording has to come back after a last chance has replaced it, which the test of the
        // days checks.
        manager->title->text = "Free power-up!";
        manager->image = engine::Ref<engine::Image>(Child("Image")->AddComponent<engine::Image>());
        // Four separate sprites, so that comparing pointers tells which picture the manager chose.
        manager->spriteSprint = Sprite();
        manager->spriteSpecialBullet = Sprite();
        manager->spriteDoubleDamage = Sprite();
        manager->spriteBodyArmor = Sprite();
        earn = Child("Earn");
        watch = Child("Watch");
        noInternet = Child("NoInternet");
        congrats = Child("Congratulations");
        manager->panelEarn = {engine::Ref<GameObject>(earn), engine::Ref<GameObject>(watch),
                              engine::Ref<GameObject>(Child("NoThanks")), engine::Ref<GameObject>(noInternet)};
        manager->panelCongratulations = engine::Ref<GameObject>(congrats);
        manager->closeButton = engine::Ref<GameObject>(Child("Close"));
    }

    GameObject* Child(const char* name) { return GameObject::Create(name, popup->transform()); }

    static std::shared_ptr<engine::Sprite> Sprite() {
        return engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0.f, 0.f, 2.f, 2.f));
    }

    // The order is bullet, bulletRIP, armor, speed: Own(1, 1, 0, 1) leaves only armor to offer.
    // Saving keeps the stored copy in step with the static fields.
    static void Own(int bullet, int rip, int armor, int speed) {
        PowerUp::bullet = bullet, PowerUp::bulletRIP = rip, PowerUp::armor = armor, PowerUp::speed = speed;
        PowerUp::Save();
    }

    // A manager with nothing to offer deactivates the popup while SetActive(true) is still
    // running, so the flag read straight afterwards is the answer. The popup has to be inactive
    // before the call, or nothing is enabled anew.
    bool Opens() {
        popup->SetActive(true);
        return popup->activeSelf();
    }
};

TEST_F(PowerUpTest, WithAllFourOwnedThePopupHidesItself) {
    Own(1, 1, 1, 1);
    EXPECT_FALSE(Opens());
    EXPECT_EQ(manager->powerupType, Type::none);
}

TEST_F(PowerUpTest, TheDaysOfferThenItsLastChanceThenNothingUntilTheDayOfTheYearChanges) {
    ASSERT_TRUE(Opens());
    EXPECT_EQ(manager->title->text, "Free power-up!");
    EXPECT_FALSE(watch->activeSelf()) << "nothing sets the connection flag";
    EXPECT_TRUE(noInternet->activeSelf());
    manager->NoThanks();
    // The first refusal writes only this key. With LastChanceDay still absent, the next opening on
    // the same day becomes the last chance.
    EXPECT_EQ(PlayerPrefs::GetInt("LastPowerUpDay"), 62);
    EXPECT_FALSE(PlayerPrefs::HasKey("LastChanceDay"));

    ASSERT_TRUE(Opens());
    EXPECT_EQ(manager->title->text, "last chance");
    manager->RemovePopup();  // the back key declines too
    EXPECT_EQ(PlayerPrefs::GetInt("LastChanceDay"), 62);
    EXPECT_FALSE(Opens());

    // The stored number carries no year: 3 March 2027 is again 31 + 28 + 3 = 62 and still counts
    // as used, while 4 March gives 63 and a fresh offer.
    engine::LocalClock::SetTestTime(engine::DateTime{2027, 3, 3, 8, 0, 0});  // another year, the same day number
    EXPECT_FALSE(Opens());
    engine::LocalClock::SetTestTime(kMarch3.AddDays(1));
    ASSERT_TRUE(Opens());
    EXPECT_EQ(manager->title->text, "Free power-up!");
}

TEST_F(PowerUpTest, TheVideoUsesUpTheDayAtTheRequestAndGrantsTheTypeChosenOnOpeningWhenAnswered) {
    ping->m_InternetAvailable = true;
    ASSERT_TRUE(Opens());
    EXPECT_TRUE(watch->activeSelf());
    EXPECT_FALSE(noInternet->activeSelf());
    // The choice is random, so the test keeps whatever came up and derives the expected picture
    // and flag from it. With none ruled out, the last branch of the picture check stands for
    // bulletRIP.
    const Type offered = manager->powerupType;
    ASSERT_NE(offered, Type::none);
    EXPECT_EQ(manager->image->sprite, offered == Type::speed ? manager->spriteSprint
                                      : offered == Type::armor ? manager->spriteBodyArmor
                                      : offered == Type::bullet ? manager->spriteSpecialBullet
                                                                : manager->spriteDoubleDamage);
    manager->EarnPowerUp();
    ASSERT_EQ(host.calls.size(), 1u);
    // Both keys are written at the request, so leaving before the answer does not bring the last
    // chance back.
    EXPECT_EQ(PlayerPrefs::GetInt("LastPowerUpDay"), 62);
    EXPECT_EQ(PlayerPrefs::GetInt("LastChanceDay"), 62);
    EXPECT_FALSE(earn->activeSelf());
    EXPECT_FALSE(congrats->activeSelf()) << "nothing is won before the answer";
    EXPECT_EQ(PowerUp::Owned(), 0);

    // The answer is addressed by object and method name, and the flag is read only after a frame
    // has run.
    host.Answer("KV_RewardManager", "RewardCallBack");
    rt.RunFrames(1);
    EXPECT_EQ(*PowerUp::Flag(offered), 1);
    EXPECT_TRUE(congrats->activeSelf());
    // The congratulations should be gone after ten seconds; the extra 0.1 s leaves room for frame
    // steps.
    rt.RunSeconds(10.1f);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(PowerUpTest, AnAnswerAfterThePopupClosedStillGrantsAndIsKeptAcrossRuns) {
    ping->m_InternetAvailable = true;
    Own(1, 1, 0, 1);
    ASSERT_TRUE(Opens());
    ASSERT_EQ(manager->powerupType, Type::armor);  // the one not owned
    manager->EarnPowerUp();
    popup->SetActive(false);
    host.Answer("KV_RewardManager", "RewardCallBack");
    rt.RunFrames(1);
    EXPECT_EQ(PowerUp::armor, 1);
    // Clearing the field in memory first means that the 1 read after Load() can only come from
    // what the grant saved.
    PowerUp::armor = 0;
    PowerUp::Load();
    EXPECT_EQ(PowerUp::armor, 1);
}

TEST_F(PowerUpTest, TheOfferNeverPicksAnOwnedType) {
    Own(1, 0, 1, 0);
    std::set<Type> picked;
    for (int i = 0; i < 200; ++i) picked.insert(PowerUp::ChoosePowerUp(false));
    // A draw that yields none names no power-up, so it is dropped before the comparison. 200 draws
    // make it practically certain that both free types turn up.
    picked.erase(Type::none);
    EXPECT_EQ(picked, (std::set<Type>{Type::bulletRIP, Type::speed}));
}

TEST_F(PowerUpTest, TheEndScreensOfferIsOverAtOnceWhenItHasNothingToShow) {
    const struct {
        const char* why;
        int owned;
        int noStart;
        bool offeredToday;
        bool playPressed;
    } cases[] = {
        {"three owned", 3, 0, false, true},
        {"switched off", 0, 1, false, true},
        {"today's offer used", 0, 0, true, true},
        {"Play not pressed", 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The comparisons become flags: owned = 3 gives Own(1, 1, 1, 0). Speed is still free then,
        // yet the start offer already counts as over.
        Own(c.owned >= 1, c.owned >= 2, c.owned >= 3, 0);
        PlayerPrefs::SetInt("NoStartPowerUp", c.noStart);
        PlayerPrefs::SetInt("LastPowerUpDay", c.offeredToday ? 62 : 0);
        // The mark is static and would carry over from the row before, which would spoil the row
        // where Play was not pressed.
        PowerUp::m_WaitedForPlay = false;
        if (c.playPressed) PowerUp::WaitedForPlay();  // the menu's Play button marks it
        EXPECT_TRUE(PowerUp::OfferStartPowerUp());
    }
    // The counter-case lifts the four obstacles together, which shows that the true results above
    // come from the rows and not from a constant answer.
    Own(0, 0, 0, 0);
    PlayerPrefs::SetInt("NoStartPowerUp", 0);
    PlayerPrefs::SetInt("LastPowerUpDay", 0);
    PowerUp::WaitedForPlay();
    EXPECT_FALSE(PowerUp::OfferStartPowerUp()) << "an offer to show";
}

}  // namespace

namespace {

// The popup the UI root carries under its power-up screen.
TEST(PowerUpContent, ThePopupShowsTheOfferedPictureAndWithoutAConnectionItsNoticeAndCloseButton) {
    engine::Runtime rt;
    engine::LogCapture log;
    engine::ScriptedInput& in = engine::Input::Scripted();
    engine::LocalClock::SetTestTime(kMarch3);
    std::string error;
    ASSERT_TRUE(engine::Content::Install(error)) << error;
    engine::SceneManager::LoadScene("Splash");
    rt.RunFrames(2);
    engine::Transform* canvas = game::UIManager::instance()->m_PowerUpCanvas->transform();
    // The popup is active in the hierarchy only if its ancestors are too, so the canvas and the
    // screen are both switched on.
    canvas->gameObject()->SetActive(true);
    canvas->Find("PowerUpScreen")->gameObject()->SetActive(true);
    rt.RunFrames(1);
    engine::Transform* popup = canvas->Find("PowerUpScreen/PowerUpPopup");
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_NE(popup->Find("Panel/Image")->gameObject()->GetComponent<engine::Image>()->sprite, nullptr);
    EXPECT_TRUE(popup->Find("Panel/Earn/NoInternet")->gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup->Find("Panel/Earn/WatchButton")->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->Find("Panel/Earn/WatchButton/Label")->gameObject()->GetComponent<engine::Text>()->text, "Watch video");

    auto* close = static_cast<engine::RectTransform*>(popup->Find("Panel/CloseButton"));
    ASSERT_TRUE(close->gameObject()->activeInHierarchy());
    // Press and release fall in different frames, so that the button sees a touch begin and then
    // end on it.
    in.TouchDown(3, close->worldRect().center());
    rt.RunFrames(1);
    in.TouchUp(3);
    rt.RunFrames(1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Closing counts as declining, so the day's offer is used up here as well.
    EXPECT_EQ(PlayerPrefs::GetInt("LastPowerUpDay"), 62);
    EXPECT_EQ(engine::Content::errorCount(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
