/*
 * Plays the walker with scripted keys, and in places the on-screen stick, on a floor with blocks
 * and walls, and compares its state with worked-out numbers for size, sprint, steps, falls, jumps,
 * stances and leaning. Tests spawn a player, let it settle on the ground, press keys and run the
 * engine for a span of time before they look. Blocks are given by centre and size, so their faces
 * lie half a size from the centre. The last test needs no world and checks settings alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/input_control.h"
#include "game/player/power_up_levels.h"
#include "game/player/smooth_mouse_look.h"
#include "tests/game/player/player_fixture.h"

namespace {

using engine::KeyCode;
using engine::Vector3;
using player_test::PlayerWorld;

TEST_F(PlayerWorld, StandsOnTheFloorWithTheDefaultSizes) {
    SpawnPlayer();
    Settle();
    EXPECT_TRUE(walker->grounded);
    EXPECT_NEAR(walker->capsule()->height, 2.2f, 1e-5f);
    EXPECT_NEAR(walker->capsule()->radius, 0.5f, 1e-5f);
    EXPECT_NEAR(walker->midPos, 0.924f, 1e-5f);
    // The position is the capsule's centre, half of 2.2 above the floor.
    EXPECT_NEAR(Position().y, 1.1f, 0.05f);
    EXPECT_EQ(body->transform()->parent(), nullptr);  // the template's root is gone
    // The camera look found the player's input through the registered player.
    EXPECT_EQ(walker->CameraObj->GetComponent<game::SmoothMouseLook>()->input.get(), body->GetComponent<game::InputControl>());
}

}  // namespace

namespace {

// Sprint presses while walking forward: a tap toggles, a hold sprints until release (by mode).
TEST_F(PlayerWorld, SprintTapsToggleAndHoldsEndOnReleaseByMode) {
    // In mode both, a press of 0.2 seconds still counts as a tap and one of 0.6 as a hold. Mode
    // toggle stays on even after a full second, and mode hold ends even after a short press.
    const struct {
        game::sprintType mode;
        float press;
        bool afterFirst;
    } cases[] = {
        {game::sprintType::both, 0.2f, true},   {game::sprintType::both, 0.6f, false},
        {game::sprintType::toggle, 1.f, true},  {game::sprintType::hold, 0.1f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SCOPED_TRACE(c.press);
        SpawnPlayer(Vector3(0.f, 1.1f, -20.f));
        walker->sprintMode = c.mode;
        Settle(0.6f);
        in.Press(KeyCode::W);
        rt.RunSeconds(0.2f);
        Hold(KeyCode::LeftShift, c.press);
        EXPECT_EQ(walker->sprintActive, c.afterFirst);
        if (c.afterFirst) {
            Hold(KeyCode::LeftShift, 0.1f);
            EXPECT_FALSE(walker->sprintActive);  // a second tap ends it
        }
        in.Release(KeyCode::W);
        // Body and camera are destroyed separately, and two frames let both go before the next row
        // spawns its player.
        engine::Object::Destroy(body);
        engine::Object::Destroy(walker->CameraObj.get());
        rt.RunFrames(2);
    }
}

}  // namespace

namespace {

// Begins its tests in a sprint: the player walks forward, shift is tapped, and Since counts from
// the end of that tap.
class SprintTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        SpawnPlayer(Vector3(0.f, 1.1f, -28.f));
        Settle(0.6f);
        in.Press(KeyCode::W);
        rt.RunSeconds(0.2f);
        Hold(KeyCode::LeftShift, 0.1f);
        start = engine::Time::time();
    }
    float Since() const { return engine::Time::time() - start; }
    float start = 0.f;
};

TEST_F(SprintTest, TwoStaminaASecondThenSixSecondsOfRestBeforeItRefills) {
    ASSERT_TRUE(walker->sprintActive);
    ASSERT_TRUE(rt.RunUntil([&] { return !walker->sprintActive; }, 4.f));
    // Full stamina is 5 and drains at 2 a second, so the sprint lasts 5 / 2 = 2.5 seconds.
    EXPECT_NEAR(Since(), 2.5f, 0.1f);
    EXPECT_EQ(walker->staminaForSprintAmt, 0.f);
    // The rest is measured from the walker's own stop time. At 5.9 seconds nothing has come back;
    // just past 6 the whole 5 is there at once instead of climbing slowly.
    const float stop = walker->sprintStopTime;
    rt.RunUntil([&] { return engine::Time::time() > stop + 5.9f; }, 7.f);
    EXPECT_EQ(walker->staminaForSprintAmt, 0.f);
    rt.RunSeconds(0.2f);
    EXPECT_EQ(walker->staminaForSprintAmt, 5.f);
}

TEST_F(SprintTest, ASpeedPowerUpRaisesTheTargetsAndLiftsTheStaminaLimit) {
    game::PowerUpLevels::speed = 1;
    rt.RunFrames(1);
    // The sprint has already used some stamina, so the reference is this reading, taken once the
    // power-up has had a frame to act, and not the full 5.
    const float stamina = walker->staminaForSprintAmt;
    rt.RunSeconds(4.f);
    EXPECT_TRUE(walker->sprintActive);
    EXPECT_FALSE(walker->limitedSprint);
    EXPECT_EQ(walker->staminaForSprintAmt, stamina);
    EXPECT_NEAR(movement->speed, 11.25f, 0.35f);
    Hold(KeyCode::LeftShift, 0.1f);  // a tap ends it
    rt.RunSeconds(1.f);
    EXPECT_NEAR(movement->speed, 5.f, 0.35f);
}

}  // namespace

namespace {

// Builds the HUD before a player is spawned, so that tests can push the stick together with the
// keys.
class StickTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        MakeHud();
    }
};

TEST_F(StickTest, PushingIntoAOneBlockStepLiftsTheBodyOntoIt) {
    AddBlock(Vector3(0.f, 0.5f, 3.5f), Vector3(4.f, 1.f, 1.f));
    SpawnPlayer();
    Settle(0.6f);
    in.Press(KeyCode::W);
    Stick(0.f, 1.f);
    // The block's near face is at z = 3 and its top at 1, so a grounded player past 3.2 stands on
    // it, with its centre at 1 + 1.1 = 2.1.
    ASSERT_TRUE(rt.RunUntil([&] { return Position().z > 3.2f && walker->grounded; }, 3.f));
    EXPECT_NEAR(Position().y, 2.1f, 0.1f);
}

TEST_F(StickTest, AWallAtHeadHeightTakesNoForwardInputButPullingBackAtOnce) {
    AddWall(Vector3(0.f, 1.5f, 2.5f), Vector3(4.f, 3.f, 1.f));
    // The wall's face is at z = 2 and the capsule's front at 1.45 + 0.5 = 1.95, which leaves a gap
    // of 0.05.
    SpawnPlayer(Vector3(0.f, 1.1f, 1.45f));
    Settle(0.6f);
    in.Press(KeyCode::W);
    Stick(0.f, 1.f);
    rt.RunSeconds(0.5f);
    EXPECT_TRUE(walker->forwardCollision.wall);
    EXPECT_FALSE(walker->forwardCollision.step);
    EXPECT_EQ(walker->inputY, 0.f);
    // The rate is this high while the way is blocked, so that pulling back gets to the full -1
    // within four frames.
    EXPECT_EQ(walker->InputYLerpSpeed, 128.f);
    in.Release(KeyCode::W);
    in.Press(KeyCode::S);
    rt.RunFrames(4);
    EXPECT_EQ(walker->inputY, -1.f);
}

TEST_F(PlayerWorld, SteeringLastsThreeTenthsOfASecondAfterLeavingALedge) {
    AddBlock(Vector3(0.f, 4.f, 0.f), Vector3(6.f, 8.f, 6.f));
    // The block's top is at 8, so the standing height is 9.1, and its edge at z = 3 is 1.5 ahead.
    SpawnPlayer(Vector3(0.f, 9.1f, 1.5f));
    Settle(0.6f);
    const float walked = engine::Time::time();
    in.Press(KeyCode::W);
    // airTime holds the moment the player left the ground. It may still hold an earlier one, so
    // only a value later than the start of the walk marks the ledge.
    ASSERT_TRUE(rt.RunUntil([&] { return walker->airTime > walked; }, 3.f));
    in.Release(KeyCode::W);
    in.Press(KeyCode::D);
    const float left = walker->airTime;
    rt.RunUntil([&] { return engine::Time::time() > left + 0.25f; }, 1.f);
    EXPECT_GT(rigidbody->velocity().x, 0.5f);  // still steering
    rt.RunUntil([&] { return engine::Time::time() > left + 0.33f; }, 1.f);
    // Sampled just after the 0.3 seconds have run out. From here the horizontal velocity must stay
    // the same although D is still down.
    const Vector3 coasting = rigidbody->velocity();
    rt.RunUntil([&] { return engine::Time::time() > left + 0.6f; }, 1.f);
    ASSERT_FALSE(walker->grounded);
    EXPECT_NEAR(rigidbody->velocity().x, coasting.x, 1e-3f);
    EXPECT_NEAR(rigidbody->velocity().z, coasting.z, 1e-3f);
}

// The whole drop counts once it is past 5.5 units, truncated: 8 deals 16, 5.6 deals 11, 5.5 none.
TEST_F(PlayerWorld, FallDamageFollowsTheTable) {
    SpawnPlayer();
    Settle();
    // Damage is twice the drop: 5.6 x 2 = 11.2 loses its fraction and becomes 11, while 5.5 is not
    // yet past the threshold.
    const struct {
        float drop;
        float damage;
    } cases[] = {{8.f, 16.f}, {5.6f, 11.f}, {5.5f, 0.f}, {2.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        player->hitPoints = 100.f;
        // A height a float holds exactly, so the drop is what the case says.
        body->transform()->SetPosition(Vector3(0.f, 1.125f, 0.f));
        // The fall is staged through the walker's own state. The body is only 0.025 above its
        // standing height, but the recorded start lies the whole drop higher, so the landing comes
        // at once.
        walker->falling = true;
        walker->fallStartLevel = 1.125f + c.drop;
        rt.RunFrames(2);  // at least one physics step
        EXPECT_FALSE(walker->falling);
        EXPECT_FLOAT_EQ(player->hitPoints, 100.f - c.damage);
        Settle(0.3f);
    }
}

TEST_F(PlayerWorld, AJumpLeavesAtTheRootOfNinetyAndTheNextWaitsForTheHopLock) {
    SpawnPlayer();
    Settle();
    in.Tap(KeyCode::Space);
    rt.RunFrames(1);
    ASSERT_TRUE(walker->jumping);
    EXPECT_NEAR(rigidbody->velocity().y, std::sqrt(90.f), 1e-3f);
    ASSERT_TRUE(rt.RunUntil([&] { return !walker->jumping && !walker->falling; }, 2.f));
    const float landed = walker->landStartTime;
    in.Tap(KeyCode::Space);
    rt.RunFrames(3);
    EXPECT_FALSE(walker->jumping);
    // Confirms that the ignored tap fell inside the lock of 0.35 seconds; waiting 0.4 more puts
    // the next tap past it.
    EXPECT_LT(engine::Time::time(), landed + 0.35f);
    rt.RunSeconds(0.4f);
    in.Tap(KeyCode::Space);
    rt.RunFrames(1);
    EXPECT_TRUE(walker->jumping);
}

TEST_F(PlayerWorld, CrouchAndProneSetTheCapsuleAndTheCameraTarget) {
    SpawnPlayer();
    Settle();
    // The rows build on one another: C crouches, C stands up, Z goes prone, Z stands up. Changing
    // their order changes what a key does.
    const struct {
        KeyCode key;
        float height, camera;
    } cases[] = {
        {KeyCode::C, 1.375f, 0.462f},
        {KeyCode::C, 2.2f, 0.924f},
        {KeyCode::Z, 1.375f / 1.15f, -0.3f},
        {KeyCode::Z, 2.2f, 0.924f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        in.Tap(c.key);
        rt.RunSeconds(0.5f);
        EXPECT_NEAR(walker->capsule()->height, c.height, 1e-5f);
        EXPECT_NEAR(walker->midPos, c.camera, 1e-5f);
    }
}

TEST_F(PlayerWorld, ALowCeilingKeepsThePlayerCrouchedAndJumpDoesNothing) {
    SpawnPlayer();
    Settle();
    in.Tap(KeyCode::C);
    rt.RunSeconds(0.5f);
    ASSERT_TRUE(walker->crouched);
    // Added only once the player is down. Its underside is at 1.6, which clears a crouched capsule
    // of 1.375 but not a standing one of 2.2.
    AddBlock(Vector3(0.f, 2.1f, 0.f), Vector3(4.f, 1.f, 4.f));
    rt.RunSeconds(0.5f);
    in.Tap(KeyCode::C);
    rt.RunSeconds(0.3f);
    EXPECT_TRUE(walker->crouched);
    in.Tap(KeyCode::Space);
    rt.RunSeconds(0.3f);
    EXPECT_TRUE(walker->crouched);
    EXPECT_FALSE(walker->jumping);
}

TEST_F(PlayerWorld, LeaningTowardANearWallStaysUpright) {
    // The wall's face is at x = -0.7, just 0.2 from the capsule's side, so a lean of 0.75 to the
    // left has no room. The right side is open.
    AddWall(Vector3(-1.2f, 1.5f, 0.f), Vector3(1.f, 3.f, 4.f));
    SpawnPlayer();
    Settle();
    in.Press(KeyCode::Q);
    rt.RunSeconds(0.5f);
    EXPECT_EQ(walker->leanAmt, 0.f);
    in.Release(KeyCode::Q);
    in.Press(KeyCode::E);
    rt.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(walker->leanAmt, 0.75f);
    // leanPos eases toward leanAmt, hence the tolerance.
    EXPECT_NEAR(walker->leanPos, 0.75f, 0.01f);
}

}  // namespace

namespace {

// Puts one bad value at a time into a fresh walker and looks for the setting's name in the text
// from Validate. An empty text means the settings are accepted, as the defaults must be. The bound
// itself is refused too: -2 for the height and 0 for the stamina.
TEST(WalkerSettings, ValuesThatCannotMakeAPlayerAreRefusedByName) {
    const struct {
        void (*set)(game::FPSRigidBodyWalker&);
        const char* says;
    } cases[] = {
        {[](game::FPSRigidBodyWalker& w) { w.playerHeightMod = -2.f; }, "playerHeightMod must be above -2"},
        {[](game::FPSRigidBodyWalker& w) { w.crouchHeightPercentage = 0.f; }, "crouchHeightPercentage"},
        {[](game::FPSRigidBodyWalker& w) { w.crouchHeightPercentage = 1.5f; }, "crouchHeightPercentage"},
        {[](game::FPSRigidBodyWalker& w) { w.staminaForSprint = 0.f; }, "staminaForSprint must be above 0"},
    };
    EXPECT_EQ(game::FPSRigidBodyWalker().Validate(), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        game::FPSRigidBodyWalker walker;
        c.set(walker);
        EXPECT_NE(walker.Validate().find(c.says), std::string::npos) << walker.Validate();
    }
}

}  // namespace
