/*
 * Adds one collider at a time to a scaled object, runs a frame and compares the world bounds with
 * sizes worked out by hand. Each row carries its own function that adds and fills in the collider,
 * so one loop serves the three shapes.
 */
#include <functional>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

// Bounds show the built shape: size, scale, center and capsule axis all count.
struct BoundsCase {
    const char* name;
    std::function<Collider*(GameObject*)> add;
    Vector3 scale;
    Vector3 expectedCenter, expectedSize;
};

TEST_F(PhysicsTest, CollidersBuildTheirShapeFromSizeScaleAndCenter) {
    // The box doubles along x, from 1 to 2. A sphere stays round and takes the largest scale, so
    // radius 1 at scale 3 is 6 across on each axis. The capsule's height includes its caps: 4 long
    // and 1 thick, not 5.
    const BoundsCase cases[] = {
        {"box",
         [](GameObject* go) {
             auto* c = go->AddComponent<BoxCollider>();
             c->size = Vector3(1, 2, 3);
             c->center = Vector3(0, 1, 0);
             return c;
         },
         Vector3(2, 1, 1), Vector3(0, 1, 0), Vector3(2, 2, 3)},
        {"sphere",
         [](GameObject* go) {
             auto* c = go->AddComponent<SphereCollider>();
             c->radius = 1.f;
             return c;
         },
         Vector3(1, 3, 1), Vector3(0), Vector3(6)},
        {"capsule along x",
         [](GameObject* go) {
             auto* c = go->AddComponent<CapsuleCollider>();
             c->direction = 0;
             c->radius = 0.5f;
             c->height = 4.f;
             return c;
         },
         Vector3(1), Vector3(0), Vector3(4, 1, 1)},
    };
    for (const BoundsCase& c : cases) {
        GameObject* go = GameObject::Create(c.name);
        go->transform()->SetLocalScale(c.scale);
        Collider* collider = c.add(go);
        rt.RunFrames(1);
        Bounds b = collider->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.center[axis], c.expectedCenter[axis], 0.01f) << c.name;
            EXPECT_NEAR(b.size()[axis], c.expectedSize[axis], 0.01f) << c.name;
        }
        // The objects share the same place, so each is removed before the next row.
        Object::DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace engine::physics_test
