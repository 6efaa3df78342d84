#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/box_collider.h"
#include "game/vehicles/flying_movement_controller.h"
#include "game/vehicles/flying_object_attack.h"
#include "game/vehicles/flying_object_damaged.h"
#include "game/vehicles/flying_object_states_controller.h"
#include "game/weapons/bullet_pooling.h"

namespace {

using engine::GameObject;
using engine::Vector3;

struct ShippedDrone : ::testing::Test {
    engine::Runtime rt;
    GameObject* drone = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        drone = engine::Templates::Instantiate("vehicles/Drone", Vector3(0.f), engine::QuaternionMath::Identity());
        ASSERT_NE(drone, nullptr);
        ASSERT_EQ(engine::Content::errorCount(), 0);
    }
};

// Every piece the drone's parts point at is in the copy, and each search point is one of its children.
TEST_F(ShippedDrone, EveryPieceIsWiredInsideTheCopy) {
    auto* flight = drone->GetComponent<game::FlyingMovementController>();
    auto* attack = drone->GetComponent<game::FlyingObjectAttack>();
    auto* damaged = drone->GetComponent<game::FlyingObjectDamaged>();
    ASSERT_TRUE(flight && attack && damaged && drone->GetComponent<game::FlyingObjectStatesController>());
    EXPECT_EQ(drone->layer, 29) << "where the player's shots damage vehicles";
    for (const engine::Transform* piece : {flight->pointToStartDetection.get(), flight->followObject.get(),
                                           attack->turrenGunTransform.get(), attack->bulletInstantiationTransform.get(),
                                           attack->ghostObject.get()}) {
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->IsChildOf(drone->transform()));
    }
    EXPECT_EQ(attack->bulletPooling.get(), drone->GetComponent<game::BulletPooling>());
    ASSERT_FALSE(flight->searchingWaypointsList.empty());
    for (const auto& point : flight->searchingWaypointsList) EXPECT_EQ(point->transform()->parent(), drone->transform());
    ASSERT_FALSE(damaged->vehicleRenderers.empty());
    for (const auto& renderer : damaged->vehicleRenderers) EXPECT_TRUE(renderer);
}

// Values that only work together: the down ray must miss the ground at cruising height or the drone would never
// come down after an obstacle; the window must lie where sin t cos t rises through it; bullets must leave the
// drone's own collider.
TEST_F(ShippedDrone, ItsValuesFitEachOther) {
    const auto* flight = drone->GetComponent<game::FlyingMovementController>();
    const auto* attack = drone->GetComponent<game::FlyingObjectAttack>();
    EXPECT_LT(flight->rangeToDetect, flight->takeOffDistanceLimit);
    EXPECT_GT(flight->minorXValueForShoot, -0.5f);
    EXPECT_LT(flight->minorXValueForShoot, flight->maximumXValueForShoot);
    EXPECT_LT(flight->minorXValueForShoot, 0.5f);
    EXPECT_LT(attack->attackRange, attack->listenerRange);
    EXPECT_GT(attack->attackRange, attack->rangeToSearch);
    const auto bounds = drone->GetComponent<engine::BoxCollider>()->bounds();
    EXPECT_FALSE(bounds.Contains(attack->bulletInstantiationTransform->position()));
    EXPECT_GT(drone->GetComponent<game::BulletPooling>()->bulletPoolNumber,
              attack->numberOfBulletsPerFire + attack->numberOfBulletsPerFireForEight);
}

}  // namespace
