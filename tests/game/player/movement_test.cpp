/*
 * Checks a static vector helper by itself, then the movement component of a spawned player fed by
 * the stick, the keys and the on-screen jump button. The canvas with the button goes live before
 * the player spawns. A button or key change reaches the component when the next frames run.
 */
#include "game/player/movement.h"

#include <gtest/gtest.h>

#include "engine/input/virtual_input.h"
#include "game/frontend/ui_button.h"
#include "game/player/ui_input_manager.h"
#include "tests/game/player/player_fixture.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;
using game::Movement;
using player_test::PlayerWorld;

// Lengths decide: 1 is below 4, so the vectors are added to 5, past the target's own length; 9 is
// above 4, and (3, 0, 4) has length 5, so both are kept.
TEST(MovementVectorClamp, AddsTheTargetOnlyToASlowerVelocity) {
    const struct {
        Vector3 current, target, expected;
    } cases[] = {
        {{0.f, 0.f, 1.f}, {0.f, 0.f, 4.f}, {0.f, 0.f, 5.f}},
        {{0.f, -9.f, 0.f}, {0.f, 0.f, 4.f}, {0.f, -9.f, 0.f}},
        {{3.f, 0.f, 4.f}, {0.f, 0.f, 5.f}, {3.f, 0.f, 4.f}},  // as long as the target: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.z);
        EXPECT_EQ(Movement::VectorClamp(c.current, c.target), c.expected);
    }
}

class MovementTest : public PlayerWorld {
protected:
    game::UIInputManager* buttons = nullptr;
    game::UIButton* jump = nullptr;

    void SetUp() override {
        PlayerWorld::SetUp();
        MakeHud();
        GameObject* canvas = GameObject::Create("Buttons");
        canvas->SetActive(false);
        buttons = canvas->AddComponent<game::UIInputManager>();
        jump = GameObject::Create("Jump", canvas->transform())->AddComponent<game::UIButton>();
        buttons->m_JumpButton = engine::Ref<game::UIButton>(jump);
        canvas->SetActive(true);
        SpawnPlayer();
        Settle(0.6f);
    }
};

TEST_F(MovementTest, TheStickAndTheKeyboardEachCountOnce) {
    Stick(0.5f, 0.f);
    rt.RunFrames(2);
    EXPECT_FLOAT_EQ(Movement::Axis::Horizontal(), 0.5f);
    in.Press(KeyCode::D);
    rt.RunFrames(2);
    EXPECT_FLOAT_EQ(Movement::Axis::Horizontal(), 1.5f);
    // Clearing the static value removes only the keyboard's 1, as the stick's 0.5 is added when
    // Horizontal is read. The sum is not capped at 1.
    Movement::Axis::horizontal = 0.f;
    EXPECT_FLOAT_EQ(Movement::Axis::Horizontal(), 0.5f);
}

// The band ends between 0.04 and 0.06. The last case follows one that set left and forward, so it
// also shows the flags being cleared.
TEST_F(MovementTest, TheStickSetsTheDirectionFlagsPastASmallDeadBand) {
    const struct {
        float x, y;
        bool left, right, forward, back;
    } cases[] = {
        {0.06f, -0.2f, false, true, false, true},
        {-1.f, 1.f, true, false, true, false},
        {0.04f, -0.04f, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Stick(c.x, c.y);
        rt.RunFrames(1);
        EXPECT_EQ(buttons->getLeft, c.left);
        EXPECT_EQ(buttons->getRight, c.right);
        EXPECT_EQ(buttons->getForward, c.forward);
        EXPECT_EQ(buttons->getBack, c.back);
    }
}

TEST_F(MovementTest, TheOnScreenJumpButtonFeedsTheVirtualJumpButton) {
    engine::PointerEventData e;
    jump->OnPointerDown(e);
    rt.RunFrames(1);
    ASSERT_NE(movement->JumpButton(), nullptr);
    EXPECT_TRUE(movement->JumpButton()->held());
    const float before = rigidbody->velocity().y;
    // No frame runs between the two calls, so gravity adds nothing, and a second accepted jump
    // would give 20 rather than 10.
    movement->Jump();
    movement->Jump();  // once per press
    EXPECT_NEAR(rigidbody->velocity().y, before + 10.f, 1e-4f);
    EXPECT_TRUE(movement->jump);
    jump->OnPointerUp(e);
    rt.RunFrames(1);
    EXPECT_FALSE(movement->JumpButton()->held());
}

}  // namespace
