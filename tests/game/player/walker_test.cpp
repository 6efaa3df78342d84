#include <gtest/gtest.h>

#include <cmath>

#include "game/player/power_up_levels.h"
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
    EXPECT_NEAR(Position().y, 1.1f, 0.05f);
    EXPECT_EQ(body->transform()->parent(), nullptr);  // the template's root is gone
}

}  // namespace
