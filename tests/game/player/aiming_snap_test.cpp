/*
 * Checks how AimingSnap steers two SmoothMouseLook components, the camera's and the one on its own
 * object. Each frame it looks ahead from the camera; a target tagged as an enemy sets the snapping
 * state and lowers both sensitivities, and losing it restores them. The tests place or move box
 * targets, then step frames.
 */
#include "game/player/aiming_snap.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "game/player/smooth_mouse_look.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::AimingSnap;
using game::SmoothMouseLook;

class AimingSnapTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    SmoothMouseLook* cameraLook = nullptr;
    SmoothMouseLook* ownLook = nullptr;
    AimingSnap* snap = nullptr;

    void SetUp() override {
        GameObject* player = GameObject::Create("Player");
        GameObject* camera = GameObject::Create("Camera", player->transform());
        // Eye height; targets are placed at the same 1.6 so that they lie straight ahead of the
        // unrotated camera.
        camera->transform()->SetLocalPosition(Vector3(0.f, 1.6f, 0.f));
        cameraLook = camera->AddComponent<SmoothMouseLook>();
        GameObject* aim = GameObject::Create("Aim");
        // Kept inactive until the references and the sensitivity are set, so the component does
        // not start without them.
        aim->SetActive(false);
        ownLook = aim->AddComponent<SmoothMouseLook>();
        snap = aim->AddComponent<AimingSnap>();
        snap->player = engine::Ref<engine::Transform>(player->transform());
        snap->cameraObject = engine::Ref<GameObject>(camera);
        // Differs from the 4 expected when nothing is targeted, so the value alone tells which
        // state applied.
        snap->snapSensitivity = 1.5f;
        aim->SetActive(true);
    }

    // The string serves as name and tag, but it is the tag that separates an enemy from an
    // obstacle. The collider is what makes the object visible to the physics query.
    GameObject* Target(const char* tag, Vector3 position) {
        GameObject* go = GameObject::Create(tag);
        go->tag = tag;
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
};

TEST_F(AimingSnapTest, AnEnemyInSightPullsTheLookUntilItLeaves) {
    GameObject* enemy = Target("Enemy", Vector3(0.f, 1.6f, 10.f));
    rt.RunFrames(2);
    EXPECT_TRUE(cameraLook->isSnapping);
    EXPECT_EQ(cameraLook->currentEnemy.get(), enemy);
    EXPECT_FLOAT_EQ(cameraLook->sensitivityAmt, 1.5f);
    EXPECT_FLOAT_EQ(ownLook->sensitivityAmt, 1.5f);

    // 50 to the side at a depth of 10 is far off the line of sight, although the enemy still
    // exists.
    enemy->transform()->SetPosition(Vector3(50.f, 1.6f, 10.f));
    rt.RunFrames(1);
    EXPECT_FALSE(cameraLook->isSnapping);
    EXPECT_FALSE(cameraLook->currentEnemy);
    EXPECT_FALSE(snap->hasSeenEnemy);
    EXPECT_FLOAT_EQ(cameraLook->sensitivityAmt, 4.f);
    EXPECT_FLOAT_EQ(ownLook->sensitivityAmt, 4.f);
}

TEST_F(AimingSnapTest, AnythingElseInTheWayCancelsTheSnap) {
    Target("Enemy", Vector3(0.f, 1.6f, 10.f));
    rt.RunFrames(2);
    ASSERT_TRUE(cameraLook->isSnapping);
    // Halfway to the enemy, which stays in place behind it, so the snap must depend on the nearest
    // thing hit.
    Target("Untagged", Vector3(0.f, 1.6f, 5.f));
    rt.RunFrames(1);
    EXPECT_FALSE(cameraLook->isSnapping);
    EXPECT_FLOAT_EQ(cameraLook->sensitivityAmt, 4.f);
}

}  // namespace
