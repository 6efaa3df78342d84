/*
 * Drives NavMeshAgent through whole walks in a small walled level and checks what it reports on
 * the way. A typical test spawns an agent, sets a destination, advances the shared runtime by
 * frames or seconds, then reads the transform, the remaining distance and the path state.
 * SetDestination only asks for a path, so a first search shows its result after a frame has run.
 * The agent keeps a simulated position, read as nextPosition, beside its transform, and several
 * tests check which of the two follows the other. Level and runtime come from the fixture.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh.h"
#include "nav_test_level.h"

namespace engine {
namespace {

using NavMeshAgentTest = NavLevelTest;

// The comparison with exactly 0 is intended: an agent held at the end of a partial path, or
// stopped short by its stopping distance, must not count as arrived.
bool Arrived(const NavMeshAgent* agent) { return !agent->pathPending() && agent->remainingDistance() == 0.f; }

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndReportsExactlyZeroOnArrival) {
    NavMeshAgent* agent = SpawnAgent("Walker", Vector3(-4.f, 0.f, 4.f));
    const Vector3 target(4.f, 0.f, 4.f);
    ASSERT_TRUE(agent->SetDestination(target + Vector3(0.f, 0.7f, 0.f)));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    EXPECT_NEAR(agent->destination().y, 0.f, 0.1f);  // projected onto the floor

    // Pending is told apart from finished by the other calls; until a frame has run the search,
    // the status reads the same as having no path.
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    rt.RunFrames(1);
    ASSERT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // Measured along the detour, not straight through the wall.
    EXPECT_GT(agent->remainingDistance(), 17.f);

    float lowestZ = 4.f;
    const bool arrived = rt.RunUntil(
        [&] {
            lowestZ = std::min(lowestZ, agent->transform()->position().z);
            return Arrived(agent);
        },
        20.f);
    ASSERT_TRUE(arrived);
    // Having been below z = -4 proves that the agent went round the end of the wall and not
    // through it.
    EXPECT_LT(lowestZ, -4.f);
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    EXPECT_EQ(agent->transform()->position(), agent->destination());
    EXPECT_EQ(agent->velocity(), kVectorZero);
    // Arrival has to last: later frames must neither drop the path nor bring back a small
    // remaining distance.
    rt.RunFrames(30);
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    agent->ResetPath();
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshAgentTest, AtTheEndOfAPartialPathItWaitsWithoutReadingAsArrived) {
    auto* island = GameObject::Create("Island")->AddComponent<NavMeshSource>();
    // This block covers x from 17 to 23, with a gap between it and the main floor, so the target
    // is on the mesh but cannot be reached on foot.
    island->blocks.push_back({Vector3(20.f, -0.5f, 0.f), Vector3(6.f, 1.f, 6.f), true});
    NavMeshAgent* agent = SpawnAgent("Walker", Vector3(4.f, 0.f, 4.f));
    const Vector3 target(20.f, 0.f, 0.f);
    ASSERT_TRUE(agent->SetDestination(target));
    int zeroFrames = 0, pathlessFrames = 0;
    for (int frame = 0; frame < 600; ++frame) {
        rt.RunFrames(1);
        zeroFrames += agent->remainingDistance() == 0.f;
        // The first frame is left out of the count, since the path is only being searched for
        // then.
        pathlessFrames += frame > 0 && !agent->hasPath();
        // Setting it again, as game code does every frame, restarts nothing.
        ASSERT_TRUE(agent->SetDestination(target));
        EXPECT_FALSE(agent->pathPending());
    }
    EXPECT_EQ(zeroFrames, 0);
    EXPECT_EQ(pathlessFrames, 0) << "the crowd's replans of the partial path keep the path";
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    // Stopped at the floor's eroded edge, the island still 12.75 away.
    EXPECT_NEAR(agent->transform()->position().x, 7.25f, 0.1f);
    EXPECT_LT(VectorMath::Magnitude(agent->velocity()), 0.01f);
    EXPECT_GT(agent->remainingDistance(), 12.7f);
    EXPECT_NEAR(agent->destination().x, 20.f, 0.1f);
}

TEST_F(NavMeshAgentTest, SettingTheSameDestinationAgainKeepsThePathAndTheArrival) {
    NavMeshAgent* agent = SpawnAgent("Walker", Vector3(-4.f, 0.f, 6.f));
    const Vector3 target(-4.f, 0.f, -6.f);
    ASSERT_TRUE(agent->SetDestination(target));
    rt.RunSeconds(1.f);
    const float left = agent->remainingDistance();
    ASSERT_TRUE(agent->SetDestination(target + Vector3(0.f, 0.5f, 0.f)));  // projects onto the same point
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    // No frame has run since the value was read, so it must match exactly; even a small difference
    // would mean that the path was planned anew.
    EXPECT_EQ(agent->remainingDistance(), left);

    ASSERT_TRUE(rt.RunUntil([&] { return Arrived(agent); }, 10.f));
    const Vector3 stop = agent->transform()->position();
    // Repeating the order after arrival must not wake the agent, so the distance is read both
    // before and after each frame and the position is compared exactly.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(agent->SetDestination(target));
        EXPECT_EQ(agent->remainingDistance(), 0.f);
        rt.RunFrames(1);
    }
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    EXPECT_EQ(agent->transform()->position(), stop);
}

TEST_F(NavMeshAgentTest, ATargetThatMovedALittleMovesTheEndOfThePathAtOnce) {
    NavMeshAgent* agent = SpawnAgent("Walker", Vector3(-4.f, 0.f, 6.f));
    ASSERT_TRUE(agent->SetDestination(Vector3(-4.f, 0.f, -2.f)));
    rt.RunSeconds(0.5f);
    const float before = agent->remainingDistance();
    ASSERT_TRUE(agent->SetDestination(Vector3(-4.f, 0.f, -2.5f)));
    // No search to wait for: the path already reaches the moved target.
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // The path runs straight along -z and its end moved from -2 to -2.5, so the rest of the way
    // grows by 0.5. No frame has run in between, so the agent itself has not moved.
    EXPECT_NEAR(agent->remainingDistance(), before + 0.5f, 0.01f);
    EXPECT_NEAR(agent->destination().z, -2.5f, 0.01f);

    // Behind the wall the old path's end cannot slide there; the agent plans around the wall instead.
    ASSERT_TRUE(agent->SetDestination(Vector3(-2.f, 0.f, -2.5f)));
    ASSERT_TRUE(agent->SetDestination(Vector3(2.f, 0.f, -2.f)));
    rt.RunFrames(2);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // Even from the starting point (-4, 6) the straight line to (2, -2) is only 10 long, and the
    // agent has come nearer since, so more than 10 means a detour.
    EXPECT_GT(agent->remainingDistance(), 10.f);
    EXPECT_TRUE(rt.RunUntil([&] { return Arrived(agent); }, 10.f));
}

TEST_F(NavMeshAgentTest, RetargetedEveryFrameItCatchesATargetWalkingAroundTheWall) {
    NavMeshAgent* agent = SpawnAgent("Chaser", Vector3(-6.f, 0.f, 6.f));
    // The target walks down the near side, through the gap below the wall and up the far side.
    const Vector3 route[] = {Vector3(-3.f, 0.f, 5.f), Vector3(-3.f, 0.f, -6.f), Vector3(3.f, 0.f, -6.f),
                             Vector3(3.f, 0.f, 5.f)};
    Vector3 target = route[0];
    // leg is the index of the corner the target is heading for; it equals the size of the route
    // once the last corner is reached.
    size_t leg = 1;
    const float targetSpeed = 2.5f;
    int pendingFrames = 0, incompleteFrames = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        if (leg < std::size(route))
            target = VectorMath::MoveTowards(target, route[leg], targetSpeed * Time::deltaTime());
        // MoveTowards lands exactly on its goal, so the corner can be compared with ==.
        if (leg < std::size(route) && target == route[leg]) ++leg;
        ASSERT_TRUE(agent->SetDestination(target));
        // Counted straight after SetDestination and before the frame runs, which is when a newly
        // started search would show.
        pendingFrames += agent->pathPending();
        // The target is always reachable; replanning after it wandered off never reads otherwise.
        incompleteFrames += frame > 0 && agent->pathStatus() != NavMeshPathStatus::PathComplete;
        rt.RunFrames(1);
        // Catching the target on the way does not end the test. The target walks 11 + 6 + 11 = 28
        // units at 2.5 a second, about 11 seconds, and the agent must still hold on to it at the
        // end.
        if (leg == std::size(route) && Arrived(agent)) break;
    }
    EXPECT_EQ(leg, std::size(route));
    EXPECT_TRUE(Arrived(agent));
    EXPECT_EQ(agent->transform()->position(), agent->destination());
    EXPECT_LT(VectorMath::Distance(agent->destination(), route[3]), 0.05f);
    EXPECT_LE(pendingFrames, 1) << "only the first destination waits for a search";
    EXPECT_EQ(incompleteFrames, 0);
}

TEST_F(NavMeshAgentTest, StopsShortByItsStoppingDistance) {
    for (bool braking : {true, false}) {
        NavMeshAgent* agent = SpawnAgent("Stopper", Vector3(-4.f, 0.f, -6.f));
        agent->stoppingDistance = 2.f;
        agent->autoBraking = braking;
        ASSERT_TRUE(agent->SetDestination(Vector3(-4.f, 0.f, 6.f)));
        rt.RunSeconds(8.f);
        // Without braking it only starts slowing at the stop, so it slides on by up to v^2 / 2a.
        const float slide = braking ? 0.1f : agent->speed * agent->speed / (2.f * agent->acceleration);
        EXPECT_LE(agent->remainingDistance(), 2.05f) << "braking " << braking;
        // The lower bound shows that it does not creep on to the target. As an example, a speed of
        // 4 and an acceleration of 8 give a slide of 16 / 16 = 1, so a distance of 1 would still
        // pass.
        EXPECT_GE(agent->remainingDistance(), 2.f - slide) << "braking " << braking;
        EXPECT_LT(VectorMath::Magnitude(agent->velocity()), 0.01f);
        // Stopping short is not the end of the path, so it is still there to be followed.
        EXPECT_TRUE(agent->hasPath());
        // The next pass spawns at the same point, and an agent left over from this one would be in
        // its way.
        Object::DestroyImmediate(agent->gameObject());
    }
}

TEST_F(NavMeshAgentTest, IsStoppedFreezesItAndKeepsRotationSetByCode) {
    NavMeshAgent* agent = SpawnAgent("Walker", Vector3(-4.f, 0.f, 6.f));
    ASSERT_TRUE(agent->SetDestination(Vector3(-4.f, 0.f, -6.f)));
    rt.RunSeconds(1.f);
    agent->SetIsStopped(true);
    rt.RunSeconds(1.f);  // decelerates
    // Read only after the slowing down is over, because the checks below compare it exactly.
    const Vector3 held = agent->transform()->position();
    // The agent was walking along -z, so 37 degrees is a heading it would not pick itself; any
    // turning done while stopped would show as a difference.
    const Quaternion turned = QuaternionMath::Euler(0.f, 37.f, 0.f);
    agent->transform()->SetRotation(turned);
    rt.RunSeconds(2.f);
    EXPECT_EQ(agent->transform()->position(), held);
    EXPECT_EQ(agent->transform()->rotation(), turned);
    EXPECT_TRUE(agent->hasPath());

    // No new SetDestination follows: the path kept during the stop must be enough to finish the
    // walk.
    agent->SetIsStopped(false);
    EXPECT_TRUE(rt.RunUntil([&] { return Arrived(agent); }, 10.f));
}

TEST_F(NavMeshAgentTest, DoesNotMoveAtTimeScaleZero) {
    NavMeshAgent* agent = SpawnAgent("Walker", Vector3(-4.f, 0.f, 6.f));
    ASSERT_TRUE(agent->SetDestination(Vector3(-4.f, 0.f, -6.f)));
    rt.RunSeconds(0.5f);
    // The checks up to the reset are EXPECT and not ASSERT, because a failed ASSERT would return
    // from the test with time still standing still.
    Time::SetTimeScale(0.f);
    const Vector3 held = agent->transform()->position();
    const Quaternion facing = agent->transform()->rotation();
    rt.RunSeconds(2.f);
    EXPECT_EQ(agent->transform()->position(), held);
    EXPECT_EQ(agent->transform()->rotation(), facing);

    Time::SetTimeScale(1.f);
    rt.RunSeconds(0.5f);
    // Moving on without a new destination shows that the pause lost neither the path nor the
    // ability to walk.
    EXPECT_LT(agent->transform()->position().z, held.z - 0.5f);
}

TEST_F(NavMeshAgentTest, TwoAgentsPassingHeadOnAvoidEachOther) {
    NavMeshAgent* a = SpawnAgent("A", Vector3(-4.f, 0.f, 6.f));
    NavMeshAgent* b = SpawnAgent("B", Vector3(-4.f, 0.f, -6.f));
    ASSERT_TRUE(a->SetDestination(Vector3(-4.f, 0.f, -6.f)));
    ASSERT_TRUE(b->SetDestination(Vector3(-4.f, 0.f, 6.f)));
    // closest starts above any distance in this level and swerve at zero, so the first sample
    // replaces or raises them.
    float closest = 100.f, swerve = 0.f;
    const bool bothArrived = rt.RunUntil(
        [&] {
            const Vector3 pa = a->transform()->position(), pb = b->transform()->position();
            closest = std::min(closest, VectorMath::Distance(pa, pb));
            // Both agents start and end on the line x = -4, so the distance from it is purely the
            // sidestep made to avoid the other.
            swerve = std::max({swerve, std::abs(pa.x + 4.f), std::abs(pb.x + 4.f)});
            return Arrived(a) && Arrived(b);
        },
        20.f);
    EXPECT_TRUE(bothArrived);
    EXPECT_GT(swerve, 0.3f);
    // The avoidance may let the agents overlap by a tenth. With radii of 0.5 each, the centres
    // must stay at least 0.9 apart.
    EXPECT_GE(closest, (a->radius + b->radius) * 0.9f);
}

TEST_F(NavMeshAgentTest, FacesWhereItWalksAndLiftsByBaseOffset) {
    NavMeshAgent* agent = SpawnAgent("Walker", Vector3(-4.f, 0.f, 6.f));
    agent->baseOffset = 0.75f;
    ASSERT_TRUE(agent->SetDestination(Vector3(-4.f, 0.f, -6.f)));
    rt.RunSeconds(2.f);
    // The offset lifts only the transform; nextPosition stays on the mesh, as the next check
    // shows.
    EXPECT_NEAR(agent->transform()->position().y, agent->nextPosition().y + 0.75f, 1e-5f);
    EXPECT_NEAR(agent->nextPosition().y, 0.f, 0.1f);
    // The walk is along -z, and a dot product above 0.95 keeps the facing within about 18 degrees
    // of it.
    EXPECT_GT(VectorMath::Dot(agent->transform()->forward(), kVectorBack), 0.95f);
}

TEST_F(NavMeshAgentTest, FollowsTransformWritesAndWarps) {
    NavMeshAgent* agent = SpawnAgent("Walker", Vector3(-4.f, 0.f, 6.f));
    ASSERT_TRUE(agent->SetDestination(Vector3(-4.f, 0.f, -6.f)));
    rt.RunSeconds(0.5f);
    // A position written from outside must win over the simulated one, which follows within a
    // frame. The destination set earlier survives the jump, as the walk to its end shows.
    agent->transform()->SetPosition(Vector3(-6.f, 0.f, 0.f));
    rt.RunFrames(1);
    EXPECT_LT(VectorMath::Distance(agent->nextPosition(), Vector3(-6.f, 0.f, 0.f)), 0.2f);
    EXPECT_TRUE(rt.RunUntil([&] { return Arrived(agent); }, 10.f));

    // Unlike a plain transform write, Warp drops the path. It also snaps the point, given 0.3
    // above the floor, down to the mesh.
    EXPECT_TRUE(agent->Warp(Vector3(5.f, 0.3f, 5.f)));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(VectorMath::Distance(agent->transform()->position(), Vector3(5.f, 0.f, 5.f)), 0.f, 0.1f);
    // A few frames must pass to show that the simulation does not pull the agent back to where it
    // was before the warp.
    rt.RunFrames(5);
    EXPECT_NEAR(VectorMath::Distance(agent->transform()->position(), Vector3(5.f, 0.f, 5.f)), 0.f, 0.1f);
    // A warp to a point off the mesh reports false and leaves the agent where it was, still on the
    // mesh.
    EXPECT_FALSE(agent->Warp(Vector3(40.f, 0.f, 40.f)));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(VectorMath::Distance(agent->transform()->position(), Vector3(5.f, 0.f, 5.f)), 0.f, 0.1f);
}

TEST_F(NavMeshAgentTest, ARebuiltMeshKeepsThePathOnlyWithAutoRepath) {
    for (bool repath : {true, false}) {
        NavMeshAgent* agent = SpawnAgent("Walker", Vector3(-4.f, 0.f, 6.f));
        agent->autoRepath = repath;
        ASSERT_TRUE(agent->SetDestination(Vector3(-4.f, 0.f, -6.f)));
        rt.RunSeconds(0.5f);
        const Vector3 before = agent->transform()->position();
        // The build replaces the mesh while the agent is walking, so it has to be placed on the
        // new one without a visible jump.
        ASSERT_TRUE(NavMesh::BuildFromScene());
        EXPECT_TRUE(agent->isOnNavMesh());
        EXPECT_LT(VectorMath::Distance(agent->transform()->position(), before), 0.1f);
        // RunUntil returns false when the time runs out, so one comparison covers both cases: with
        // autoRepath the agent must arrive, without it the full 10 seconds must pass with no
        // arrival.
        EXPECT_EQ(rt.RunUntil([&] { return Arrived(agent); }, 10.f), repath) << "autoRepath " << repath;
        // The path outlasts the arrival, so with autoRepath it is still there at this point.
        EXPECT_EQ(agent->hasPath(), repath);
        Object::DestroyImmediate(agent->gameObject());
    }
}

TEST_F(NavMeshAgentTest, WithoutUpdatePositionOnlyTheSimulationMoves) {
    NavMeshAgent* agent = SpawnAgent("Puppet", Vector3(-4.f, 0.f, 6.f));
    agent->updatePosition = false;
    ASSERT_TRUE(agent->SetDestination(Vector3(-4.f, 0.f, -6.f)));
    rt.RunSeconds(1.f);
    // Exact equality: the transform must not be written at all while the simulation walks on.
    EXPECT_EQ(agent->transform()->position(), Vector3(-4.f, 0.f, 6.f));
    EXPECT_LT(agent->nextPosition().z, 4.f);

    // When the updates are turned back on, the transform jumps to the simulated position. The old
    // transform must not be taken for a write from outside, which would pull the simulation back
    // to the start.
    agent->updatePosition = true;
    rt.RunFrames(1);
    EXPECT_NEAR(VectorMath::Distance(agent->transform()->position(), agent->nextPosition()), 0.f, 1e-5f);
}

TEST_F(NavMeshAgentTest, OffTheMeshItRefusesDestinations) {
    // The capture has to be alive before the call that logs.
    LogCapture log;
    NavMeshAgent* agent = SpawnAgent("Lost", Vector3(30.f, 0.f, 30.f));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(Vector3(0.f, 0.f, 0.f)));
    EXPECT_TRUE(log.Contains("'Lost' is not on a navigation mesh"));
    // Infinity, not 0, so an agent without a path never reads as arrived.
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));

    NavMeshAgent* onMesh = SpawnAgent("Found", Vector3(-4.f, 0.f, 0.f));
    EXPECT_TRUE(onMesh->isOnNavMesh());
    // The other way round: the agent is on the mesh but the target is not, so the call is refused
    // and no path is left behind.
    EXPECT_FALSE(onMesh->SetDestination(Vector3(30.f, 0.f, 30.f)));
    EXPECT_FALSE(onMesh->hasPath());
}

TEST_F(NavMeshAgentTest, KeepsDestinationsWhenTheCrowdGrows) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        // Ten agents to a row, 0.7 apart. For i = 37 the column is 7 and the row 3, which gives x
        // = -2.6 and z = 5.4. With a radius of 0.3 neighbours are 0.1 apart, so the block is tight
        // but does not overlap.
        agents.push_back(SpawnAgent("Many", Vector3(-7.5f + 0.7f * (i % 10), 0.f, 7.5f - 0.7f * (i / 10))));
        agents.back()->radius = 0.3f;
        // Setting the destination inside the loop matters: the earlier agents already have theirs
        // when later ones join and the crowd has to grow.
        ASSERT_TRUE(agents.back()->SetDestination(agents.back()->transform()->position() + Vector3(0.f, 0.f, -6.f)));
    }
    for (NavMeshAgent* a : agents) EXPECT_TRUE(a->isOnNavMesh());
    rt.RunSeconds(3.f);
    for (NavMeshAgent* a : agents) EXPECT_TRUE(a->hasPath());
    // The first agent starts at z = 7.5 in the outermost row with its target at 1.5, so passing 5
    // shows real progress and not only a path that was kept.
    EXPECT_LT(agents.front()->transform()->position().z, 5.f);
}

TEST_F(NavMeshAgentTest, FindsTheMeshOfALoadedScene) {
    SceneManager::RegisterScene("Walled", [] {
        BuildWalledLevel();
        // The position is written after the component has been added, so the agent has to find the
        // mesh from the moved transform and not from where it was created.
        GameObject::Create("Walker")->AddComponent<NavMeshAgent>()->transform()->SetPosition(Vector3(-4.f, 0.f, 4.f));
    });
    SceneManager::RegisterScene("Empty", [] {});
    SceneManager::LoadScene("Walled");
    // The frame gives the load a chance to take effect before the new scene is searched.
    rt.RunFrames(1);
    auto* agent = Object::FindObjectOfType<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->SetDestination(Vector3(4.f, 0.f, 4.f)));
    EXPECT_TRUE(rt.RunUntil([&] { return Arrived(agent); }, 20.f));

    SceneManager::LoadScene("Empty");
    rt.RunFrames(1);
    // The mesh must go with the scene that it was built from; an empty scene leaves none behind.
    EXPECT_FALSE(NavMesh::hasMesh());
}

}  // namespace
}  // namespace engine
