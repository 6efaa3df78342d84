/*
 * Stands a capsule player on a ground block, hangs the wall test under it and pushes a joystick to
 * see when BounceEffect reports a wall. Each push goes in as a pointer event, one frame lets the
 * component cast, and the flag and normal are then read back. Blocks placed around the player
 * decide what the casts meet. The last test runs the component alone, without the fixture.
 */
#include "game/frontend/bounce_effect.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/pointer_event_data.h"
#include "tests/game/frontend/front_end_fakes.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::BounceEffect;

struct FakeWalker : engine::Behaviour {};
struct FakePlayer : engine::Behaviour {};

// A player 2 units tall standing on the ground at the origin, its wall test at the capsule's centre.
class BounceEffectTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    GameObject* player = nullptr;
    game::Joystick* stick = nullptr;
    BounceEffect* bounce = nullptr;

    void SetUp() override {
        game_test::MakeRegistry();
        game_test::NameAs<FakeWalker>("FPSRigidBodyWalker");
        game_test::NameAs<FakePlayer>("FPSPlayer");
        // The block is 1 thick and centred at -0.5, so its top lies at y = 0, where the player's
        // feet are.
        Block("Ground", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
        player = GameObject::Create("Player");
        player->transform()->SetPosition({0.f, 1.f, 0.f});
        player->AddComponent<engine::CapsuleCollider>();
        player->AddComponent<FakeWalker>();
        game::Locator::Add(player->AddComponent<FakePlayer>());
        stick = GameObject::Create("Stick")->AddComponent<game::Joystick>();
        bounce = GameObject::Create("WallTest", player->transform())->AddComponent<BounceEffect>();
        bounce->offset = 0.1f;
        bounce->joystick = engine::Ref<game::Joystick>(stick);
        rt.RunFrames(1);
    }

    static GameObject* Block(const char* name, Vector3 centre, Vector3 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(centre);
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }

    void Push(float x, float y) {
        engine::PointerEventData e;
        // Scaling by movementRange makes the arguments a share of full deflection: Push(0, 1) is
        // fully forward, Push(1, 0) fully right.
        e.position = {x * stick->movementRange, y * stick->movementRange};
        stick->OnPointerDown(e);
        rt.RunFrames(1);
    }

    void Release() {
        engine::PointerEventData e;
        stick->OnPointerUp(e);
        rt.RunFrames(1);
    }
};

TEST_F(BounceEffectTest, AWallStopsBothCastsAStepOnlyTheLowOne) {
    // The near face of the wall ahead is at 0.9 - 0.1 = 0.8. The side case keeps that same wall
    // and turns the player 90 degrees away from it. The step's top is at 0.25 + 0.25 = 0.5, and
    // the far wall begins at 2.4.
    const struct {
        const char* what;
        float yaw;
        Vector3 centre, size;
        bool bouncing;
        Vector3 normal;
    } cases[] = {
        {"wall ahead", 0.f, {0.f, 1.5f, 0.9f}, {4.f, 3.f, 0.2f}, true, {0.f, 0.f, -1.f}},
        {"wall ahead, turned right", 90.f, {0.9f, 1.5f, 0.f}, {0.2f, 3.f, 4.f}, true, {-1.f, 0.f, 0.f}},
        {"wall to the side", 90.f, {0.f, 1.5f, 0.9f}, {4.f, 3.f, 0.2f}, false, {0.f, 0.f, 0.f}},
        {"low step ahead", 0.f, {0.f, 0.25f, 0.9f}, {4.f, 0.5f, 0.2f}, false, {0.f, 0.f, 0.f}},
        {"wall out of reach", 0.f, {0.f, 1.5f, 2.5f}, {4.f, 3.f, 0.2f}, false, {0.f, 0.f, 0.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag starts as the opposite of the expected answer, so a case cannot pass on a value
        // left from before.
        bounce->isBouncing = !c.bouncing;
        bounce->normal = Vector3(0.f);
        player->transform()->SetRotation(engine::QuaternionMath::Euler(0.f, c.yaw, 0.f));
        GameObject* block = Block("Block", c.centre, c.size);
        Push(0.f, 1.f);
        EXPECT_EQ(bounce->IsBouncing(), c.bouncing);
        EXPECT_NEAR(bounce->Normal().x, c.normal.x, 1e-4f);
        EXPECT_NEAR(bounce->Normal().z, c.normal.z, 1e-4f);
        Release();
        // Immediate destruction matters because the next case places its block with no frame in
        // between.
        engine::Object::DestroyImmediate(block);
    }
}

TEST_F(BounceEffectTest, StandingStillKeepsTheLastAnswer) {
    GameObject* wall = Block("Wall", {0.f, 1.5f, 0.9f}, {4.f, 3.f, 0.2f});
    Push(0.f, 1.f);
    ASSERT_TRUE(bounce->IsBouncing());
    Release();
    engine::Object::DestroyImmediate(wall);
    // The wall is gone during these frames, yet the answer stays true because the stick is at
    // rest. Only the next push casts again.
    rt.RunFrames(2);
    EXPECT_TRUE(bounce->IsBouncing());
    Push(0.f, 1.f);
    EXPECT_FALSE(bounce->IsBouncing());
}

TEST_F(BounceEffectTest, TheCastsAreSizedFromTheCapsule) {
    Push(1.f, 0.f);
    EXPECT_EQ(bounce->direction, Vector3(1.f, 0.f, 0.f));
    // The height is the player's 1 plus the offset of 0.1. Read as half extents, this box spans y
    // from 0.2 to 2, and the stair box below spans 1 to 3, so a step 0.5 high meets only the
    // first.
    EXPECT_EQ(bounce->boxCastPosition, Vector3(0.f, 1.1f, 0.f));
    EXPECT_EQ(bounce->boxCastSize, Vector3(0.5f, 0.9f, 0.5f));
    EXPECT_EQ(bounce->stairboxCastPosition, Vector3(0.f, 2.f, 0.f));
    EXPECT_EQ(bounce->stairboxCastSize, Vector3(0.5f, 1.f, 0.5f));
}

TEST(BounceEffectAlone, WithoutAStickOrAWalkerItReportsNothing) {
    engine::Runtime rt;
    game_test::MakeRegistry();
    // With no parent there is no player to take a capsule from. The component must still add
    // itself to the Locator.
    auto* bounce = GameObject::Create("WallTest")->AddComponent<BounceEffect>();
    rt.RunFrames(2);
    EXPECT_EQ(game::Locator::Get<BounceEffect>(), bounce);
    EXPECT_EQ(bounce->Axis(), Vector3(0.f));
    EXPECT_EQ(bounce->capsule(), nullptr);
    EXPECT_FALSE(bounce->BoxCast());
    EXPECT_FALSE(bounce->IsBouncing());
}

}  // namespace
