/*
 * Runs way points inside a live engine runtime and checks which ones connect, how their shared
 * list behaves, and which one a search returns. Each test creates a Runtime first, places points
 * through a helper, then runs a frame so that the points register in the static list and connect.
 * That list is shared by all way points, so its emptying between runs is checked as well.
 */
#include "game/enemies/auto_way_point.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/world/block_world.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::AutoWayPoint;

// The group, number and mask are set before any frame runs, because connecting happens during the
// frame and reads them. The default mask 10 is binary 1010, which selects layers 1 and 3.
AutoWayPoint* Point(Vector3 at, int group, int number = 1, int mask = 10) {
    GameObject* go = GameObject::Create("Way Point " + std::to_string(number));
    go->transform()->SetPosition(at);
    auto* point = go->AddComponent<AutoWayPoint>();
    point->waypointGroup = group;
    point->waypointNumber = number;
    point->capsuleMask = mask;
    return point;
}

// Unwraps the handles so that a whole list, order included, compares with one equality check; an
// entry whose object is gone comes out as null.
std::vector<AutoWayPoint*> Live(const std::vector<engine::Ref<AutoWayPoint>>& list) {
    std::vector<AutoWayPoint*> out;
    for (const auto& p : list) out.push_back(p.get());
    return out;
}

TEST(AutoWayPoint, WayPointsOfOneGroupInSightOfEachOtherAreConnectedItselfIncluded) {
    const struct {
        const char* mask;
        int bits;
        bool wallBlocks;
    } cases[] = {{"the default mask, layers 1 and 3", 10, false}, {"a mask with the wall's layer", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        engine::Runtime rt;
        auto* wall = GameObject::Create("Ground")->AddComponent<engine::BlockWorld>();
        wall->blocks = {{Vector3(0.f, -0.5f, 0.f), Vector3(40.f, 1.f, 40.f)},
                        {Vector3(0.f, 1.f, 10.f), Vector3(6.f, 2.f, 1.f)}};
        wall->Rebuild();
        // The line from here to open runs along x and misses the wall. The line to behindWall runs
        // along z at height 1 and meets the wall at z = 10, so only the mask decides whether that
        // pair connects.
        AutoWayPoint* here = Point(Vector3(0.f, 1.f, 0.f), 1, 1, c.bits);
        AutoWayPoint* open = Point(Vector3(5.f, 1.f, 0.f), 1, 2, c.bits);
        AutoWayPoint* behindWall = Point(Vector3(0.f, 1.f, 20.f), 1, 3, c.bits);
        Point(Vector3(-5.f, 1.f, 0.f), 2, 1, c.bits);  // another group
        rt.RunFrames(1);
        const std::vector<AutoWayPoint*> expected =
            c.wallBlocks ? std::vector<AutoWayPoint*>{here, open} : std::vector<AutoWayPoint*>{here, open, behindWall};
        // The comparison also fixes the order, which is that of creation. The size check counts 4
        // because the shared list holds every group, while connected holds one.
        EXPECT_EQ(Live(here->connected), expected);
        EXPECT_EQ(AutoWayPoint::waypointsObj.size(), 4u);
    }
}

TEST(AutoWayPoint, TheListOfWayPointsHoldsHandlesAndStartsEmptyInEveryRun) {
    {
        engine::Runtime rt;
        AutoWayPoint* first = Point(Vector3(0.f), 1, 1);
        Point(Vector3(3.f, 0.f, 0.f), 1, 2);
        rt.RunFrames(1);
        ASSERT_EQ(AutoWayPoint::waypointsObj.size(), 2u);
        GameObject::Destroy(first->gameObject());
        rt.RunFrames(1);
        // Destruction empties the handle but leaves its slot, so indexes stay put until the list
        // is rebuilt.
        EXPECT_FALSE(AutoWayPoint::waypointsObj[0]) << "a removed way point tests false, it does not dangle";
        AutoWayPoint::RebuildWaypointList();
        EXPECT_EQ(AutoWayPoint::waypointsObj.size(), 1u);
        // The survivor's links are rebuilt too: the only way point left is connected to itself
        // alone.
        EXPECT_EQ(AutoWayPoint::waypointsObj[0]->connected.size(), 1u);
    }
    // The first Runtime ended with the block above, so this one must not inherit entries through
    // the static list.
    engine::Runtime next;
    EXPECT_TRUE(AutoWayPoint::waypointsObj.empty());
}

TEST(AutoWayPoint, FindClosestTakesTheNearestConnectedOfTheGroupWithinSeventyFive) {
    engine::Runtime rt;
    AutoWayPoint* from = Point(Vector3(0.f), 1);
    AutoWayPoint* nearA = Point(Vector3(4.f, 0.f, 0.f), 1);
    AutoWayPoint* nearB = Point(Vector3(-4.f, 0.f, 0.f), 1);  // as near as nearA, later in the list
    AutoWayPoint* otherGroup = Point(Vector3(1.f, 0.f, 0.f), 2);
    AutoWayPoint* far = Point(Vector3(0.f, 0.f, 80.f), 1);
    rt.RunFrames(1);
    // Replaces the links made during the frame, so that the order is known and the list holds
    // points the search has to reject. From itself is left out, as it would win at distance 0.
    from->connected = {nearA, nearB, otherGroup, far};
    const struct {
        const char* what;
        Vector3 position;
        int group;
        AutoWayPoint* found;
    } cases[] = {
        {"a tie goes to the later one", Vector3(0.f), 1, nearB},
        {"the nearer one", Vector3(3.f, 0.f, 0.f), 1, nearA},
        {"only its group", Vector3(0.f), 2, otherGroup},
        {"within 75 only", Vector3(0.f, 0.f, 160.f), 1, nullptr},
        {"a group with none", Vector3(0.f), 7, nullptr},
    };
    // From (3, 0, 0), nearA is 1 away and nearB 7. From (0, 0, 160), far is the nearest of group 1
    // at 80, which is past 75, so the result is null.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(from->FindClosest(c.position, c.group), c.found);
    }
}

}  // namespace
