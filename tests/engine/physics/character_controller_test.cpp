/*
 * Walks a CharacterController over floors, steps, walls, ramps and a trigger, and checks where it
 * ends up and what it reports. SetUp lays the floor, drops the walker and lets it settle, so each
 * test starts from a grounded controller. Tests then add their obstacle and drive the walker with
 * Walk. A recorder on the same object collects the colliders it touches.
 */
#include "engine/core/log.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

// Keeps one entry per call, repeats included. The floor is already in the list after SetUp, so
// tests search for a given collider instead of counting.
class HitRecorder : public Behaviour {
public:
    std::vector<Collider*> hits;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit.collider()); }
};

class ControllerTest : public PhysicsTest {
protected:
    CharacterController* cc = nullptr;
    HitRecorder* recorder = nullptr;

    void SetUp() override {
        Box(Vector3(0, -0.5f, 0), Vector3(100, 1, 100));
        GameObject* walker = GameObject::Create("Walker");
        walker->transform()->SetPosition(Vector3(0, 1.2f, 0));
        cc = walker->AddComponent<CharacterController>();
        recorder = walker->AddComponent<HitRecorder>();
        Walk(Vector3(0), 0.5f);  // settle on the floor
    }

    // One SimpleMove per frame, taking a frame as 0.02 s: 1.5 s gives 75 steps, which at a speed
    // of 2 is 3 units of free walking. A part step is dropped.
    void Walk(Vector3 speed, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            cc->SimpleMove(speed);
            rt.RunFrames(1);
        }
    }

    Vector3 position() const { return cc->transform()->position(); }
    // Takes the transform as the middle of the capsule. At rest the foot hovers one skin width
    // above the ground, which the height checks add in.
    float footY() const { return position().y - cc->height * 0.5f; }

    // A wide ramp rising toward +x, the low edge of its top face on the floor at x = 1.
    void Ramp(float degrees) {
        GameObject* ramp = Box(Vector3(0), Vector3(20, 0.5f, 20));
        ramp->transform()->SetRotation(QuaternionMath::Euler(0, 0, degrees));
        // The rotation must be set first because it is read here. The local point (-10, 0.25, 0)
        // is the middle of the top face's low edge; taking its rotated offset from (1, 0, 0) puts
        // that edge exactly there.
        ramp->transform()->SetPosition(Vector3(1, 0, 0) - ramp->transform()->rotation() * Vector3(-10, 0.25f, 0));
    }
};

TEST_F(ControllerTest, StandsGroundedOnTheFloor) {
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Below));
    EXPECT_NEAR(footY(), cc->skinWidth, 0.02f);
    EXPECT_FALSE(recorder->hits.empty());
}

TEST_F(ControllerTest, ClimbsAStepOfItsStepOffset) {
    // The front is at x = 2 and the top exactly one step offset high, the tallest step that must
    // still be climbed.
    Box(Vector3(3, cc->stepOffset * 0.5f, 0), Vector3(2, cc->stepOffset, 10));
    Walk(Vector3(2, 0, 0), 1.5f);
    EXPECT_GT(position().x, 2.5f);
    EXPECT_NEAR(footY(), cc->stepOffset + cc->skinWidth, 0.03f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(ControllerTest, StopsAtAWallTooHighToStepAndSlidesAlongIt) {
    GameObject* wall = Box(Vector3(2, 1, 0), Vector3(1, 2, 20));
    Walk(Vector3(2, 0, 0), 1.5f);
    // The wall's face is at x = 1.5, and the controller's middle stops one radius and one skin
    // width before it.
    EXPECT_NEAR(position().x, 1.5f - cc->radius - cc->skinWidth, 0.03f);
    EXPECT_NEAR(position().z, 0.f, 1e-3f);
    EXPECT_NEAR(footY(), cc->skinWidth, 0.02f);
    EXPECT_NE(std::find(recorder->hits.begin(), recorder->hits.end(), wall->GetComponent<Collider>()),
              recorder->hits.end());
    // A single direct push into the wall just before the flags are read.
    cc->Move(Vector3(0.1f, -0.01f, 0));
    EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
    // Pushing diagonally into the wall slides along it.
    Walk(Vector3(2, 0, 2), 1.f);
    EXPECT_NEAR(position().x, 1.5f - cc->radius - cc->skinWidth, 0.03f);
    // Free walking would cover 2 along z, so most of the sideways motion must survive the contact.
    EXPECT_GT(position().z, 1.5f);
}

TEST_F(ControllerTest, WalksThroughAWallItIgnores) {
    GameObject* wall = Box(Vector3(2, 1, 0), Vector3(1, 2, 20));
    Physics::IgnoreCollision(cc, wall->GetComponent<Collider>());
    Walk(Vector3(2, 0, 0), 1.5f);
    // The wall fills 1.5 to 2.5, so being past 2.5 means having gone through it.
    EXPECT_GT(position().x, 2.5f);
    EXPECT_EQ(std::find(recorder->hits.begin(), recorder->hits.end(), wall->GetComponent<Collider>()),
              recorder->hits.end());
}

struct SlopeCase {
    float degrees;
    bool climbs;
};

// Combines the walker set-up with a parameter, so SetUp runs afresh for each angle.
class Slopes : public ControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(Slopes, WalksSlopesUpToItsLimitOnly) {
    Ramp(GetParam().degrees);
    Walk(Vector3(2, 0, 0), 3.f);
    if (GetParam().climbs) {
        EXPECT_GT(footY(), 1.f);
    } else {
        // On the steep ramp the foot may ride up a little at the low edge, but by less than a
        // step, and it gets hardly beyond x = 1.
        EXPECT_LT(footY(), cc->stepOffset);
        EXPECT_LT(position().x, 1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, Slopes, ::testing::Values(SlopeCase{30.f, true}, SlopeCase{60.f, false}));

TEST_F(ControllerTest, MovingDisabledControllerIsRefusedWithAnError) {
    cc->SetEnabled(false);
    LogCapture log;
    EXPECT_EQ(cc->Move(Vector3(1, 0, 0)), CollisionFlags::None);
    EXPECT_TRUE(log.Contains("CharacterController.Move"));
}

TEST_F(ControllerTest, TriggersSeeTheController) {
    auto* sensor = Box(Vector3(3, 1, 0), Vector3(1, 2, 4), true)->AddComponent<Recorder>();
    Walk(Vector3(3, 0, 0), 2.f);
    EXPECT_GT(position().x, 4.f);  // walked through it
    // The walker spends many steps inside the sensor, yet entering and leaving are each reported
    // once.
    EXPECT_EQ(sensor->triggerEnter, 1);
    EXPECT_EQ(sensor->triggerExit, 1);
}

}  // namespace
}  // namespace engine::physics_test
