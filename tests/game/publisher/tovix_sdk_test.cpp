/*
 * Drives TovixSdk through its public calls and checks what comes out at its edges: host calls,
 * stored preferences, log entries and the address handed to the URL opener. The tests build their
 * own Runtime first, because the SDK object, the clock and the preferences are used through it.
 * Rewards travel from PlayVideo to the host and back as a named answer. The cool-down travels
 * through the "watchVideoTime" text, which the SDK reads when it starts, so a stored value has to
 * be in place before MakeSdk and a frame.
 */
#include "game/publisher/tovix_sdk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/services/application.h"
#include "engine/services/files.h"
#include "engine/services/host_activity.h"
#include "engine/services/host_scripted.h"
#include "engine/services/player_prefs.h"
#include "game/publisher/kv_reward_manager.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::TovixSdk;

// Returns null when an SDK already exists, because the new copy destroys itself while it is being
// added.
TovixSdk* MakeSdk(const char* name = "Publisher") { return GameObject::Create(name)->AddComponent<TovixSdk>(); }

TEST(TovixSdk, ASecondCopyDestroysItselfAndTheFirstSurvivesSceneLoads) {
    engine::Runtime rt;
    game_test::RegisterEmptyScenes();
    EXPECT_EQ(TovixSdk::Instance(), nullptr);
    TovixSdk* first = MakeSdk();
    // The object was created as "Publisher", so the SDK itself has renamed it.
    EXPECT_EQ(first->gameObject()->name, "TovixSdk");
    game_test::LoadNow(rt, "Menu");
    EXPECT_EQ(MakeSdk("Copy"), nullptr);
    EXPECT_EQ(TovixSdk::Instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<TovixSdk>().size(), 1u);
}

TEST(TovixSdk, AnInterstitialRequestNotesTheGameTimeOnlyOnAndroid) {
    engine::Runtime rt;
    TovixSdk* sdk = MakeSdk();
    // Moves the clock off zero, so a noted time can be told from the untouched 0 that curTime
    // starts with.
    rt.RunSeconds(1.f);
    sdk->ShowInterstitial();
    EXPECT_EQ(sdk->curTime, 0.f);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    sdk->ShowInterstitial();
    EXPECT_EQ(sdk->curTime, engine::Time::time());
    EXPECT_GT(sdk->curTime, 0.9f);
}

TEST(TovixSdk, PlayVideoIsTheRewardedVideoOfTheHost) {
    engine::Runtime rt;
    auto& host = engine::HostActivity::Install<engine::HostScripted>();
    // A counter rather than a flag, so a reward granted twice would show as 2.
    int granted = 0;
    TovixSdk::PlayVideo([&] { ++granted; });
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].method, "ShowVideo");
    // The answer is addressed by object name and method name. The reward is checked after one more
    // frame.
    host.Answer(game::KVRewardManager::kObjectName, game::KVRewardManager::kAnswer);
    rt.RunFrames(1);
    EXPECT_EQ(granted, 1);
}

TEST(TovixSdk, ShowAdShowsNothingSoOnlyTheFailedAndContinueHandlersRun) {
    engine::Runtime rt;
    std::vector<std::string> ran;
    auto note = [&](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    engine::LogCapture log;
    TovixSdk::ShowAd("rewardedVideo", note("finished"), note("skipped"), note("failed"), note("continue"));
    EXPECT_EQ(ran, (std::vector<std::string>{"failed", "continue"}));
    EXPECT_EQ(log.entries().size(), 1u);
    // The last two handlers are left out here, and the call must cope without them: ran keeps its
    // two earlier entries.
    TovixSdk::ShowAd("x", note("finished"), note("skipped"));
    EXPECT_EQ(ran.size(), 2u);
}

TEST(TovixSdk, TheCoolDownIsStoredAsUtcTextAndReadBackAtTheNextStart) {
    {
        // The inner block ends the first runtime before the second is built, so the cool-down has
        // to come back from the stored text at a new start.
        engine::Runtime rt;
        MakeSdk();
        rt.RunFrames(1);
        TovixSdk::SetLastWatchTime();
        EXPECT_EQ(TovixSdk::GetCoolingDownTime(), "59:59");
        EXPECT_FALSE(TovixSdk::IsCoolingDownOver());
        const std::string stored = PlayerPrefs::GetString("watchVideoTime");
        EXPECT_TRUE(std::regex_match(stored, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << stored;
        engine::Application::Quit();
    }
    engine::Runtime rt;
    MakeSdk();
    rt.RunFrames(1);
    EXPECT_FALSE(TovixSdk::IsCoolingDownOver());
    // Compares just the tens of seconds: anything from 59:50 to 59:59 passes, which leaves the
    // restart up to nine seconds.
    EXPECT_EQ(TovixSdk::GetCoolingDownTime().substr(0, 4), "59:5");
}

TEST(TovixSdk, AStoredCoolDownIsReadBackAndTextThatDoesNotParseEndsNow) {
    const struct {
        const char* text;
        const char* left;
    } cases[] = {
        {"2000-01-01T00:00:00Z", "00:00"},  // long over
        {"2999-01-01T00:00:00Z", nullptr},  // far ahead: counted in whole minutes
        {"", "00:00"},
        {"12/30/2026 11:00:00", "00:00"},
        {"2999-02-30T10:00:00Z", "00:00"},
        {"2999-12-30T24:00:00Z", "00:00"},
        {"2999-12-30T10:60:00Z", "00:00"},
        {"2999-12-30 10:00:00Z", "00:00"},
        {"2999-12-30T10:00:00", "00:00"},
        {"2999-12-30T10:00:00+01:00", "00:00"},
        {"+999-12-30T10:00:00Z", "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Runtime rt;
        // Stored before the SDK is made, since the text is read at its start.
        PlayerPrefs::SetString("watchVideoTime", c.text);
        MakeSdk();
        rt.RunFrames(1);
        // A null left marks the row whose time is still ahead. Its minutes need more than two
        // digits, so the text is longer than the five characters of "00:00".
        if (c.left) {
            EXPECT_TRUE(TovixSdk::IsCoolingDownOver());
            EXPECT_EQ(TovixSdk::GetCoolingDownTime(), c.left);
        } else {
            EXPECT_FALSE(TovixSdk::IsCoolingDownOver());
            EXPECT_GT(TovixSdk::GetCoolingDownTime().size(), 5u);
        }
    }
}

TEST(TovixSdk, TheMoreGamesPageNamesTheDeveloperPercentEncoded) {
    engine::Runtime rt;
    TovixSdk* sdk = MakeSdk();
    const struct {
        const char* name;
        const char* id;
    } cases[] = {
        {"Harlune", "Harlune"},
        {"", ""},
        {"Voxel Studio & Co", "Voxel%20Studio%20%26%20Co"},
        {"a-b.c_d~e?f=g#h/i", "a-b.c_d~e%3Ff%3Dg%23h%2Fi"},
        {"Ünï", "%C3%9Cn%C3%AF"},
    };
    // Letters, digits and "-._~" pass through; other bytes become % and two hex digits. A space
    // gives %20, not +, and "Ü" gives %C3%9C because it is two bytes in UTF-8.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk->dev_name = c.name;
        EXPECT_EQ(sdk->MoreGameAddress(), "https://play.google.com/store/apps/developer?id=" + std::string(c.id));
    }

    const std::string folder = engine::Application::persistentDataPath();
    const std::string opener = folder + "/opener";
    // The opener is a small script that writes its first argument to a file. printf '%s' adds no
    // newline, so the file can be compared with the address exactly, and the script needs the
    // execute bit set below.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << folder << "/opened'\n";
    chmod(opener.c_str(), 0755);
    engine::Application::SetUrlOpener(opener);
    sdk->dev_name = "Voxel Studio";
    sdk->OpenMoreGame();
    // A file that was never written reads as "" and fails the comparison. It is read straight
    // after the call, so the opener must have finished by the time OpenMoreGame returns.
    EXPECT_EQ(engine::Files::ReadAll(folder + "/opened").value_or(""), sdk->MoreGameAddress());
}

}  // namespace
