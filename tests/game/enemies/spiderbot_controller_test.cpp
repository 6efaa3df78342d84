/*
 * Runs spider robots from the shipped template and checks how distance to the target turns into
 * state, animation and explosion. The fixture installs the content, places robots and gives them
 * markers to chase; a null target leaves the robot to find the player. Most tests let the robot
 * evaluate on its own timer, so their waiting times are fitted to its half-second period. The rim
 * test switches that timer off in effect and calls the state machine by hand. The last test needs
 * no world and checks only how bad settings are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/time.h"
#include "game/enemies/spiderbot_controller.h"
#include "game/level/point_system_manager.h"
#include "game/weapons/explosive_object.h"
#include "tests/game/enemies/enemy_world.h"

namespace {

using namespace enemies_test;
using Spider = game::SpiderbotController;
using SpiderState = Spider::SpiderState;

// Robots from the shipped template on the open floor, each chasing a marker of its own (or the player).
struct SpiderbotTest : EnemyTest {
    // Place instantiates a shipped template, so the content has to be there before a test body
    // runs.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
    }

    // Returns null if the template yields no object. The target is set before a frame runs, so the
    // robot's first evaluation already sees it.
    static Spider* Place(Vector3 at, engine::Transform* target) {
        GameObject* copy = engine::Templates::Instantiate("enemies/SpiderRobot", at, engine::QuaternionMath::Identity());
        if (!copy) return nullptr;
        auto* robot = copy->GetComponent<Spider>();
        robot->target = target;
        return robot;
    }

    static engine::Transform* Marker(Vector3 at) {
        engine::Transform* marker = GameObject::Create("Marker")->transform();
        marker->SetPosition(at);
        return marker;
    }

    // Reads layer 0, the state the animator is really in, which can differ from the robot's own
    // spiderState.
    static std::string Playing(Spider* robot) {
        return robot->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name();
    }

    // Relies on the model being the first child in the template.
    static bool ModelShown(Spider* robot) { return robot->transform()->GetChild(0)->gameObject()->activeSelf(); }
};

TEST_F(SpiderbotTest, TheSquaredThreeDimensionalDistanceChoosesTheStateAtTheFirstEvaluation) {
    const struct {
        Vector3 offset;
        SpiderState state;
        const char* playing;
        bool attacking;
    } cases[] = {
        {{3.f, 0.f, 0.f}, SpiderState::Chase, "Walk", true},
        {{0.f, 0.f, 4.5f}, SpiderState::Idle, "Idle", false},
        {{0.f, 3.f, 3.f}, SpiderState::Idle, "Idle", false},  // 18: height counts
        {{1.2f, 0.f, 1.5f}, SpiderState::Attack, "Jump", false},
        {{0.f, 0.f, 2.f}, SpiderState::Attack, "Jump", false},
    };
    // The squared distances are 9, 20.25, 18, 3.69 and 4. Listening ends at 16, so 9 chases while
    // 18 and 20.25 stay idle, and 4 is still near enough to attack.
    std::vector<Spider*> robots;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Robots stand 20 apart, from -40 to 40, which keeps each one well away from its
        // neighbours' markers.
        const Vector3 at(-40.f + 20.f * static_cast<float>(i), 0.f, 20.f);
        robots.push_back(Place(at, Marker(at + cases[i].offset)));
        ASSERT_NE(robots.back(), nullptr);
    }
    rt.RunSeconds(0.45f);
    for (Spider* robot : robots) EXPECT_EQ(robot->spiderState, SpiderState::Idle) << "the first look comes after 0.5 s";
    // Brings the total to 0.7 s: past the first evaluation at 0.5 s, short of a second one at 1 s.
    rt.RunSeconds(0.25f);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(robots[i]->spiderState, cases[i].state);
        EXPECT_EQ(robots[i]->isAttacking, cases[i].attacking);
        EXPECT_EQ(Playing(robots[i]), cases[i].playing);
    }
}

TEST_F(SpiderbotTest, OnTheListeningRimTheRobotKeepsItsState) {
    const struct {
        Vector3 before;
        SpiderState state;
    } cases[] = {{{6.f, 0.f, 0.f}, SpiderState::Idle}, {{3.f, 0.f, 0.f}, SpiderState::Chase}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        engine::Transform* marker = Marker(c.before);
        Spider* robot = Place(Vector3(0.f), marker);
        // Set before the first frame, so the timer's long period is in force from the start.
        robot->timeBetweenCalls = 1e6f;  // only the calls below evaluate
        rt.RunFrames(1);
        robot->stateMachine();
        rt.RunSeconds(0.2f);
        // A chasing robot has moved during the 0.2 s, so it is put back to make the distance
        // exactly 4 and its square exactly 16.
        robot->transform()->SetPosition(Vector3(0.f));
        marker->SetPosition(Vector3(0.f, 0.f, 4.f));
        robot->stateMachine();
        EXPECT_EQ(robot->distanceToTarget, 16.f);
        EXPECT_EQ(robot->spiderState, c.state);
        // The frame after this lets the destruction finish before the next robot is placed on the
        // same spot.
        engine::Object::Destroy(robot->gameObject());
        rt.RunFrames(1);
    }
}

TEST_F(SpiderbotTest, ATriggerIsFiredOnlyWhenTheAnimatorShowsAnotherState) {
    Spider* robot = Place(Vector3(0.f, 0.f, 20.f), Marker(Vector3(0.f, 0.f, 60.f)));
    // Long enough for evaluations at 0.5 s and 1 s, so the robot has twice had the chance to fire
    // a needless trigger.
    rt.RunSeconds(1.2f);
    EXPECT_EQ(robot->spiderState, SpiderState::Idle);
    EXPECT_FALSE(robot->animator->GetBool("Idle")) << "already idle: no trigger";

    // From 40 units away to 3, which puts the squared distance at 9 and inside the chase band.
    robot->target->SetPosition(Vector3(0.f, 0.f, 23.f));
    rt.RunSeconds(0.6f);
    ASSERT_EQ(Playing(robot), "Walk");
    // Walking already: later evaluations neither fire "Walk" again nor set the chase flag.
    robot->isAttacking = false;
    robot->agent->ResetPath();
    // Measured from where the robot has walked to, so the squared distance is 9 again and the
    // state stays Chase, not Attack.
    robot->target->SetPosition(robot->transform()->position() + Vector3(0.f, 0.f, 3.f));
    rt.RunSeconds(1.1f);
    EXPECT_EQ(robot->spiderState, SpiderState::Chase);
    EXPECT_FALSE(robot->isAttacking);
    EXPECT_FALSE(robot->animator->GetBool("Walk"));
}

TEST_F(SpiderbotTest, NextToThePlayerItJumpsExplodesHalfASecondLaterAndHidesItsModel) {
    PlacePlayer(Vector3(0.f, 0.f, 1.f));
    // The null target makes the robot look for the player itself.
    Spider* robot = Place(Vector3(0.f), nullptr);
    ASSERT_NE(robot, nullptr);
    const float health = player->hitPoints;
    ASSERT_TRUE(rt.RunUntil([&] { return robot->spiderState == SpiderState::Attack; }, 1.f));
    EXPECT_EQ(robot->target.get(), player->transform()) << "the player is found by its tag";
    // The clock starts when the state changes, and both delays below are measured from here: one
    // fuse length to the explosion, two until the model is hidden.
    const float jumped = engine::Time::time();
    ASSERT_TRUE(rt.RunUntil([&] { return robot->explosiveObject->detonated; }, 1.f));
    EXPECT_NEAR(engine::Time::time() - jumped, Spider::kFuseSeconds, 0.04f);
    EXPECT_TRUE(ModelShown(robot));
    ASSERT_TRUE(rt.RunUntil([&] { return !ModelShown(robot); }, 1.f));
    EXPECT_NEAR(engine::Time::time() - jumped, 2.f * Spider::kFuseSeconds, 0.04f);
    EXPECT_LT(player->hitPoints, health);
}

TEST_F(SpiderbotTest, AfterTheLevelEndTheJumpSetsNothingOffAndASecondArrivalNeither) {
    auto* points = GameObject::Create("PointSystem")->AddComponent<game::PointSystemManager>();
    // Raised before the robot exists, so the level already counts as ended when it jumps.
    points->levelEndTriggered = true;
    engine::Transform* marker = Marker(Vector3(0.f, 0.f, 1.5f));
    Spider* robot = Place(Vector3(0.f), marker);
    robot->minimalCalls = false;
    ASSERT_TRUE(rt.RunUntil([&] { return Playing(robot) == "Jump"; }, 1.f));
    // Three times the half-second fuse, so a charge that was going to explode would have done so.
    rt.RunSeconds(1.5f);
    EXPECT_FALSE(robot->explosiveObject->detonated);
    EXPECT_TRUE(ModelShown(robot));

    // With the flag lowered, the level end can no longer be what keeps the second jump from
    // exploding; only the charge already used up by the first jump can.
    points->levelEndTriggered = false;
    marker->SetPosition(Vector3(0.f, 0.f, 3.f));
    ASSERT_TRUE(rt.RunUntil([&] { return Playing(robot) == "Walk"; }, 1.f));
    // Moving the marker onto the robot makes the distance 0 and forces the attack wherever the
    // robot has walked to.
    marker->SetPosition(robot->transform()->position());
    ASSERT_TRUE(rt.RunUntil([&] { return Playing(robot) == "Jump"; }, 1.f));
    rt.RunSeconds(1.5f);
    EXPECT_FALSE(robot->explosiveObject->detonated) << "the charge is started once only";
}

TEST_F(SpiderbotTest, WithoutAPlayerTheRobotStandsStillButStillHidesWhenShotDead) {
    // Without its tag the player can't be found, so the target stays empty and the distance stays
    // at 0.
    player->gameObject()->tag = "Untagged";
    Spider* robot = Place(Vector3(0.f, 0.f, 1.f), nullptr);
    rt.RunSeconds(1.2f);
    EXPECT_FALSE(robot->target);
    EXPECT_EQ(robot->spiderState, SpiderState::Idle);
    EXPECT_EQ(robot->distanceToTarget, 0.f);
    // Death by damage must hide the model by itself, since this robot never gets near enough to a
    // target to jump.
    robot->stats->Damage(1e6f, engine::kVectorForward, engine::kVectorZero);
    rt.RunSeconds(0.6f);
    EXPECT_FALSE(ModelShown(robot));
}

TEST(SpiderbotController, NegativeRangesAndPeriodsAreRefusedByName) {
    const struct {
        void (*spoil)(Spider&);
        const char* says;
    } cases[] = {
        {[](Spider& s) { s.timeBetweenCalls = -0.5f; }, "timeBetweenCalls must not be negative"},
        {[](Spider& s) { s.listenRange = -1.f; }, "listenRange must not be negative"},
        {[](Spider& s) { s.attackRange = std::nanf(""); }, "attackRange must not be negative"},
    };
    // The defaults have to pass, or the refusals below would prove nothing about the one changed
    // field. The NaN case is there because NaN < 0 is false, so a plain test for negative values
    // would let it through.
    EXPECT_EQ(Spider().Validate(), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // A fresh robot for each case keeps one spoiled field from showing up in the next message.
        Spider robot;
        c.spoil(robot);
        EXPECT_NE(robot.Validate().find(c.says), std::string::npos) << robot.Validate();
    }
}

}  // namespace
