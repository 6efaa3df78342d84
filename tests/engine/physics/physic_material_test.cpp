/*
 * Checks how the materials of two touching colliders combine into friction and bounce, and how
 * materials are shared, copied and loaded from JSON. The friction tests set a capsule on a tilted
 * box and measure how far it gets from its start; the bounce test drops a ball and measures its
 * first rebound. The file test writes materials into a temporary folder, starts a runtime on that
 * folder and fills a collider's field by material name, so the files must be on disk before they
 * are named.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

using Combine = PhysicMaterialCombine;

std::shared_ptr<PhysicMaterial> Material(float staticFriction, float dynamicFriction, Combine combine,
                                         float bounciness = 0.f, Combine bounceCombine = Combine::Average) {
    auto m = std::make_shared<PhysicMaterial>();
    m->staticFriction = staticFriction;
    m->dynamicFriction = dynamicFriction;
    m->frictionCombine = combine;
    m->bounciness = bounciness;
    m->bounceCombine = bounceCombine;
    return m;
}

std::shared_ptr<PhysicMaterial> Friction(float friction, Combine combine) {
    return Material(friction, friction, combine);
}

// An upright capsule that cannot tip over, resting on a 30 degree slope: friction alone decides whether
// it slides (it holds when the combined friction reaches tan 30 = 0.577).
class SlopeTest : public PhysicsTest {
protected:
    GameObject* slope = nullptr;
    Rigidbody* capsule = nullptr;
    Vector3 start{0.f};

    void SetUp() override {
        slope = Box(Vector3(0), Vector3(30, 1, 6));
        slope->transform()->SetRotation(QuaternionMath::Euler(0, 0, 30));
        Vector3 normal = slope->transform()->up();
        GameObject* go = GameObject::Create("Capsule");
        // The lower cap's center 0.5 from the top face: the capsule just touches, at rest.
        start = normal * (1.f + 0.5f * normal.y + 0.002f);
        // normal.y is cos 30 = 0.866, which puts start 1.435 along the normal. The lower cap's
        // center is 0.5 straight below, or 0.433 along the normal, so it ends 1.002 from the box's
        // middle plane: 0.5 of half thickness, 0.5 of cap radius and a gap of 0.002.
        go->transform()->SetPosition(start);
        go->AddComponent<CapsuleCollider>()->height = 2.f;
        capsule = go->AddComponent<Rigidbody>();
        capsule->SetFreezeRotation(true);
    }
    Collider* capsuleCollider() const { return capsule->gameObject()->GetComponent<Collider>(); }
    float Travel() const { return glm::length(capsule->transform()->position() - start); }
};

TEST_F(SlopeTest, FrictionCombinedByTheWinningModeDecidesWhetherACapsuleSlides) {
    // The combined value is compared with 0.577. With the default 0.6, friction 0 averages to 0.3
    // and slides, while friction 1 averages to 0.8 and holds. Multiply gives 0.5 * 1 = 0.5 and
    // slides, where Average would give 0.75 and hold; Maximum gives 1 and holds, where Multiply
    // would give 0.
    const struct {
        const char* name;
        std::shared_ptr<PhysicMaterial> capsule, slope;  // null: the default material (0.6, Average)
        bool slides;
    } cases[] = {
        {"friction 0 on the default slope", Friction(0, Combine::Average), nullptr, true},
        {"friction 1 on the default slope", Friction(1, Combine::Average), nullptr, false},
        {"Minimum beats Average", Friction(0, Combine::Minimum), Friction(1, Combine::Average), true},
        {"Maximum beats Multiply", Friction(1, Combine::Maximum), Friction(0, Combine::Multiply), false},
        {"Multiply beats Average", Friction(0.5f, Combine::Multiply), Friction(1, Combine::Average), true},
        {"Average of 1 and 0.4", Friction(1, Combine::Average), Friction(0.4f, Combine::Average), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        capsuleCollider()->sharedMaterial = c.capsule;
        slope->GetComponent<Collider>()->sharedMaterial = c.slope;
        // One capsule serves all the cases, so it goes back to its start at rest; otherwise the
        // distance and speed of the last slide would count in this one.
        capsule->transform()->SetPosition(start);
        capsule->SetVelocity(Vector3(0.f));
        // The run must be long enough for the slowest slide, at friction 0.5: with gravity at 9.81
        // it accelerates by 9.81 * (0.5 - 0.5 * 0.866) = 0.66 and covers about 0.74 m in 1.5 s,
        // past the 0.5 m bound.
        rt.RunSeconds(1.5f);
        if (c.slides) EXPECT_GT(Travel(), 0.5f);
        else EXPECT_LT(Travel(), 0.05f);
    }
}

TEST_F(SlopeTest, StaticFrictionHoldsAtRestAndDynamicFrictionActsOnceSliding) {
    // Minimum on both sides keeps the combined values at 1 for static friction, enough to hold on
    // this slope, and 0 for dynamic friction.
    capsuleCollider()->sharedMaterial = Material(1, 0, Combine::Minimum);
    slope->GetComponent<Collider>()->sharedMaterial = Material(1, 0, Combine::Minimum);
    rt.RunSeconds(1.f);
    EXPECT_LT(Travel(), 0.05f);
    // The slope is turned by +30 degrees about z, so its right axis (0.866, 0.5, 0) points uphill.
    Vector3 downhill = -slope->transform()->right();
    capsule->SetVelocity(downhill * 2.f);
    rt.RunSeconds(1.f);
    EXPECT_GT(glm::dot(capsule->velocity(), downhill), 4.f);  // frictionless once moving: it speeds up
}

TEST_F(PhysicsTest, BouncinessCombinedDecidesTheRebound) {
    const struct {
        const char* name;
        float ball, floor;
        Combine ballMode;
        float minRise, maxRise;  // of the first rebound, for a 2.5 m fall
    } cases[] = {
        {"no bounce", 0.f, 0.f, Combine::Average, 0.f, 0.05f},
        {"Maximum of 1 and 0", 1.f, 0.f, Combine::Maximum, 2.f, 2.7f},
        {"Average of 1 and 0", 1.f, 0.f, Combine::Average, 0.4f, 0.9f},
    };
    GameObject* floor = Box(Vector3(0), Vector3(10, 1, 10));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        floor->GetComponent<Collider>()->sharedMaterial = Material(0.6f, 0.6f, Combine::Average, c.floor);
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition(Vector3(0, 3.5f, 0));
        ball->AddComponent<SphereCollider>()->sharedMaterial = Material(0.6f, 0.6f, Combine::Average, c.ball, c.ballMode);
        Rigidbody* body = ball->AddComponent<Rigidbody>();
        // Waits for the ball to move upward, which marks the rebound. A ball that doesn't bounce
        // isn't expected to reach this speed, so for it the 3.f limit ends the wait.
        rt.RunUntil([&] { return body->velocity().y > 0.5f; }, 3.f);
        float top = 0.f;
        // The ball's center rests at y = 1: 0.5 for the floor's top and 0.5 for its radius. The
        // rise goes with the square of the bounciness, so an average of 0.5 gives about 0.25 * 2.5
        // = 0.625 m.
        for (int i = 0; i < 100; ++i, rt.RunFrames(1)) top = std::max(top, ball->transform()->position().y - 1.f);
        EXPECT_GE(top, c.minRise);
        EXPECT_LE(top, c.maxRise);
        Object::DestroyImmediate(ball);
    }
}

TEST_F(PhysicsTest, AColliderOwnMaterialLeavesTheSharedOneAlone) {
    auto ice = Friction(0.05f, Combine::Minimum);
    auto* a = Box(Vector3(0), Vector3(1))->GetComponent<Collider>();
    auto* b = Box(Vector3(5, 0, 0), Vector3(1))->GetComponent<Collider>();
    a->sharedMaterial = b->sharedMaterial = ice;
    // Writing through material() gives this collider its own copy, so b and ice keep 0.05. The
    // copy starts from the shared values, which is why its friction mode is still Minimum below.
    a->material().dynamicFriction = 0.9f;
    EXPECT_FLOAT_EQ(a->appliedMaterial().dynamicFriction, 0.9f);
    EXPECT_FLOAT_EQ(b->appliedMaterial().dynamicFriction, 0.05f);
    EXPECT_FLOAT_EQ(ice->dynamicFriction, 0.05f);
    EXPECT_EQ(a->appliedMaterial().frictionCombine, Combine::Minimum);
}

class MaterialFiles : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("physic_materials_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir / "physic_materials"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary, so the file is closed and complete when the statement ends. The
    // subfolder must exist already, as ofstream doesn't create it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "physic_materials" / (name + ".json")) << text;
    }
};

TEST_F(MaterialFiles, ColliderNamesAMaterialFileAndBadFilesSayWhatIsWrong) {
    Write("Ice", R"({"dynamicFriction": 0.02, "staticFriction": 0.05, "frictionCombine": "Minimum",
                    "bounceCombine": 3})");
    Write("Sticky", R"({"frictionCombine": "Sticky"})");
    Write("Rubber", R"({"bounciness": 2})");
    Write("Broken", R"({"dynamicFriction": )");
    RuntimeOptions options;
    options.contentDir = dir.string();
    Runtime rt(options);
    auto* box = GameObject::Create("Box")->AddComponent<BoxCollider>();
    // The key "material" fills sharedMaterial, just as the key "sharedMaterial" does further down.
    // The enum fields in the file can be names or numbers: 3 is read as Maximum.
    ReadFields(*TypeRegistry::Of(*box), box, Json{{"material", "Ice"}}, NoReferences());
    ASSERT_TRUE(box->sharedMaterial);
    EXPECT_EQ(box->sharedMaterial, Assets::Load<PhysicMaterial>("Ice"));
    EXPECT_FLOAT_EQ(box->appliedMaterial().dynamicFriction, 0.02f);
    EXPECT_FLOAT_EQ(box->appliedMaterial().staticFriction, 0.05f);
    EXPECT_EQ(box->appliedMaterial().frictionCombine, Combine::Minimum);
    EXPECT_EQ(box->appliedMaterial().bounceCombine, Combine::Maximum);

    const struct {
        const char* name;
        const char* says;
    } bad[] = {
        {"Sticky", "frictionCombine"},
        {"Rubber", "bounciness must be between 0 and 1"},
        {"Broken", "Broken.json"},
        {"Missing", "Missing.json"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps one case's messages from satisfying the next one's
        // checks.
        LogCapture log;
        EXPECT_THROW(ReadFields(*TypeRegistry::Of(*box), box, Json{{"sharedMaterial", c.name}}, NoReferences()),
                     FieldError);
        EXPECT_TRUE(log.Contains(c.says));
        EXPECT_TRUE(log.Contains(c.name));
    }
}

}  // namespace
}  // namespace engine::physics_test
