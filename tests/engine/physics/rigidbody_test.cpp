/*
 * Tests moving bodies: falling, resting and sleeping, contact and trigger calls, layer filters,
 * forces, constraints, kinematic moves and teleports. The tests build a small scene from the
 * fixture's helpers, step it for a fixed time and compare positions, velocities or recorded call
 * counts with worked-out values. Since a frame is one step of 0.02 s, frame counts also set how
 * often a stay call can come and how long a force acts. The later tests change or destroy objects
 * from inside the physics calls themselves.
 */
#include <cmath>

#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

TEST_F(PhysicsTest, CrateFallsAndRestsOnABox) {
    Box(Vector3(0, 0, 0), Vector3(20, 1, 20));
    Rigidbody* crate = Crate(Vector3(0, 5, 0));
    rt.RunSeconds(5.f);
    // The floor's top is at 0.5 and the crate's half height is 0.5, so its center rests at 1.
    EXPECT_NEAR(crate->transform()->position().y, 1.f, 0.03f);
    EXPECT_LT(glm::length(crate->velocity()), 0.05f);
    EXPECT_TRUE(crate->IsSleeping());
}

TEST_F(PhysicsTest, SleepingCrateFallsWhenItsSupportGoesOrMoves) {
    GameObject* floor = Box(Vector3(0, 0, 0), Vector3(4, 1, 4));
    GameObject* lower = Box(Vector3(0, -3, 0), Vector3(20, 1, 20));
    Rigidbody* crate = Crate(Vector3(0, 1.2f, 0));
    rt.RunSeconds(4.f);
    ASSERT_TRUE(crate->IsSleeping());
    // Nothing touches the crate itself here; losing its support must wake it, or it would hang in
    // the air.
    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    rt.RunSeconds(2.f);
    // The lower box's top is at -3 + 0.5 = -2.5, so the crate's center comes to rest at -2.
    EXPECT_NEAR(crate->transform()->position().y, -2.f, 0.03f);
    // The crate must be asleep again, so that the move below tests waking and not a body still in
    // motion.
    rt.RunSeconds(3.f);
    ASSERT_TRUE(crate->IsSleeping());
    lower->transform()->SetPosition(Vector3(0, -5, 0));
    rt.RunSeconds(2.f);
    EXPECT_NEAR(crate->transform()->position().y, -4.f, 0.03f);
}

TEST_F(PhysicsTest, CrateFallsAndRestsOnTheBlockWorld) {
    BlockFloor(12, 12);
    // Off the grid on purpose: the crate covers x = -0.2 to 0.8 and z = -0.7 to 0.3, so it rests
    // across the seams between blocks at x = 0.5 and z = -0.5.
    Rigidbody* crate = Crate(Vector3(0.3f, 4, -0.2f));
    rt.RunSeconds(5.f);
    EXPECT_NEAR(crate->transform()->position().y, 1.f, 0.03f);
    EXPECT_LT(glm::length(crate->velocity()), 0.05f);
}

TEST_F(PhysicsTest, ContactCallsReachColliderAndBodyObjects) {
    Box(Vector3(0, 0, 0), Vector3(20, 1, 20));
    Rigidbody* crate = Crate(Vector3(0, 3, 0));
    // Leaves the child's box as the crate's one active collider. A single contact must then call
    // both the child, which owns the collider, and the parent, which owns the body.
    crate->gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* child = GameObject::Create("Child", crate->transform());
    child->AddComponent<BoxCollider>();
    auto* onBody = crate->gameObject()->AddComponent<Recorder>();
    auto* onChild = child->AddComponent<Recorder>();
    rt.RunSeconds(2.f);
    EXPECT_EQ(onBody->collisionEnter, 1);
    EXPECT_EQ(onChild->collisionEnter, 1);
    EXPECT_GT(onBody->collisionStay, 10);
    ASSERT_FALSE(onChild->enterNormals.empty());
    EXPECT_GT(onChild->enterNormals[0].y, 0.9f);  // from the floor toward the crate
    // A fall of 2 m, from y = 3 to 1, gives about 6.3 m/s with gravity at 9.81, well above the
    // bound.
    EXPECT_GT(onBody->enterRelativeVelocity.y, 3.f);  // the floor comes up at the falling crate
    EXPECT_GT(onBody->enterImpulse.y, 0.f);
    // Lifted off the floor: one exit.
    crate->isKinematic = true;
    // The crate is kinematic by now, so gravity can't drop it back onto the floor and cause a
    // second enter.
    crate->transform()->SetPosition(Vector3(0, 5, 0));
    rt.RunFrames(3);
    EXPECT_EQ(onBody->collisionExit, 1);
    EXPECT_EQ(onBody->collisionEnter, 1);
}

TEST_F(PhysicsTest, IgnoredLayerPairsMakeNoContactsAndNoTriggerCalls) {
    constexpr int kA = 8, kB = 9;
    Physics::IgnoreLayerCollision(kA, kB);
    // Asked with the layers swapped: ignoring a pair holds in both orders.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kB, kA));
    Box(Vector3(0, 0, 0), Vector3(20, 1, 20), false, kB);
    auto* sensor = Box(Vector3(0, 3, 0), Vector3(4, 1, 4), true, kB)->AddComponent<Recorder>();
    Rigidbody* crate = Crate(Vector3(0, 6, 0), kA);
    auto* crateCalls = crate->gameObject()->AddComponent<Recorder>();
    rt.RunSeconds(2.f);
    // Below the floor at y = 0, so the crate has passed through both the sensor and the floor.
    EXPECT_LT(crate->transform()->position().y, -2.f);
    EXPECT_EQ(crateCalls->collisionEnter + crateCalls->triggerCalls(), 0);
    EXPECT_EQ(sensor->triggerCalls(), 0);
}

TEST_F(PhysicsTest, LayerMatrixRowsMustAgree) {
    std::array<uint32_t, 32> rows;
    rows.fill(0xffffffffu);
    // Row 3 loses its bit for layer 5, but row 5 keeps its bit for layer 3. The pair is then
    // ignored from either side, since it collides just when both rows allow it.
    rows[3] &= ~(1u << 5);  // only one side says no
    Physics::SetLayerCollisionMatrix(rows);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 5));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
}

// Sends a weightless crate through a static trigger box, with a Recorder on each side. The crate's
// half width is 0.5 and the trigger's is 1, so they overlap while the crate's center is between x
// = -1.5 and 1.5.
class TriggerCrossing : public PhysicsTest {
protected:
    Recorder* sensor = nullptr;
    Recorder* mover = nullptr;
    void SetUp() override {
        sensor = Box(Vector3(0, 0, 0), Vector3(2, 2, 2), true)->AddComponent<Recorder>();
        Rigidbody* body = Crate(Vector3(-3, 0, 0));
        body->useGravity = false;
        body->SetVelocity(Vector3(5, 0, 0));  // crosses the 2 m trigger in about 0.6 s
        mover = body->gameObject()->AddComponent<Recorder>();
    }
};

TEST_F(TriggerCrossing, EntersStaysAndExitsOnce) {
    rt.RunSeconds(2.f);
    EXPECT_EQ(sensor->triggerEnter, 1);
    EXPECT_EQ(sensor->triggerExit, 1);
    // The overlap lasts 3 m at 5 m/s, about 30 steps, so the bound leaves plenty of room.
    EXPECT_GT(sensor->triggerStay, 10);
    EXPECT_EQ(mover->triggerEnter, 1);
    EXPECT_EQ(mover->triggerExit, 1);
    EXPECT_EQ(mover->triggerStay, sensor->triggerStay);
    EXPECT_EQ(mover->collisionEnter, 0);
    // Each call names the other side's collider, not the receiver's own.
    EXPECT_EQ(sensor->lastOther, mover->GetComponent<Collider>());
}

TEST_F(TriggerCrossing, TriggerDeactivatedInsideItsEnterCallGetsNoFurtherCalls) {
    sensor->deactivateOnTriggerEnter = true;
    rt.RunSeconds(2.f);
    EXPECT_FALSE(sensor->gameObject()->activeSelf());
    EXPECT_EQ(sensor->triggerEnter, 1);
    EXPECT_EQ(sensor->triggerStay + sensor->triggerExit, 0);
    // The crate's side falls silent too: a trigger that is switched off sends no exit to the body
    // inside it.
    EXPECT_EQ(mover->triggerStay + mover->triggerExit, 0);
    // Back on while the body is gone past: nothing to report.
    sensor->gameObject()->SetActive(true);
    // After 2 s the crate is near x = -3 + 10 = 7, far outside the trigger.
    rt.RunFrames(5);
    EXPECT_EQ(sensor->triggerEnter, 1);
}

// Mass 2, no gravity, one step of 0.02 s.
struct ForceCase {
    ForceMode mode;
    float expectedSpeed;
};

// Runs the test below once for each force mode, with the mode and its expected speed as the
// parameter.
class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, GiveTheirVelocityInOneStepAndActOnlyForIt) {
    Rigidbody* body = Crate(Vector3(0, 10, 0));
    body->mass = 2.f;
    body->useGravity = false;
    // Gives the body a step with its new mass and without gravity before the force is added.
    rt.RunFrames(1);
    body->AddForce(Vector3(10, 0, 0), GetParam().mode);
    rt.RunFrames(1);
    // The expected speeds hold for exactly one step of 0.02 s; a second step would double the
    // result of Force and Acceleration.
    ASSERT_EQ(rt.physicsStepsLastFrame(), 1);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
    // With no new AddForce the speed must stay as it is, which shows that the force was cleared
    // after its step.
    rt.RunFrames(3);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// For a push of 10: Force gives 10 / 2 * 0.02 = 0.1, Acceleration leaves out the mass and gives
// 0.2, Impulse leaves out the time and gives 5, and VelocityChange leaves out both and gives 10.
INSTANTIATE_TEST_SUITE_P(All, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.f / 2.f * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10.f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.f / 2.f},
                                           ForceCase{ForceMode::VelocityChange, 10.f}));

TEST_F(PhysicsTest, ExplosionForceFallsOffToZeroAtTheRadius) {
    constexpr float kRadius = 10.f, kForce = 8.f;
    std::vector<float> distances{0.f, 5.f, 9.9f, 10.f, 15.f};
    std::vector<Rigidbody*> bodies;
    for (size_t i = 0; i < distances.size(); ++i) {
        // The crates stand 50 apart in z, well beyond the radius of 10, so each explosion moves
        // just its own crate.
        Rigidbody* b = Crate(Vector3(distances[i], 0, 50.f * i));
        b->useGravity = false;
        bodies.push_back(b);
    }
    rt.RunFrames(1);
    for (size_t i = 0; i < bodies.size(); ++i)
        bodies[i]->AddExplosionForce(kForce, Vector3(0, 0, 50.f * i), kRadius, 0.f, ForceMode::Impulse);
    rt.RunFrames(1);
    EXPECT_NEAR(bodies[0]->velocity().y, kForce, 1e-4f);  // at the center it pushes straight up
    // The push falls off in a straight line, by 1 - distance / radius: at 5 of 10 half of it is
    // left, which is 4, and at 9.9 one hundredth, 0.08.
    EXPECT_NEAR(bodies[1]->velocity().x, kForce * 0.5f, 1e-4f);
    EXPECT_NEAR(bodies[2]->velocity().x, kForce * 0.01f, 1e-4f);
    // Compared exactly: at the radius itself the body must get no push at all.
    EXPECT_EQ(bodies[3]->velocity(), Vector3(0.f));
    EXPECT_EQ(bodies[4]->velocity(), Vector3(0.f));
}

TEST_F(PhysicsTest, WritingTheTransformTeleportsTheBody) {
    Rigidbody* body = Crate(Vector3(0, 0, 0));
    body->useGravity = false;
    body->SetVelocity(Vector3(1, 0, 0));
    rt.RunFrames(1);
    body->transform()->SetPosition(Vector3(100, 0, 0));
    EXPECT_TRUE(Physics::Raycast(Vector3(100, 5, 0), Vector3(0, -1, 0)));  // queries see it at once
    rt.RunFrames(1);
    // The velocity outlives the jump, so the next step adds 1 * 0.02 to the new position.
    EXPECT_NEAR(body->transform()->position().x, 100.02f, 1e-3f);
    EXPECT_NEAR(body->velocity().x, 1.f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesInOneStepAndPushes) {
    Box(Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    Rigidbody* pusher = Crate(Vector3(0, 0.5f, 0));
    pusher->isKinematic = true;
    Rigidbody* crate = Crate(Vector3(1.5f, 0.5f, 0));
    rt.RunFrames(5);
    for (int i = 1; i <= 50; ++i) {
        // Moves 0.05 a step, which is 2.5 m/s. The pusher starts with a gap of 0.5 to the crate
        // and so reaches it after about 10 steps.
        pusher->MovePosition(Vector3(0.05f * i, 0.5f, 0));
        rt.RunFrames(1);
        ASSERT_NEAR(pusher->transform()->position().x, 0.05f * i, 1e-4f);
    }
    // The pusher ends at x = 2.5 with its front face at 3, so a crate that was pushed along has
    // its center near 3.5 or beyond.
    EXPECT_GT(crate->transform()->position().x, 3.f);
}

TEST_F(PhysicsTest, ConstraintsFreezeAxes) {
    Rigidbody* body = Crate(Vector3(0, 5, 0));
    body->constraints = kFreezePositionY | kFreezeRotation;
    rt.RunFrames(1);
    // The push acts 0.5 above the center and would spin a free crate. Gravity is still on, so the
    // frozen y axis is what holds the height.
    body->AddForceAtPosition(Vector3(10, 0, 0), Vector3(0, 5.5f, 0), ForceMode::Impulse);
    rt.RunSeconds(1.f);
    EXPECT_NEAR(body->transform()->position().y, 5.f, 1e-4f);
    EXPECT_GT(body->transform()->position().x, 1.f);
    EXPECT_EQ(body->angularVelocity(), Vector3(0.f));
}

}  // namespace
}  // namespace engine::physics_test

namespace engine::physics_test {
namespace {

TEST_F(PhysicsTest, TriggerCallsNeedABodyOnOneSide) {
    auto* staticSensor = Box(Vector3(0, 0, 0), Vector3(2.f), true)->AddComponent<Recorder>();
    Box(Vector3(0.5f, 0, 0), Vector3(1.f));  // a static box inside a static trigger: no calls
    Rigidbody* carrier = Crate(Vector3(10, 0, 0));
    carrier->isKinematic = true;
    GameObject* probe = Box(Vector3(0), Vector3(0.5f), true);
    // With false the probe keeps its local position of zero and so jumps from the origin to the
    // carrier at x = 10. This happens before the first step, or it would touch the static trigger.
    probe->transform()->SetParent(carrier->transform(), false);
    auto* probeCalls = probe->AddComponent<Recorder>();
    rt.RunFrames(3);
    EXPECT_EQ(staticSensor->triggerCalls(), 0);
    // The body carries its trigger child into the static box.
    carrier->MovePosition(Vector3(0.5f, 0, 3));
    rt.RunFrames(3);
    // At z = 3 the carrier is still clear of the static boxes. The probe sits inside its carrier's
    // own box all this time, so a count of zero also shows that colliders of one body don't
    // trigger each other.
    EXPECT_EQ(probeCalls->triggerCalls(), 0);
    carrier->MovePosition(Vector3(0.5f, 0, 0));
    rt.RunFrames(3);
    EXPECT_EQ(probeCalls->triggerEnter, 2);     // the box and the static trigger
    EXPECT_EQ(staticSensor->triggerEnter, 2);  // the probe and the carrier's own box
}

}  // namespace
}  // namespace engine::physics_test

namespace engine::physics_test {
namespace {

// Destroys its object at once on the first contact or trigger call.
class SelfDestruct : public Behaviour {
public:
    void OnCollisionEnter(const Collision&) override { Object::DestroyImmediate(gameObject()); }
    void OnTriggerEnter(Collider*) override { Object::DestroyImmediate(gameObject()); }
};

TEST_F(PhysicsTest, DestroyingInsideContactAndTriggerCallsIsSafe) {
    auto* floorCalls = Box(Vector3(0, 0, 0), Vector3(20, 1, 20))->AddComponent<Recorder>();
    // The part's object goes first, then the body's object is called and goes too.
    Rigidbody* dropped = Crate(Vector3(0, 2, 0));
    GameObject* part = GameObject::Create("Part", dropped->transform());
    // Puts the part's box beside the body's own, so both touch the floor in the same landing.
    part->AddComponent<BoxCollider>()->center = Vector3(1, 0, 0);
    part->AddComponent<SelfDestruct>();
    dropped->gameObject()->AddComponent<SelfDestruct>();
    // A Ref tests false once its object is destroyed, so the result can be read after the run,
    // where a plain pointer would dangle.
    Ref<GameObject> droppedRef(dropped->gameObject());
    Ref<Behaviour> sensor(Box(Vector3(5, 3, 0), Vector3(2.f), true)->AddComponent<SelfDestruct>());
    Rigidbody* runner = Crate(Vector3(2, 3, 0));
    runner->useGravity = false;
    runner->SetVelocity(Vector3(5, 0, 0));
    rt.RunSeconds(2.f);
    EXPECT_FALSE(droppedRef);
    EXPECT_FALSE(sensor);
    // The runner destroys the trigger on touching it and must fly on unhindered: 2 s at 5 m/s
    // takes it from x = 2 to about 12.
    EXPECT_GT(runner->transform()->position().x, 8.f);
    EXPECT_GE(floorCalls->collisionEnter, 1);
    // The colliders that touched the floor are gone after their first contact, so neither a stay
    // nor an exit may follow.
    EXPECT_EQ(floorCalls->collisionStay + floorCalls->collisionExit, 0);
}

TEST_F(PhysicsTest, AKinematicBodyPutToSleepStaysAsleepUntilWokenOrMoved) {
    const struct {
        const char* wake;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*by)(Rigidbody*);
    } cases[] = {
        {"WakeUp", [](Rigidbody* b) { b->WakeUp(); }},
        {"MovePosition", [](Rigidbody* b) { b->MovePosition(b->position() + Vector3(0, 0, 1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wake);
        Rigidbody* bone = Crate(Vector3(0, 5, 0));
        bone->isKinematic = true;
        bone->Sleep();  // before the step that makes it kinematic in the world
        rt.RunFrames(1);
        EXPECT_TRUE(bone->IsSleeping());
        // Many steps pass here, so the sleep must last and not just survive the first step.
        rt.RunSeconds(1.f);
        EXPECT_TRUE(bone->IsSleeping());
        EXPECT_NEAR(bone->transform()->position().y, 5.f, 1e-5f);
        c.by(bone);
        rt.RunFrames(2);
        EXPECT_FALSE(bone->IsSleeping());
        // The next case puts its crate at the same point, so this one must be gone first.
        Object::DestroyImmediate(bone->gameObject());
    }
}

}  // namespace
}  // namespace engine::physics_test
