/*
 * Drives a SmoothMouseLook with scripted mouse movement and whole engine frames, then reads back
 * its pitch, recoil and yaw. The fixture puts the look on a camera under a player that carries the
 * input component, and runs one frame so that the tests begin with a started component. Pitch and
 * recoil are checked together because they share one limit of 85 degrees.
 */
#include "game/player/smooth_mouse_look.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/rigidbody.h"
#include "game/player/input_control.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using game::SmoothMouseLook;

class SmoothMouseLookTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::ScriptedInput& in = engine::Input::Scripted();
    SmoothMouseLook* look = nullptr;

    void SetUp() override {
        game_test::MakeRegistry();
        GameObject* player = GameObject::Create("Player");
        // The player stays inactive until keyboard is set, so the input component first wakes with
        // that setting in place.
        player->SetActive(false);
        player->AddComponent<game::InputControl>()->keyboard = true;
        player->SetActive(true);
        look = GameObject::Create("Camera", player->transform())->AddComponent<SmoothMouseLook>();
        rt.RunFrames(1);
    }

    // The mouse moves by so many input-map units of "Mouse Y" this frame.
    void LookUp(float units) {
        // Dividing by 0.1 turns axis units back into raw mouse movement: 30 units become 300.
        in.MoveMouseBy(engine::Vector2(0.f, units / 0.1f));
        rt.RunFrames(1);
    }
};

TEST_F(SmoothMouseLookTest, PitchStopsAtTheLimit) {
    // At four degrees a unit, 30 units ask for 120 and stop at 85; the 60 down ask for 85 - 240
    // and stop at -85.
    LookUp(30.f);
    EXPECT_FLOAT_EQ(look->rotationY, 85.f);
    EXPECT_FLOAT_EQ(look->inputY, 85.f);
    LookUp(-60.f);
    EXPECT_FLOAT_EQ(look->rotationY, -85.f);
}

TEST_F(SmoothMouseLookTest, RecoilPastTheLimitFoldsIntoThePitch) {
    look->recoilY = 10.f;
    look->rotationY = 80.f;
    rt.RunFrames(1);
    // Kept apart: the pitch makes room for the recoil.
    EXPECT_FLOAT_EQ(look->recoilY, 10.f);
    EXPECT_FLOAT_EQ(look->rotationY, 75.f);
    EXPECT_FLOAT_EQ(look->inputY, 85.f);

    look->rotationY = 0.f;
    LookUp(20.f);  // 85 - 20 * 4 leaves less than the recoil
    // The pitch reaches 80 and leaves 5 for a recoil of 10, so the recoil is absorbed and the sum
    // of 90 is cut to 85.
    EXPECT_FLOAT_EQ(look->recoilY, 0.f);
    EXPECT_FLOAT_EQ(look->rotationY, 85.f);
    EXPECT_FLOAT_EQ(look->inputY, 85.f);
}

TEST_F(SmoothMouseLookTest, SmoothingKeepsItsPaceInBulletTime) {
    look->rotationX = 90.f;
    float yaw[2];
    const float scales[] = {1.f, 0.25f};
    for (int i = 0; i < 2; ++i) {
        engine::Time::SetTimeScale(scales[i]);
        rt.RunFrames(60);  // the smoothed frame time settles
        // Starting again from no rotation makes the next yaw the share covered in one frame: 0.35
        // of 90, or 31.5 degrees, at both time scales.
        look->transform()->SetLocalRotation(engine::Quaternion(1.f, 0.f, 0.f, 0.f));
        rt.RunFrames(1);
        yaw[i] = look->transform()->localEulerAngles().y;
    }
    EXPECT_NEAR(yaw[0], 90.f * 0.35f, 0.2f);
    EXPECT_NEAR(yaw[1], yaw[0], 0.05f);
}

TEST_F(SmoothMouseLookTest, FrozenTimeLeavesTheLookAlone) {
    engine::Time::SetTimeScale(0.f);
    LookUp(10.f);
    EXPECT_FLOAT_EQ(look->rotationY, 0.f);
}

TEST_F(SmoothMouseLookTest, ALookOnARigidBodyFreezesItsRotation) {
    GameObject* go = GameObject::Create("Body");
    auto* body = go->AddComponent<engine::Rigidbody>();
    go->AddComponent<SmoothMouseLook>();
    rt.RunFrames(1);
    EXPECT_TRUE(body->freezeRotation());
}

}  // namespace
