/*
 * Joins two separate floors with an OffMeshLink and checks both the paths across the gap and the
 * agents that walk them. The constructor lays the floors, MakeLink adds a link with two end
 * transforms, and PathStatus asks for a path and reads back how far it gets. Agent tests then
 * advance the Runtime until the remaining distance is zero. Link fields are changed between
 * queries without a build call, so each query must read them as they stand.
 */
#include "engine/nav/off_mesh_link.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_source.h"

namespace engine {
namespace {

// The floors end at x = -1 and x = 1, so each point is 5 away from the gap and well inside its own
// floor.
const Vector3 kNearSide(-6.f, 0.f, 0.f);
const Vector3 kFarSide(6.f, 0.f, 0.f);

// Two 7 x 8 floors with their tops at y = 0 and a two-block gap between them, x from -1 to 1.
class OffMeshLinkTest : public ::testing::Test {
protected:
    // The Runtime member is constructed before this body runs, so it is already there when the
    // level object is created.
    OffMeshLinkTest() {
        auto* source = GameObject::Create("Level")->AddComponent<NavMeshSource>();
        source->blocks = {{Vector3(-4.5f, -0.5f, 0.f), Vector3(7.f, 1.f, 8.f), true},
                          {Vector3(4.5f, -0.5f, 0.f), Vector3(7.f, 1.f, 8.f), true}};
    }

    // Ends at the very edges of the gap, where the agent radius keeps the mesh itself back.
    OffMeshLink* MakeLink(Vector3 start = Vector3(-1.f, 0.f, 0.f), Vector3 end = Vector3(1.f, 0.f, 0.f)) {
        GameObject* go = GameObject::Create("Bridge");
        auto* link = go->AddComponent<OffMeshLink>();
        GameObject* from = GameObject::Create("Start");
        GameObject* to = GameObject::Create("End");
        // Parenting comes before placing, so the positions given are the last word and parenting
        // cannot shift them.
        from->transform()->SetParent(go->transform(), false);
        to->transform()->SetParent(go->transform(), false);
        from->transform()->SetPosition(start);
        to->transform()->SetPosition(end);
        link->startTransform = Ref<Transform>(from->transform());
        link->endTransform = Ref<Transform>(to->transform());
        return link;
    }

    // The return value is dropped because it is true for partial paths as well; only the status
    // tells a crossing from a path that ends at the gap.
    static NavMeshPathStatus PathStatus(Vector3 from, Vector3 to) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
        return path.status();
    }

    Runtime rt;
};

TEST_F(OffMeshLinkTest, AnAgentCrossesTheGapOverTheLink) {
    MakeLink();
    auto* go = GameObject::Create("Jumper");
    go->transform()->SetPosition(kNearSide);
    auto* agent = go->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination(kFarSide));
    // The path is read after one frame has run, not straight after SetDestination.
    rt.RunFrames(1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);

    int framesOnLink = 0;
    bool overTheGap = false;
    // The condition doubles as a probe: each time it is evaluated it notes whether the agent is on
    // the link and where, then answers whether it has arrived.
    const bool arrived = rt.RunUntil(
        [&] {
            const float x = agent->transform()->position().x;
            if (agent->isOnOffMeshLink()) {
                ++framesOnLink;
                // The middle half of the gap. Seeing the agent there shows that it travels across
                // instead of being put down on the other side.
                overTheGap = overTheGap || (x > -0.5f && x < 0.5f);
            } else {
                EXPECT_FALSE(x > -1.f && x < 1.f) << "only the link spans the gap";
            }
            return agent->remainingDistance() == 0.f;
        },
        15.f);
    ASSERT_TRUE(arrived);
    // More than one sighting, so the crossing takes time and is not over in a single step.
    EXPECT_GT(framesOnLink, 1);
    EXPECT_TRUE(overTheGap);
    EXPECT_FALSE(agent->isOnOffMeshLink());
    // The destination may be moved slightly to fit the mesh, so the position is compared exactly
    // with the stored destination, and that in turn loosely with the point asked for.
    EXPECT_EQ(agent->transform()->position(), agent->destination());
    EXPECT_NEAR(agent->destination().x, kFarSide.x, 0.05f);
}

TEST_F(OffMeshLinkTest, AStoppedAgentAtTheLinkStaysUntilItGoesOn) {
    MakeLink();
    auto* go = GameObject::Create("Waiting");
    // Just 1 from the link's start, so an agent that ignored the stop would be on the link well
    // within the second that follows.
    go->transform()->SetPosition(Vector3(-2.f, 0.f, 0.f));
    auto* agent = go->AddComponent<NavMeshAgent>();
    // Read after the agent is added, as the later comparison is exact and must not depend on
    // adding the agent leaving the position untouched.
    const Vector3 start = agent->transform()->position();
    agent->SetIsStopped(true);
    ASSERT_TRUE(agent->SetDestination(kFarSide));
    rt.RunSeconds(1.f);
    EXPECT_EQ(agent->transform()->position(), start);
    EXPECT_FALSE(agent->isOnOffMeshLink());

    // The destination is not set again: the one given while stopped must still be in force.
    agent->SetIsStopped(false);
    EXPECT_TRUE(rt.RunUntil([&] { return agent->remainingDistance() == 0.f; }, 10.f));
    EXPECT_NEAR(agent->transform()->position().x, kFarSide.x, 0.05f);
}

TEST_F(OffMeshLinkTest, PathsUseALinkOnlyTheWayItIsOpen) {
    // The first status is for going from the link's start side to its end side, the second for the
    // way back. A one-way link is open only from start to end, hence complete there and partial
    // back.
    struct Case {
        const char* what;
        bool link, biDirectional, activated;
        NavMeshPathStatus there, back;
    };
    const Case cases[] = {
        {"no link", false, true, true, NavMeshPathStatus::PathPartial, NavMeshPathStatus::PathPartial},
        {"both ways", true, true, true, NavMeshPathStatus::PathComplete, NavMeshPathStatus::PathComplete},
        {"one way", true, false, true, NavMeshPathStatus::PathComplete, NavMeshPathStatus::PathPartial},
        {"shut", true, true, false, NavMeshPathStatus::PathPartial, NavMeshPathStatus::PathPartial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffMeshLink* link = c.link ? MakeLink() : nullptr;
        if (link) {
            link->biDirectional = c.biDirectional;
            link->activated = c.activated;
        }
        // Begins after the link is set up, and must stay empty: a missing, one-way or shut link is
        // a normal state and not worth a message.
        LogCapture log;
        EXPECT_EQ(PathStatus(kNearSide, kFarSide), c.there);
        EXPECT_EQ(PathStatus(kFarSide, kNearSide), c.back);
        EXPECT_TRUE(log.entries().empty());
        // A link left over from one row would hold the gap open in the next, and the shut row
        // would then find a complete path.
        if (link) Object::DestroyImmediate(link->gameObject());
    }
}

TEST_F(OffMeshLinkTest, ActivatedOpensAndShutsTheLinkWithoutARebuild) {
    OffMeshLink* link = MakeLink();
    // Shows the link works before it is shut; otherwise the partial path below would prove
    // nothing.
    ASSERT_EQ(PathStatus(kNearSide, kFarSide), NavMeshPathStatus::PathComplete);
    auto* go = GameObject::Create("Walker");
    go->transform()->SetPosition(kNearSide);
    auto* agent = go->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination(kFarSide));
    // Sets the agent going while the link is open, so that shutting it has to change a path
    // already in use.
    rt.RunFrames(1);

    link->activated = false;
    EXPECT_EQ(PathStatus(kNearSide, kFarSide), NavMeshPathStatus::PathPartial);
    rt.RunSeconds(5.f);
    // Held at the near edge with a path that ends there; the agent kept its place in the crowd.
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(agent->transform()->position().x, -1.f);
    // The distance stays above zero while the agent is held, so waiting for zero does not mistake
    // being stuck for having arrived.
    EXPECT_GT(agent->remainingDistance(), 0.f);

    // Reopening must be enough: the agent still has its destination and sets off again by itself.
    link->activated = true;
    EXPECT_TRUE(rt.RunUntil([&] { return agent->remainingDistance() == 0.f; }, 15.f));
    EXPECT_NEAR(agent->transform()->position().x, kFarSide.x, 0.05f);
}

TEST_F(OffMeshLinkTest, ACostlyLinkIsPassedOverForACheaperOne) {
    OffMeshLink* near = MakeLink(Vector3(-1.f, 0.f, -3.f), Vector3(1.f, 0.f, -3.f));
    MakeLink(Vector3(-1.f, 0.f, 3.f), Vector3(1.f, 0.f, 3.f));
    // Both points lie level with the near link at z = -3. Going over the far one at z = 3 means 6
    // sideways and 6 back.
    const Vector3 from(-6.f, 0.f, -3.f), to(6.f, 0.f, -3.f);
    // Returns the largest z among the corners, which tells the links apart: about -3 over the near
    // one, about 3 over the far one. The starting value of -10 lies below the whole floor, so a
    // real corner replaces it.
    auto widestZ = [&] {
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        float z = -10.f;
        for (const Vector3& corner : path.corners()) z = std::max(z, corner.z);
        return z;
    };
    EXPECT_LT(widestZ(), -2.f);
    // Two metres at 50 a metre outweigh the twelve-metre detour over the far link.
    near->costOverride = 50.f;
    EXPECT_GT(widestZ(), 2.f);

    // The agent must take the same detour as the query, so its own largest z is tracked while the
    // high cost is in force.
    auto* go = GameObject::Create("Walker");
    go->transform()->SetPosition(from);
    auto* agent = go->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination(to));
    float agentZ = -10.f;
    EXPECT_TRUE(rt.RunUntil(
        [&] {
            agentZ = std::max(agentZ, agent->transform()->position().z);
            return agent->remainingDistance() == 0.f;
        },
        20.f));
    EXPECT_GT(agentZ, 2.f);

    // A negative value switches the override off, so the short way wins again.
    near->costOverride = -1.f;
    EXPECT_LT(widestZ(), -2.f);
}

TEST_F(OffMeshLinkTest, ALinkThatCannotWorkIsReportedNamingIt) {
    {
        // The link is made whole and then loses its end. The capture starts after that, so the
        // message has to come from the path query itself.
        OffMeshLink* link = MakeLink();
        link->endTransform = {};
        LogCapture log;
        EXPECT_EQ(PathStatus(kNearSide, kFarSide), NavMeshPathStatus::PathPartial);
        EXPECT_TRUE(log.Contains("OffMeshLink on 'Bridge': endTransform is not set"));
        Object::DestroyImmediate(link->gameObject());
    }
    // An end beside the mesh, and a start beyond the level's bounds.
    const Vector3 ends[][2] = {{Vector3(-1.f, 0.f, 0.f), Vector3(1.f, 0.f, 30.f)},
                               {Vector3(-30.f, 0.f, 0.f), Vector3(1.f, 0.f, 0.f)}};
    for (const auto& end : ends) {
        // The start's x, -1 or -30, names the failing pair.
        SCOPED_TRACE(end[0].x);
        OffMeshLink* link = MakeLink(end[0], end[1]);
        LogCapture log;
        // A broken link counts as no link: the path still runs up to the gap instead of becoming
        // invalid.
        EXPECT_EQ(PathStatus(kNearSide, kFarSide), NavMeshPathStatus::PathPartial);
        EXPECT_TRUE(log.Contains("OffMeshLink on 'Bridge': an end is not on the navigation mesh"));
        Object::DestroyImmediate(link->gameObject());
    }
}

}  // namespace
}  // namespace engine
