/*
 * Plays the desktop host's video overlay as a player would, by finding a button on screen and
 * clicking it through scripted input. The fixture installs the host in its window mode and sets up
 * one accepted receiver that counts rewards. Each test then calls ShowVideo, runs frames so that
 * the overlay is drawn, and chooses a button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/gui/immediate_gui.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/services/host_activity.h"
#include "engine/services/host_desktop.h"

namespace engine_test {
namespace {

using namespace engine;

// Counts the rewards the host grants.
struct RewardCount : Behaviour {
    int rewards = 0;
    static void Reflect(Reflection<RewardCount>& r) { r.Method("Reward", &RewardCount::Reward); }
    void Reward() { ++rewards; }
};
ENGINE_REGISTER_COMPONENT(RewardCount);

// The desktop host in a window: a video waits for the player's choice on the overlay.
class HostOverlayTest : public ::testing::Test {
protected:
    // Has to stay the first member: gui is taken from it while the fixture is being constructed.
    Runtime rt;
    ImmediateGUI& gui = rt.Module<ImmediateGUI>();
    ScriptedInput& in = Input::Scripted();
    RewardCount* count = nullptr;

    void SetUp() override {
        HostActivity::Install<HostDesktop>(0.5, true);
        GameObject* receiver = GameObject::Create("Rewards");
        // One test loads another scene while a video is open; without this the receiver would go
        // with the old scene.
        Object::DontDestroyOnLoad(receiver);
        count = receiver->AddComponent<RewardCount>();
        HostActivity::AcceptAnswers("Rewards", "Reward");
        // The overlay has to work while the game is paused, so the tests run at time scale zero.
        Time::SetTimeScale(0.f);
    }

    void Choose(const std::string& button) {
        std::optional<Vector2> at = gui.ScreenPointOf(button);
        ASSERT_TRUE(at) << button << " is not on screen";
        in.Click(*at);
        // Leaves frames for the click to be handled and for the queued answer to be delivered.
        rt.RunFrames(4);
    }
};

TEST_F(HostOverlayTest, RewardAnswersOnceAndSkipLeavesTheVideoUnansweredBothClosingTheOverlay) {
    const struct {
        const char* button;
        int rewards;
    } cases[] = {{"Reward", 1}, {"Skip", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        count->rewards = 0;
        ASSERT_TRUE(HostActivity::Call("ShowVideo", {"Rewards", "Reward", ""}));
        // Well past the 0.5 s given to the host, after which a host without a window would have
        // answered.
        rt.RunSeconds(3.f);
        EXPECT_EQ(count->rewards, 0) << "a window waits for the player, not for the clock";
        ASSERT_NE(gui.Find("Skip"), nullptr);
        Choose(c.button);
        EXPECT_EQ(count->rewards, c.rewards);
        EXPECT_EQ(gui.Find("Reward"), nullptr);
    }
}

TEST_F(HostOverlayTest, ALaterVideoTakesTheOverlayOfOneNotYetAnsweredAndSurvivesASceneLoad) {
    SceneManager::RegisterScene("Next", [] {});
    // No answers are accepted for "Nobody", so the single reward below can come only from the
    // second video.
    HostActivity::Call("ShowVideo", {"Nobody", "Reward", ""});
    HostActivity::Call("ShowVideo", {"Rewards", "Reward", ""});
    SceneManager::LoadScene("Next");
    rt.RunFrames(2);
    Choose("Reward");
    EXPECT_EQ(count->rewards, 1);
    HostActivity::Call("ShowVideo", {"Rewards", "Reward", ""});
    rt.RunFrames(1);
    Choose("Reward");
    EXPECT_EQ(count->rewards, 2);
}

}  // namespace
}  // namespace engine_test
