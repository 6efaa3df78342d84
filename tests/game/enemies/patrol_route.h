#pragma once
#include <vector>

#include "engine/core/runtime.h"
#include "game/enemies/ai.h"
#include "game/enemies/auto_way_point.h"

namespace enemies_test {

// Runs until the soldier has headed for `stops` way points in turn, or for `seconds`: their numbers, in order
// (0 while it heads for none).
inline std::vector<int> FollowRoute(engine::Runtime& rt, const game::AI& soldier, size_t stops, float seconds) {
    std::vector<int> route;
    rt.RunUntil(
        [&] {
            const int number = soldier.curWayPoint ? soldier.curWayPoint->waypointNumber : 0;
            if (route.empty() || route.back() != number) route.push_back(number);
            return route.size() >= stops;
        },
        seconds);
    return route;
}

}  // namespace enemies_test
