/*
 * The start-up controller is tested from the scene that first creates it and then across later
 * scene loads. A boot object carries the registry and the controller, writes two preferences from
 * its flags and goes on handling the back key wherever the game goes. A second controller, from a
 * later scene or from loading the first scene again, must vanish without writing, registering or
 * handling keys. The last test feeds the controller's reflected fields from content data and reads
 * them through its accessors.
 */
#include "game/level/launch_controller.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/services/player_prefs.h"
#include "game/core/back_button.h"
#include "game/core/scene_management.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::LaunchController;
using game::Locator;

// Reads the two preferences on its first frame, after every Start of the scene has run.
struct PrefsProbe : engine::Behaviour {
    // -1 marks a value not read yet and is also the fallback for a missing key, so a probe that
    // finds no key tries again on the next frame. Once a value is in, the guard in Update keeps
    // the first reading.
    int ovantPro = -1, mobileDevice = -1;
    void Update() override {
        if (ovantPro >= 0) return;
        ovantPro = PlayerPrefs::GetInt("OvantPro", -1);
        mobileDevice = PlayerPrefs::GetInt("MobileDevice", -1);
    }
};

// Counts how often it is closed and then takes itself off the back button's list, so that a later
// step does not meet a popup that is already closed.
struct Popup : game::IPopup {
    int closed = 0;
    void RemovePopup() override {
        ++closed;
        game::BackButton::RemovePopup(this);
    }
};

// The cases fill this by position: {true, false} means OvantPro on and desktop off.
struct Flags {
    bool ovantPro, desktop;
};

// The boot object of the first scene: the registry first, then the start-up controller.
LaunchController* MakeBoot(const char* name, Flags flags) {
    GameObject* boot = GameObject::Create(name);
    boot->AddComponent<Locator>();
    auto* launch = boot->AddComponent<LaunchController>();
    // The flags are set once the component exists, so the controller has to read them later than
    // its own creation for them to count.
    launch->OvantPro = flags.ovantPro;
    launch->desktop = flags.desktop;
    return launch;
}

class LaunchControllerTest : public ::testing::Test {
protected:
    engine::Runtime rt;

    void SetUp() override {
        game_test::RegisterEmptyScenes();
        engine::SceneManager::RegisterScene("Splash", [] { MakeBoot("Boot", {true, false}); });
    }

    // Counts registry entries of the controller's type whose component still exists. Each
    // comparison adds 0 or 1, and an entry left behind by a destroyed copy adds nothing.
    static int RegisteredLaunchControllers() {
        int n = 0;
        for (const auto& e : Locator::Service()) n += e.type == typeid(LaunchController) && e.component;
        return n;
    }
};

TEST_F(LaunchControllerTest, ALaterCopyLeavesOneObjectAndOneEntryAndGetsNoOtherCall) {
    game_test::LoadNow(rt, "Splash");
    rt.RunFrames(1);
    LaunchController* first = LaunchController::Instance();
    ASSERT_NE(first, nullptr);
    engine::SceneManager::RegisterScene("Menu", [] {
        auto* copy = GameObject::Create("Copy")->AddComponent<LaunchController>();
        // Both flags are the opposite of the first controller's. If the copy wrote its
        // preferences, the two checks for 1 at the end would read 0.
        copy->OvantPro = false;
        copy->desktop = true;
    });
    game_test::LoadNow(rt, "Menu");
    // Two popups open: each back-key step closes one, so one release closes exactly one.
    Popup popups[2];
    for (Popup& p : popups) game::BackButton::AddPopup(&p);
    engine::Input::Scripted().Tap(engine::KeyCode::Escape);
    rt.RunFrames(3);

    EXPECT_EQ(GameObject::Find("Copy"), nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<LaunchController>().size(), 1u);
    EXPECT_EQ(LaunchController::Instance(), first);
    EXPECT_EQ(RegisteredLaunchControllers(), 1);
    EXPECT_EQ(popups[0].closed + popups[1].closed, 1);  // the copy runs no back-key step
    EXPECT_EQ(PlayerPrefs::GetInt("OvantPro"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MobileDevice"), 1);
}

TEST_F(LaunchControllerTest, ReloadingTheFirstSceneKeepsTheOriginalBootObject) {
    game_test::LoadNow(rt, "Splash");
    // Taken before the second load, which builds another object named Boot. Comparing pointers
    // tells the original from its double, where a name could not.
    GameObject* boot = GameObject::Find("Boot");
    game_test::LoadNow(rt, "Splash");
    rt.RunFrames(1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Locator>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<LaunchController>().size(), 1u);
    EXPECT_EQ(Locator::I()->gameObject(), boot);
    EXPECT_EQ(RegisteredLaunchControllers(), 1);
}

// Each case has its own runtime inside the loop instead of the fixture's, so the controller of one
// case cannot turn the next one into a later copy. MobileDevice is the reverse of desktop: {true,
// true} gives 1 and 0.
TEST(LaunchController, WritesBothPreferencesBeforeTheFirstFrame) {
    const struct {
        Flags flags;
        int ovantPro, mobileDevice;
    } cases[] = {{{true, false}, 1, 1}, {{false, true}, 0, 0}, {{true, true}, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags.ovantPro << c.flags.desktop);
        engine::Runtime rt;
        game_test::RegisterEmptyScenes();
        engine::SceneManager::RegisterScene("Splash", [f = c.flags] {
            MakeBoot("Boot", f);
            GameObject::Create("Probe")->AddComponent<PrefsProbe>();
        });
        game_test::LoadNow(rt, "Splash");
        rt.RunFrames(1);
        auto* probe = GameObject::Find("Probe")->GetComponent<PrefsProbe>();
        EXPECT_EQ(probe->ovantPro, c.ovantPro);
        EXPECT_EQ(probe->mobileDevice, c.mobileDevice);
    }
}

TEST_F(LaunchControllerTest, DrivesTheBackKeyInEveryScene) {
    game_test::LoadNow(rt, "Splash");
    // LevelSelect creates no controller of its own, so the one from Splash has to survive the load
    // for Escape to lead to Menu.
    game_test::LoadNow(rt, "LevelSelect");
    engine::Input::Scripted().Tap(engine::KeyCode::Escape);
    rt.RunFrames(3);
    EXPECT_EQ(game::SceneManagement::Name(), "Menu");
    EXPECT_NE(LaunchController::Instance(), nullptr);
}

TEST_F(LaunchControllerTest, SettingsReadFromContentFields) {
    game_test::LoadNow(rt, "Splash");
    LaunchController* launch = LaunchController::Instance();
    // The fields read here are numbers and strings, so a codec that resolves every reference to
    // null is enough.
    struct NoRefs : engine::RefCodec {
        engine::Json Encode(const engine::Object*) const override { return nullptr; }
        engine::Object* Decode(const engine::Json&) const override { return nullptr; }
    };
    const engine::TypeInfo& info = *engine::TypeRegistry::Find("LaunchController");
    // _studio picks the address by position from zero, so 2 gives the third one.
    engine::ReadFields(info, launch, {{"_levels", 6}, {"_autoWatchTime", 15}, {"_studio", 2},
                                      {"emails", {"first@studio", "second@studio", "third@studio"}}},
                       NoRefs());
    EXPECT_EQ(launch->levelCount(), 6);
    EXPECT_EQ(launch->autoWatchTime(), 15);
    EXPECT_EQ(launch->studio(), LaunchController::Studio::Vantrelmoss);
    EXPECT_EQ(launch->Email(), "third@studio");
    // Only _studio is read again and the addresses stay from the first read. 7 has no address, so
    // the first one is used.
    engine::ReadFields(info, launch, {{"_studio", 7}}, NoRefs());
    EXPECT_EQ(launch->Email(), "first@studio");
    engine::ReadFields(info, launch, {{"_studio", 3}}, NoRefs());
    EXPECT_EQ(launch->Email(), "first@studio");  // no fourth address configured
}

}  // namespace
