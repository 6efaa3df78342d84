/*
 * Hangs boxes from fixed, hinge and character joints and checks that the joints hold, stop at
 * their limits, break under load, load from content and report bad set-ups. Link makes a box with
 * a body and Join adds a joint with its anchor; the remaining fields are filled in before the next
 * frame runs. BendOf turns two rotations into the angles that the limit tests compare, and
 * BreakListener records break messages.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "physics_fixture.h"

namespace engine::physics_test {

// Records OnJointBreak messages.
class BreakListener : public Behaviour {
public:
    std::vector<float> breaks;
    // OnJointBreak is no override, so it is registered by name for the message to find it.
    static void Reflect(Reflection<BreakListener>& r) { r.Method("OnJointBreak", &BreakListener::OnJointBreak); }
    void OnJointBreak(float force) { breaks.push_back(force); }
};
ENGINE_REGISTER_COMPONENT(BreakListener);

namespace {

// Turn of `own` against `connected` since both were level: twist about x, and the swing left over split
// into its turns about y and z, in degrees.
struct Bend {
    float twist, swingY, swingZ;
};
// Works on the rotation of one body as seen from the other, so a turn of the whole pair does not
// count. The y and z angles are exact when the swing is about one of these axes.
Bend BendOf(const Rigidbody* own, const Rigidbody* connected) {
    Quaternion d = glm::inverse(connected->transform()->rotation()) * own->transform()->rotation();
    // A quaternion and its negative are the same rotation; choosing w >= 0 keeps the twist between
    // -180 and 180 degrees.
    if (d.w < 0.f) d = -d;
    // Dropping y and z leaves the part about x. A swing of a full half turn would leave nothing to
    // normalise, far beyond the limits used here.
    Quaternion twist = glm::normalize(Quaternion(d.w, d.x, 0.f, 0.f));
    Quaternion swing = d * glm::inverse(twist);
    // The quaternion holds the sine of half the angle: a 30 degree swing about y gives y = 0.259,
    // and twice its arcsine is 30 again.
    return {glm::degrees(2.f * std::atan2(twist.x, twist.w)), glm::degrees(2.f * std::asin(swing.y)),
            glm::degrees(2.f * std::asin(swing.z))};
}

class JointTest : public PhysicsTest {
protected:
    Rigidbody* Link(Vector3 position, Vector3 size) {
        GameObject* go = Box(position, size);
        go->name = "Link";
        return go->AddComponent<Rigidbody>();
    }
    template <class J>
    J* Join(Rigidbody* own, Rigidbody* connected, Vector3 anchor) {
        auto* j = own->gameObject()->AddComponent<J>();
        j->connectedBody = connected;
        j->anchor = anchor;
        return j;
    }
};

TEST_F(JointTest, AJointBreaksAboveItsBreakForceOrTorqueAndNotBelow) {
    // A 1 kg box hung from the world pulls with 9.81 N; hung 1 m off its center it also twists with 9.81 N m.
    const struct {
        const char* name;
        Vector3 anchor;
        float breakForce, breakTorque;
        bool breaks;
    } cases[] = {
        {"force over", Vector3(0), 5.f, Physics::kInfinity, true},
        {"force under", Vector3(0), 20.f, Physics::kInfinity, false},
        {"torque over", Vector3(1, 0, 0), Physics::kInfinity, 5.f, true},
        {"torque under", Vector3(1, 0, 0), 30.f, 20.f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* box = Link(Vector3(0, 10, 0), Vector3(0.5f));
        auto* listener = box->gameObject()->AddComponent<BreakListener>();
        auto* joint = Join<FixedJoint>(box, nullptr, c.anchor);
        joint->breakForce = c.breakForce;
        joint->breakTorque = c.breakTorque;
        // The joint is destroyed when it breaks. The reference then turns empty, while the raw
        // pointer would dangle.
        Ref<FixedJoint> held(joint);
        rt.RunFrames(30);
        if (c.breaks) {
            ASSERT_EQ(listener->breaks.size(), 1u);
            // The message carries the joint's force limit and not the load, so the torque row
            // expects infinity.
            EXPECT_EQ(listener->breaks[0], c.breakForce);
            EXPECT_FALSE(held);
            EXPECT_LT(box->transform()->position().y, 9.f);
        } else {
            EXPECT_TRUE(listener->breaks.empty());
            ASSERT_TRUE(held);
            // A box at rest pulls with just its weight, 1 kg x 9.81.
            EXPECT_NEAR(glm::length(held->currentForce()), 9.81f, 0.5f);
            EXPECT_NEAR(box->transform()->position().y, 10.f, 0.02f);
        }
        Object::DestroyImmediate(box->gameObject());
    }
}

// Hips with two links hanging off in a chain, dropped in a tumble: every joint keeps to its limits and
// the chain stays joined until it lies on the floor.
TEST_F(JointTest, ThreeBodyRagdollFallsAndKeepsToItsLimits) {
    Box(Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    Rigidbody* hips = Link(Vector3(0, 2.5f, 0), Vector3(0.6f, 0.4f, 0.4f));
    Rigidbody* thigh = Link(Vector3(0.65f, 2.5f, 0), Vector3(0.6f, 0.25f, 0.25f));
    Rigidbody* shin = Link(Vector3(1.3f, 2.5f, 0), Vector3(0.6f, 0.2f, 0.2f));
    // The boxes stand 0.05 apart and each joint sits in the middle of its gap: 0.65 - 0.325 =
    // 0.325 from the hips, and 1.3 - 0.325 = 0.975 for the shin.
    CharacterJoint* joints[] = {Join<CharacterJoint>(thigh, hips, Vector3(-0.325f, 0, 0)),
                                Join<CharacterJoint>(shin, thigh, Vector3(-0.325f, 0, 0))};
    for (CharacterJoint* j : joints) {
        j->lowTwistLimit = -10.f, j->highTwistLimit = 40.f;
        j->swing1Limit = 30.f, j->swing2Limit = 20.f;
    }
    // The spins oppose each other, so that the joints are driven towards their limits from the
    // start.
    hips->SetAngularVelocity(Vector3(3, -2, 5));
    thigh->SetAngularVelocity(Vector3(-6, 4, -3));
    shin->SetAngularVelocity(Vector3(8, -5, 6));
    constexpr float kSlack = 8.f;  // degrees a hard landing may carry a limb past a limit for a step
    for (int step = 0; step < 200; ++step) {
        rt.RunFrames(1);
        for (CharacterJoint* j : joints) {
            auto* own = j->GetComponent<Rigidbody>();
            Bend b = BendOf(own, j->connectedBody.get());
            SCOPED_TRACE(step);
            EXPECT_GE(b.twist, j->lowTwistLimit - kSlack);
            EXPECT_LE(b.twist, j->highTwistLimit + kSlack);
            EXPECT_LE(std::abs(b.swingY), j->swing1Limit + kSlack);
            EXPECT_LE(std::abs(b.swingZ), j->swing2Limit + kSlack);
            Vector3 ownEnd = own->transform()->TransformPoint(j->anchor);
            // The links start level and 0.65 apart, so the mirrored anchor on the connected body
            // is the same point. The distance between the two shows how far the joint has come
            // apart.
            Vector3 connectedEnd = j->connectedBody->transform()->TransformPoint(-j->anchor);
            EXPECT_LT(glm::length(ownEnd - connectedEnd), 0.05f);
        }
        // Stops at the first bad step instead of repeating the failure for the steps that follow.
        if (HasFailure()) return;
    }
    for (Rigidbody* b : {hips, thigh, shin}) EXPECT_LT(b->transform()->position().y, 0.6f);
}

// A link held level by kinematic hips and spun about one axis is stopped at that axis's limit, on the
// side the spin goes.
TEST_F(JointTest, CharacterJointStopsEachTurnAtItsOwnLimit) {
    const struct {
        const char* name;
        Vector3 spin;
        // Picks which angle of the Bend a row looks at, so one loop can serve twist and both
        // swings.
        float Bend::*part;
        float lo, hi;  // where the turn must end up
    } cases[] = {
        {"twist up", Vector3(4, 0, 0), &Bend::twist, 34.f, 44.f},
        {"twist down", Vector3(-4, 0, 0), &Bend::twist, -14.f, -6.f},
        {"swing about y", Vector3(0, 4, 0), &Bend::swingY, 25.f, 34.f},
        {"swing about z", Vector3(0, 0, -4), &Bend::swingZ, -24.f, -15.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* hips = Link(Vector3(0, 4, 0), Vector3(0.4f));
        hips->isKinematic = true;
        Rigidbody* limb = Link(Vector3(0.6f, 4, 0), Vector3(0.6f, 0.2f, 0.2f));
        // With the hips kinematic and gravity off, the spin is what moves the limb, and the angle
        // can be laid to one axis.
        limb->useGravity = false;
        auto* j = Join<CharacterJoint>(limb, hips, Vector3(-0.35f, 0, 0));
        j->lowTwistLimit = -10.f, j->highTwistLimit = 40.f;
        j->swing1Limit = 30.f, j->swing2Limit = 20.f;
        // Lets a frame pass in the level pose before the spin is given, so the angles are measured
        // from there.
        rt.RunFrames(1);
        limb->SetAngularVelocity(c.spin);
        float farthest = 0.f;  // the limit turns the link back, so the farthest turn the spin's way tells
        // The frame runs in the loop's step, after the angle is read, so the first reading is the
        // state just after the spin was set.
        for (int i = 0; i < 30; ++i, rt.RunFrames(1)) {
            float turn = BendOf(limb, hips).*c.part;
            // The sign of the upper bound gives the direction: the row ending between -14 and -6
            // keeps the smallest angle, the one between 34 and 44 the largest.
            farthest = c.hi < 0.f ? std::min(farthest, turn) : std::max(farthest, turn);
        }
        EXPECT_GE(farthest, c.lo);
        EXPECT_LE(farthest, c.hi);
        Object::DestroyImmediate(limb->gameObject());
        Object::DestroyImmediate(hips->gameObject());
    }
}

TEST_F(JointTest, HingeTurnsOnlyAboutItsAxisAndStopsAtItsLimits) {
    // A bar hinged at its left end about z: gravity swings its free end down, a negative turn about z.
    Rigidbody* bar = Link(Vector3(1, 5, 0), Vector3(2, 0.2f, 0.2f));
    auto* hinge = Join<HingeJoint>(bar, nullptr, Vector3(-1, 0, 0));
    hinge->axis = Vector3(0, 0, 1);
    hinge->useLimits = true;
    hinge->limits = {-30.f, 60.f};
    rt.RunSeconds(2.f);
    Vector3 along = bar->transform()->right();
    // The direction of the bar's own x axis gives its angle; after two seconds it must rest on the
    // lower limit. A z part in that direction would mean a lean off the hinge's axis.
    EXPECT_NEAR(glm::degrees(std::atan2(along.y, along.x)), -30.f, 3.f);
    EXPECT_NEAR(along.z, 0.f, 1e-3f);
    EXPECT_NEAR(glm::length(bar->transform()->TransformPoint(Vector3(-1, 0, 0)) - Vector3(0, 5, 0)), 0.f, 0.02f);
}

TEST_F(JointTest, JointFieldsComeFromContentAndSurviveACopy) {
    Rigidbody* box = Link(Vector3(0, 10, 0), Vector3(0.5f));
    auto* hinge = box->gameObject()->AddComponent<HingeJoint>();
    // The text leaves breakForce out, so it must keep its infinite default, both here and in the
    // copy.
    ReadFields(*TypeRegistry::Of(*hinge), hinge,
               Json::parse(R"({"anchor": [0, 0.5, 0], "axis": [0, 0, 1], "breakTorque": 50, "useLimits": true,
                               "limits": {"min": -15, "max": 25}})"),
               NoReferences());
    EXPECT_EQ(hinge->anchor, Vector3(0, 0.5f, 0));
    EXPECT_EQ(hinge->breakTorque, 50.f);
    EXPECT_EQ(hinge->breakForce, Physics::kInfinity);
    EXPECT_EQ(hinge->limits.min, -15.f);
    EXPECT_EQ(hinge->limits.max, 25.f);
    GameObject* copy = Object::Instantiate(box->gameObject(), Vector3(5, 10, 0), Quaternion(1.f, 0.f, 0.f, 0.f));
    auto* copied = copy->GetComponent<HingeJoint>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->breakForce, Physics::kInfinity);
    EXPECT_TRUE(copied->useLimits);
    // The anchor is 0.5 above the box's middle, so a held copy hangs still. Without a working
    // joint it would have dropped well past the tolerance.
    rt.RunFrames(20);
    EXPECT_NEAR(copy->transform()->position().y, 10.f, 0.05f);  // the copy hangs from its own hinge
}

// Several frames run after each faulty set-up, so a joint that tried again and complained each
// frame would fail the count of one.
TEST_F(JointTest, BadJointsAreReportedOnceAndLeftUnmade) {
    const struct {
        const char* name;
        std::function<void(GameObject*)> make;
        const char* says;
    } cases[] = {
        {"no body", [](GameObject* go) { go->AddComponent<FixedJoint>(); }, "needs a Rigidbody"},
        {"own body",
         [](GameObject* go) { go->AddComponent<FixedJoint>()->connectedBody = go->AddComponent<Rigidbody>(); },
         "connectedBody is the joint's own body"},
        {"twist limits crossed",
         [](GameObject* go) {
             go->AddComponent<Rigidbody>();
             auto* j = go->AddComponent<CharacterJoint>();
             j->lowTwistLimit = 30.f, j->highTwistLimit = 10.f;
         },
         "lowTwistLimit <= highTwistLimit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Box(Vector3(0, 20, 0), Vector3(1));
        // Opened before the joint is made, so an error counts whether it comes while adding or on
        // a later frame.
        LogCapture log;
        c.make(go);
        rt.RunFrames(3);
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains(c.says));
        Object::DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace engine::physics_test
