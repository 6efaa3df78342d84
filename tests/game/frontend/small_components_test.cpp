/*
 * Checks three small components, each in a runtime of its own: a sign in the world that loads a
 * scene when clicked, a script method called by its name, and a scale that swings over time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/scene_management.h"
#include "game/frontend/button_click.h"
#include "game/frontend/sine_scaler.h"
#include "tests/game/frontend/front_end_fakes.h"

namespace {

using engine::GameObject;

// The sign is no UI element; a click finds it through its BoxCollider, straight ahead of the
// camera. A click near the corner must leave the scene alone, while one in the middle of the
// screen must load the scene named in ButtonLocation.
TEST(ButtonClick, AClickOnItsColliderLoadsItsScene) {
    engine::Runtime rt;
    rt.Module<engine::PhysicsWorld>();
    game_test::RegisterEmptyScenes();
    GameObject* camera = GameObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    // Keeps the camera alive when the click replaces the scene.
    engine::Object::DontDestroyOnLoad(camera);
    GameObject* sign = GameObject::Create("Credits Sign");
    sign->transform()->SetPosition({0.f, 0.f, 5.f});
    sign->AddComponent<engine::BoxCollider>();
    sign->AddComponent<game::ButtonClick>()->ButtonLocation = "Credits";
    rt.RunFrames(1);

    engine::Input::Scripted().Click({5.f, 5.f});  // beside it
    rt.RunFrames(3);
    EXPECT_NE(game::SceneManagement::Name(), "Credits");
    engine::Input::Scripted().Click({engine::Screen::width() / 2.f, engine::Screen::height() / 2.f});
    rt.RunFrames(3);
    EXPECT_EQ(game::SceneManagement::Name(), "Credits");
}

TEST(TestButtonScript, SaysTheButtonWorksWhenCalledByName) {
    engine::Runtime rt;
    auto* script = GameObject::Create("Button")->AddComponent<game::TestButtonScript>();
    engine::LogCapture log;
    EXPECT_TRUE(engine::TypeRegistry::Call(*script, "TestButton", {}));
    EXPECT_TRUE(log.Contains("BUTTON WORKS"));
}

// A quarter turn of the swing a second, watched for a few full swings.
TEST(SineScaler, PulsesFlatBetweenMidScaleDividedAndTimesTheRatio) {
    // At 0.05 seconds a frame, the 200 frames below cover 10 seconds. A rate of π/2 gives a full
    // swing every 4 seconds, or 80 frames, so both extremes are passed more than once.
    engine::Runtime rt{game_test::FrameTime(0.05f)};
    GameObject* badge = GameObject::Create("Badge", nullptr, std::make_unique<engine::RectTransform>());
    auto* pulse = badge->AddComponent<game::SineScaler>();
    pulse->rate = std::numbers::pi_v<float> / 2.f;
    pulse->midScale = 2.f;
    pulse->ratio = 1.5f;
    // Both start outside the expected range, so the first frame replaces them.
    float low = 10.f, high = 0.f;
    for (int i = 0; i < 200; ++i) {
        rt.RunFrames(1);
        const engine::Vector3 s = badge->transform()->localScale();
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.z, 0.f);
        low = std::min(low, s.x);
        high = std::max(high, s.x);
    }
    // The swing is a ratio and not an offset: the top is 2 × 1.5 = 3 and the bottom 2 ÷ 1.5 ≈
    // 1.333.
    EXPECT_NEAR(high, 3.f, 1e-3f);
    EXPECT_NEAR(low, 2.f / 1.5f, 1e-3f);

    engine::TypeRegistry::Call(*pulse, "PingPong", {});
    const engine::Vector3 s = badge->transform()->localScale();
    EXPECT_TRUE(s.x >= 0.f && s.x <= 1.5f);
    // The per-frame pulse leaves z at 0, while PingPong sets it to the same value as x.
    EXPECT_EQ(s.x, s.z);
}

}  // namespace
