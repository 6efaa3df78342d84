/*
 * Installs the content, then goes from the splash scene to a level and back, comparing the live
 * TovixSdk instance after both later loads with the pointer taken at the first splash.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/services/host_activity.h"
#include "engine/services/host_desktop.h"
#include "game/publisher/tovix_sdk.h"

namespace {

using engine::SceneManager;

TEST(PublisherContent, TheSplashBringsTheSdkAndItStaysWhileAVideoIsRewardedInALevel) {
    engine::Runtime rt;
    std::string error;
    ASSERT_TRUE(engine::Content::Install(error)) << error;
    SceneManager::LoadScene("Splash");
    rt.RunFrames(2);
    game::TovixSdk* sdk = game::TovixSdk::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_FALSE(sdk->dev_name.empty());

    SceneManager::LoadScene("Level1");
    rt.RunFrames(2);
    EXPECT_EQ(game::TovixSdk::Instance(), sdk);
    engine::HostActivity::Install<engine::HostDesktop>(0.5);
    bool rewarded = false;
    // The callback writes to a local by reference, so the reward has to arrive within the second
    // run below, while the test is still alive.
    game::TovixSdk::PlayVideo([&] { rewarded = true; });
    rt.RunSeconds(1.f);
    EXPECT_TRUE(rewarded);

    SceneManager::LoadScene("Splash");
    rt.RunFrames(2);
    EXPECT_EQ(game::TovixSdk::Instance(), sdk) << "the splash's copy went, the first stayed";
    // Instance() alone would not show a leftover duplicate, so the live components are counted
    // too.
    EXPECT_EQ(engine::Object::FindObjectsOfType<game::TovixSdk>().size(), 1u);
    EXPECT_EQ(engine::Content::errorCount(), 0);
}

}  // namespace
