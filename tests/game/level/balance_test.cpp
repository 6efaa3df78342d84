#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/services/application.h"
#include "engine/services/files.h"
#include "engine/services/resources.h"
#include "game/level/balance_central.h"
#include "game/level/level_balance_manager.h"
#include "game/level/load_balance_settings.h"
#include "game/level/read_load_bvc.h"
#include "tests/engine/services/local_http_server.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::BalanceCentral;
using game::LevelBalanceManager;

// Stand-ins for the other subsystems' classes, named as the balance lists expect them.
struct StandInAmmoPickup : engine::Behaviour {
    int ammoToAdd = 1;
    static void Reflect(engine::Reflection<StandInAmmoPickup>& r) { r.Field("ammoToAdd", &StandInAmmoPickup::ammoToAdd); }
};
// Has the same field as StandInAmmoPickup, so only its registered class name tells the two
// generations apart.
struct StandInOldAmmoPickup : engine::Behaviour {
    int ammoToAdd = 1;
    static void Reflect(engine::Reflection<StandInOldAmmoPickup>& r) {
        r.Field("ammoToAdd", &StandInOldAmmoPickup::ammoToAdd);
    }
};
struct StandInEnemyWeapon : engine::Behaviour {
    float damage = 10.f;
    static void Reflect(engine::Reflection<StandInEnemyWeapon>& r) { r.Field("damage", &StandInEnemyWeapon::damage); }
};
// Takes its health from the maximum on its first frame, as the enemy health component does.
struct StandInStats : engine::Behaviour {
    float maxHealth = 100.f;
    float health = 0.f;
    static void Reflect(engine::Reflection<StandInStats>& r) { r.Field("maxHealth", &StandInStats::maxHealth); }
    // Copying here makes the order visible: health equals the balanced maximum only if the balance
    // was applied before the first frame.
    void Start() override { health = maxHealth; }
};
struct StandInHealthPickup : engine::Behaviour {
    float healthToAdd = 25.f;
    static void Reflect(engine::Reflection<StandInHealthPickup>& r) {
        r.Field("healthToAdd", &StandInHealthPickup::healthToAdd);
    }
};
struct StandInWalker : engine::Behaviour {
    float walkSpeed = 4.f;
    float sprintSpeed = 9.f;
    static void Reflect(engine::Reflection<StandInWalker>& r) {
        r.Field("walkSpeed", &StandInWalker::walkSpeed).Field("sprintSpeed", &StandInWalker::sprintSpeed);
    }
};

void NameStandIns() {
    game_test::NameAs<StandInAmmoPickup>("AmmoPickupC17");
    game_test::NameAs<StandInOldAmmoPickup>("AmmoPickup");
    game_test::NameAs<StandInEnemyWeapon>("EnemyWeapon");
    game_test::NameAs<StandInStats>("Stats");
    game_test::NameAs<StandInHealthPickup>("HealthPickup");
    game_test::NameAs<StandInWalker>("FPSRigidBodyWalker");
}

// Members stand in the order of BalanceCentral::Percentages, as position and not name decides
// their meaning. The download tests also compare the saved file with this exact text, so spacing
// matters.
const char* kExample = R"({"clips": 10, "drops": 50, "damage": -20, "health": 100, "packs": 0, "speed": 5})";

// Builds the object while inactive, so its components wake up with the address set and the loader
// already beside them. Without the loader a test puts its own text in jsonToRead and calls
// ParseJson.
BalanceCentral* MakeBalance(const std::string& url = "", bool withLoader = false) {
    auto* go = GameObject::Create("Balance");
    go->SetActive(false);
    auto* balance = go->AddComponent<BalanceCentral>();
    balance->dynamicBalanceURL = url;
    if (withLoader) go->AddComponent<game::LoadBalanceSettings>();
    go->SetActive(true);
    return balance;
}

// Filled by position, so the getters must stay in the member order of Percentages.
BalanceCentral::Percentages Values(const BalanceCentral& b) {
    return {b.NumberOfAmmoPerClip(), b.AmmoDrops(), b.AIDamage(), b.AIHealthPoints(), b.HealthPacks(), b.PlayerSpeed()};
}

TEST(BalanceDocument, TheFirstSixMembersInDocumentOrderAreThePercentagesWhateverTheirNames) {
    const BalanceCentral::Percentages example = {10, 50, -20, 100, 0, 5};
    // The second document repeats one key six times, so a lookup by name would fail. The third
    // gives numbers as strings, with "1e2" read as 100. A seventh member is ignored, whether it is
    // a number or an object.
    const char* documents[] = {
        kExample,
        R"({"x": 10, "x": 50, "x": -20, "x": 100, "x": 0, "x": 5, "x": 77})",
        R"({"a": "10", "b": "50", "c": "-20", "d": "1e2", "e": "0", "f": "5.0", "more": {"nested": [1]}})",
        " {\"a\":10,\"b\":50,\"c\":-20,\"d\":100,\"e\":0,\"f\":5}\n",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        // A new runtime for each document keeps the balance object of the previous round out of
        // this one.
        engine::Runtime rt;
        BalanceCentral* balance = MakeBalance();
        balance->jsonToRead = document;
        EXPECT_TRUE(balance->ParseJson());
        EXPECT_EQ(Values(*balance), example);
    }
}

TEST(BalanceDocument, ARefusedDocumentChangesNoneOfTheSix) {
    // Each row pairs a document with a piece of the expected log message. Strings must be numbers
    // from first to last character, so "12abc" and " 2" are refused, as are "nan" and "inf". The
    // last three rows fail as JSON: a missing closing brace, text after the object, and 6e999,
    // which is beyond the range of a double.
    const struct {
        const char* document;
        const char* says;
    } cases[] = {
        {"", "not a JSON object"},
        {"<html><body>Not Found</body></html>", "not a JSON object"},
        {"[1, 2, 3, 4, 5, 6]", "not a JSON object"},
        {"12", "not a JSON object"},
        {R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5})", "5 members"},
        {R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": "12abc"})", "member 6 (playerSpeed)"},
        {R"({"a": 1, "b": " 2", "c": 3, "d": 4, "e": 5, "f": 6})", "member 2"},
        {R"({"a": 1, "b": 2, "c": "nan", "d": 4, "e": 5, "f": 6})", "member 3"},
        {R"({"a": 1, "b": 2, "c": 3, "d": "inf", "e": 5, "f": 6})", "member 4"},
        {R"({"a": true, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6})", "member 1"},
        {R"({"a": 1, "b": null, "c": 3, "d": 4, "e": 5, "f": 6})", "member 2"},
        {R"({"a": 1, "b": 2, "c": [3], "d": 4, "e": 5, "f": 6})", "member 3"},
        {R"({"a": 1, "b": 2, "c": 3, "d": {"v": 4}, "e": 5, "f": 6})", "member 4"},
        {R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": "")", "not JSON"},
        {R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6} trailing)", "not JSON"},
        {R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6e999})", "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        engine::Runtime rt;
        BalanceCentral* balance = MakeBalance();
        // Parses a good document first, so that values left alone can be told from values reset to
        // zero.
        balance->jsonToRead = kExample;
        ASSERT_TRUE(balance->ParseJson());
        // Capturing starts after the good parse, so the single entry counted below belongs to the
        // refusal.
        engine::LogCapture log;
        balance->jsonToRead = c.document;
        EXPECT_FALSE(balance->ParseJson());
        EXPECT_EQ(Values(*balance), (BalanceCentral::Percentages{10, 50, -20, 100, 0, 5}));
        // The extra text prints the message that was logged instead; the check for an empty log is
        // needed because front() requires an entry.
        EXPECT_TRUE(log.Contains(c.says)) << (log.entries().empty() ? "" : log.entries().front().message);
        EXPECT_EQ(log.entries().size(), 1u);
    }
}

TEST(BalanceDocument, PercentagesAreKeptBetweenMinusNinetyAndFiveHundredWithOneLogLine) {
    engine::Runtime rt;
    BalanceCentral* balance = MakeBalance();
    // 1000 and -95 lie just outside the range, 500 and -90 exactly on its ends and are kept. 1e30
    // and -1e300 are far beyond what an int can hold and must still come out as 500 and -90.
    balance->jsonToRead = R"({"a": 1000, "b": -95, "c": 500, "d": -90, "e": 1e30, "f": "-1e300"})";
    engine::LogCapture log;
    // A value out of range is limited, not refused, so the parse succeeds.
    EXPECT_TRUE(balance->ParseJson());
    EXPECT_EQ(Values(*balance), (BalanceCentral::Percentages{500, -90, 500, -90, 500, -90}));
    // Four values are changed here, and they share one entry.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(log.Contains("numberOfClips 1000 -> 500"));
    EXPECT_TRUE(log.Contains("ammoDrops -95 -> -90"));
}

// Lays out a small level with one component of each kind. The pointers refer to components of that
// level, and the fixture does not delete them. In a test, Percentages comes before MakeManager.
class LevelBalanceTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    StandInAmmoPickup* ammo = nullptr;
    StandInOldAmmoPickup* oldAmmo = nullptr;
    StandInEnemyWeapon* weapon = nullptr;
    StandInStats* stats = nullptr;
    StandInHealthPickup* pack = nullptr;
    StandInWalker* walker = nullptr;

    // A level laid out the way the set-up step expects: named groups, the player with its walker.
    void SetUp() override {
        NameStandIns();
        auto* pickups = GameObject::Create("Ammo Pickups");
        ammo = GameObject::Create("Rifle Ammo", pickups->transform())->AddComponent<StandInAmmoPickup>();
        // Half of 7 is 3.5, so an odd start value shows how the fraction is dropped.
        ammo->ammoToAdd = 7;
        oldAmmo = GameObject::Create("Old Ammo", pickups->transform())->AddComponent<StandInOldAmmoPickup>();
        oldAmmo->ammoToAdd = 7;
        auto* enemies = GameObject::Create("Enemies");
        auto* soldier = GameObject::Create("Soldier", enemies->transform());
        // The gun sits two levels below the Enemies group, so a search of the direct children
        // alone would miss it.
        weapon = GameObject::Create("Gun", soldier->transform())->AddComponent<StandInEnemyWeapon>();
        weapon->damage = 12.f;
        stats = soldier->AddComponent<StandInStats>();
        stats->maxHealth = 40.f;
        auto* packs = GameObject::Create("Health Pickups");
        pack = GameObject::Create("Pack", packs->transform())->AddComponent<StandInHealthPickup>();
        auto* player = GameObject::Create("FPS Player");
        walker = GameObject::Create("Walker", player->transform())->AddComponent<StandInWalker>();
    }

    // Set up like a level scene: references filled, then created with the rest of the level.
    LevelBalanceManager* MakeManager() {
        auto* go = GameObject::Create("Level Balance");
        go->SetActive(false);
        auto* manager = go->AddComponent<LevelBalanceManager>();
        // Has to come before activation, because the balance is applied to the references found
        // here.
        manager->FindParents();
        // The changes are in place when this returns; some tests check them without running a
        // frame.
        go->SetActive(true);
        return manager;
    }

    // Call this before MakeManager, which applies whatever percentages are held at that moment.
    void Percentages(const char* document) {
        BalanceCentral* balance = MakeBalance();
        balance->jsonToRead = document;
        ASSERT_TRUE(balance->ParseJson());
    }
};

TEST_F(LevelBalanceTest, TheWorkedValuesAndOnlyTheNewerAmmunitionPickups) {
    // Uses 10 for the health packs where kExample has 0, so that their change can be seen.
    Percentages(R"({"clips": 10, "drops": 50, "damage": -20, "health": 100, "packs": 10, "speed": 5})");
    MakeManager();
    rt.RunFrames(1);
    // 50 percent of 7 is 3.5, cut to 3.
    EXPECT_EQ(ammo->ammoToAdd, 10);    // 7 + 3
    EXPECT_EQ(oldAmmo->ammoToAdd, 7);  // the older generation keeps its scene value
    // -20 percent of 12 is -2.4, cut to -2.
    EXPECT_FLOAT_EQ(weapon->damage, 10.f);  // 12 - 2
    EXPECT_FLOAT_EQ(stats->maxHealth, 80.f);
    EXPECT_FLOAT_EQ(stats->health, 80.f);  // the balanced value was there before its first frame
    // 10 percent of 25 is 2.5, cut to 2.
    EXPECT_FLOAT_EQ(pack->healthToAdd, 27.f);  // 25 + 2
    // Speeds keep their fraction: 4 plus 5 percent is 4.2, and 9 plus 5 percent is 9.45.
    EXPECT_FLOAT_EQ(walker->walkSpeed, 4.2f);  // not cut to a whole number
    EXPECT_FLOAT_EQ(walker->sprintSpeed, 9.45f);
}

TEST_F(LevelBalanceTest, NegativeChangesAreCutTowardZero) {
    Percentages(R"({"clips": 0, "drops": -50, "damage": -90, "health": -25, "packs": -10, "speed": -10})");
    MakeManager();
    // -50 percent of 7 is -3.5, cut to -3. Rounding down would take off 4 and leave 3.
    EXPECT_EQ(ammo->ammoToAdd, 4);              // 7 - 3
    // -90 percent of 12 is -10.8, cut to -10, so 2 is left rather than 1.2.
    EXPECT_FLOAT_EQ(weapon->damage, 2.f);       // 12 - 10
    EXPECT_FLOAT_EQ(stats->maxHealth, 30.f);    // 40 - 10
    // -10 percent of 25 is -2.5, cut to -2.
    EXPECT_FLOAT_EQ(pack->healthToAdd, 23.f);   // 25 - 2
    EXPECT_FLOAT_EQ(walker->walkSpeed, 3.6f);
}

TEST_F(LevelBalanceTest, WithoutABalanceHolderTheLevelKeepsItsSceneValues) {
    // No balance object has been made at this point, so the manager has to manage without one.
    MakeManager();
    EXPECT_EQ(ammo->ammoToAdd, 7);
    EXPECT_FLOAT_EQ(weapon->damage, 12.f);
    EXPECT_FLOAT_EQ(stats->maxHealth, 40.f);
    EXPECT_FLOAT_EQ(pack->healthToAdd, 25.f);
    EXPECT_FLOAT_EQ(walker->walkSpeed, 4.f);
}

TEST_F(LevelBalanceTest, AListEntryOfAnotherClassIsReportedAndLeftAlone) {
    Percentages(kExample);
    auto* go = GameObject::Create("Level Balance");
    go->SetActive(false);
    auto* manager = go->AddComponent<LevelBalanceManager>();
    // Filled by hand instead of by FindParents. The wrong class comes first, so a changed second
    // entry proves that the loop goes on after the error.
    manager->ammoPickupsC17 = {Ref<engine::Behaviour>(oldAmmo), Ref<engine::Behaviour>(ammo)};
    engine::LogCapture log;
    go->SetActive(true);
    EXPECT_EQ(oldAmmo->ammoToAdd, 7);
    EXPECT_EQ(ammo->ammoToAdd, 10);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("Old Ammo"));
}

// The start-up download against a local server; every test has a data folder of its own.
class BalanceDownloadTest : public ::testing::Test {
protected:
    // Gives the server's answer for a path. "/empty" and "/broken" succeed with an unusable body,
    // while a path not listed, such as the tests' "/missing", gets a 404 with an HTML page.
    static std::string Pages(const std::string& path) {
        using Server = engine_test::LocalHttpServer;
        if (path == "/good") return Server::Answer(200, kExample);
        if (path == "/other") return Server::Answer(200, R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6})");
        if (path == "/empty") return Server::Answer(200, "");
        if (path == "/broken") return Server::Answer(200, "{\"a\": 1,");
        return Server::Answer(404, "<html><body><h1>404 Not Found</h1></body></html>");
    }

    static std::string CachePath() { return engine::Application::persistentDataPath() + BalanceCentral::kCacheFile; }

    // Starts a process with the balance object of the start-up scene and waits until a document was used.
    BalanceCentral::Percentages Start(const std::string& url) {
        // Ends the previous runtime before the next one begins, as a restart of the game would.
        // The files in the data folder stay.
        process.reset();
        engine::Runtime& rt = process.emplace();
        BalanceCentral* balance = MakeBalance(url, true);
        // Measured on the real clock, because the download runs in real time while frames can be
        // stepped much faster.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        rt.RunFrames(1);
        // Text in jsonToRead is the sign that a source has been chosen, be it download, saved copy
        // or resource.
        while (balance->jsonToRead.empty() && std::chrono::steady_clock::now() < end) {
            rt.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // EXPECT rather than ASSERT, since a function that returns a value cannot use the fatal
        // form.
        EXPECT_FALSE(balance->jsonToRead.empty()) << "no document was used";
        return Values(*balance);
    }

    // Filled from the start, so a test can use the data folder before its first call of Start.
    std::optional<engine::Runtime> process{std::in_place};
    engine_test::LocalHttpServer server{Pages};
    // What the shipped resource yields, so a test can tell this fallback from kExample's values.
    const BalanceCentral::Percentages none{0, 0, 0, 0, 0, 0};
    const BalanceCentral::Percentages example{10, 50, -20, 100, 0, 5};
};

TEST_F(BalanceDownloadTest, AnEmptyDownloadWithoutASavedCopyUsesTheShippedResource) {
    for (const char* path : {"/empty", "/missing", "/broken"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Start(server.Url(path)), none);
        // Neither the unusable answer nor the resource used in its place may be saved. Each round
        // also relies on this to begin without a copy.
        EXPECT_FALSE(engine::Files::Exists(CachePath()));
    }
}

TEST_F(BalanceDownloadTest, AGoodDownloadIsSavedAndServesAnOfflineRestart) {
    EXPECT_EQ(Start(server.Url("/good")), example);
    // The text is saved as received, not written anew from the parsed values.
    EXPECT_EQ(engine::Files::ReadAll(CachePath()), std::string(kExample));
    // Nothing answers there, so these values can come only from the saved copy.
    EXPECT_EQ(Start("http://127.0.0.1:1/nobody-listens"), example);
}

TEST_F(BalanceDownloadTest, AFailedOrRefusedAnswerLeavesTheSavedCopyByteForByte) {
    // Fills the saved copy that the following rounds fall back on.
    Start(server.Url("/good"));
    const auto saved = engine::Files::ReadAll(CachePath());
    for (const char* path : {"/missing", "/broken", "/empty"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Start(server.Url(path)), example);
        EXPECT_EQ(engine::Files::ReadAll(CachePath()), saved);
    }
    // A usable answer still goes before the saved copy.
    EXPECT_EQ(Start(server.Url("/other")), (BalanceCentral::Percentages{1, 2, 3, 4, 5, 6}));
}

TEST_F(BalanceDownloadTest, ADamagedSavedCopyFallsBackToTheShippedResource) {
    // Cut off in the middle of the object, like a write that did not finish.
    ASSERT_TRUE(engine::Files::WriteAll(CachePath(), "{\"half\": "));
    engine::LogCapture log;
    EXPECT_EQ(Start(""), none);
    // The message names the damaged file by its path.
    EXPECT_TRUE(log.Contains(CachePath()));
}

TEST_F(BalanceDownloadTest, TheAddressComesFromTheEnvironmentWhenSet) {
    // The last argument lets this replace a value already set in the environment.
    setenv(BalanceCentral::kUrlVariable, server.Url("/good").c_str(), 1);
    const auto values = Start("");
    // Removed before the check, so the variable does not reach later tests in the same process.
    unsetenv(BalanceCentral::kUrlVariable);
    EXPECT_EQ(values, example);
}

TEST(BalanceContent, TheStartUpSceneHoldsTheBalanceWithoutAnAddressAndReadsTheBuildCode) {
    engine::Runtime rt;
    std::string error;
    ASSERT_TRUE(engine::Content::Install(error)) << error;
    engine::SceneManager::LoadScene("Splash");
    rt.RunFrames(2);
    BalanceCentral* balance = BalanceCentral::instance();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->dynamicBalanceURL, "");
    // With no address set, the object reads the shipped resource and keeps its text unchanged.
    EXPECT_EQ(balance->jsonToRead, engine::Resources::LoadText(BalanceCentral::balanceSettingsFileName)->text);
    EXPECT_EQ(game::ReadLoadBVC::BVC, engine::Resources::LoadText(game::ReadLoadBVC::kResource)->text);
    EXPECT_NE(game::ReadLoadBVC::BVC, "0");
    engine::SceneManager::LoadScene("Menu");
    rt.RunFrames(2);
    // The same object is still the instance after a scene change, so the values read at start-up
    // reach later scenes.
    EXPECT_EQ(BalanceCentral::instance(), balance);
}

}  // namespace
