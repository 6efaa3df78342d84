// Query throughput and step cost of engine/physics against Bullet used directly, on one block level:
// a 100 x 100 height field of unit blocks (20 000 blocks) with 100 crates on it.
#include <benchmark/benchmark.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/block_world_collider.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using engine::Vector3;

constexpr int kSide = 100;
constexpr float kRayLength = 100.f;

// Column heights 1..3, two blocks on average.
int Height(int x, int z) { return 1 + (x * 7 + z * 13 + (x * z) % 5) % 3; }

std::vector<engine::BlockBox> LevelBlocks() {
    std::vector<engine::BlockBox> blocks;
    for (int x = 0; x < kSide; ++x)
        for (int z = 0; z < kSide; ++z)
            for (int y = 0; y < Height(x, z); ++y)
                blocks.push_back({Vector3(x - kSide / 2, y, z - kSide / 2), Vector3(1.f)});
    return blocks;
}

// A small repeatable generator, so every benchmark casts the same rays.
struct Lcg {
    uint32_t state = 12345;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

struct RaySet {
    std::vector<Vector3> origins, directions;
    RaySet() {
        Lcg rng;
        for (int i = 0; i < 1024; ++i) {
            origins.emplace_back(rng.Range(-45, 45), rng.Range(4, 9), rng.Range(-45, 45));
            Vector3 d(rng.Range(-1, 1), -rng.Range(0.05f, 0.6f), rng.Range(-1, 1));
            directions.push_back(glm::normalize(d));
        }
    }
};

const RaySet& Rays() {
    static const RaySet rays;
    return rays;
}

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }

// ---- Bullet alone ----

// The exposed faces of the level as one triangle mesh, from a plain occupancy test.
std::unique_ptr<btTriangleMesh> ExposedFaceMesh() {
    std::set<std::tuple<int, int, int>> solid;
    for (const engine::BlockBox& b : LevelBlocks())
        solid.insert({static_cast<int>(b.center.x), static_cast<int>(b.center.y), static_cast<int>(b.center.z)});
    auto mesh = std::make_unique<btTriangleMesh>();
    const int dirs[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (auto [x, y, z] : solid)
        for (auto& d : dirs) {
            if (solid.count({x + d[0], y + d[1], z + d[2]})) continue;
            int a = d[0] ? 0 : d[1] ? 1 : 2, u = (a + 1) % 3, v = (a + 2) % 3;
            float sign = static_cast<float>(d[0] + d[1] + d[2]);
            auto corner = [&](float cu, float cv) {
                btVector3 p(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
                p[a] += 0.5f * sign;
                p[u] += cu;
                p[v] += cv;
                return p;
            };
            btVector3 p00 = corner(-0.5f, -0.5f), p10 = corner(0.5f, -0.5f), p11 = corner(0.5f, 0.5f),
                      p01 = corner(-0.5f, 0.5f);
            if (sign > 0) {
                mesh->addTriangle(p00, p10, p11);
                mesh->addTriangle(p00, p11, p01);
            } else {
                mesh->addTriangle(p00, p11, p10);
                mesh->addTriangle(p00, p01, p11);
            }
        }
    return mesh;
}

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::unique_ptr<btTriangleMesh> mesh;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    RawWorld() { world.setGravity({0, -9.81f, 0}); }
    ~RawWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    void AddStatic(btCollisionShape* shape, const btTransform& pose) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(pose);
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(o));
    }
    void AddMesh() {
        mesh = ExposedFaceMesh();
        shapes.push_back(std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true));
        AddStatic(shapes.back().get(), btTransform::getIdentity());
    }
    void AddBlockObjects() {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        for (const engine::BlockBox& b : LevelBlocks())
            AddStatic(shapes.back().get(), btTransform(btQuaternion::getIdentity(), Bt(b.center)));
    }
    void AddCrates(int count, float height) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        btVector3 inertia;
        shapes.back()->calculateLocalInertia(1.f, inertia);
        for (int i = 0; i < count; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, shapes.back().get(), inertia);
            auto body = std::make_unique<btRigidBody>(info);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(CratePosition(i, height))));
            world.addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
    }
    static Vector3 CratePosition(int i, float height) {
        return Vector3((i % 15) * 6 - 42, height + (i % 7) * 1.5f, (i / 15) * 6 - 42);
    }
};

void RawRays(benchmark::State& state, RawWorld& raw, unsigned flags = 0) {
    const RaySet& rays = Rays();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        btVector3 from = Bt(rays.origins[i]), to = Bt(rays.origins[i] + rays.directions[i] * kRayLength);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        cb.m_flags = flags;
        raw.world.rayTest(from, to, cb);
        hits += cb.hasHit();
        i = (i + 1) % rays.origins.size();
    }
    state.counters["hit%"] = 100.0 * hits / state.iterations();
    state.SetItemsProcessed(state.iterations());
}

void BM_RawBulletRay_BlockObjects(benchmark::State& state) {
    RawWorld raw;
    raw.AddBlockObjects();
    raw.world.updateAabbs();
    RawRays(state, raw);
}
BENCHMARK(BM_RawBulletRay_BlockObjects);

void BM_RawBulletRay_ExposedFaceMesh(benchmark::State& state) {
    RawWorld raw;
    raw.AddMesh();
    raw.AddCrates(100, 5.f);
    raw.world.updateAabbs();
    RawRays(state, raw);
}
BENCHMARK(BM_RawBulletRay_ExposedFaceMesh);

// The same with back faces skipped, as Physics::Raycast does (rays from inside a block miss it).
void BM_RawBulletRay_ExposedFaceMeshFilterBackfaces(benchmark::State& state) {
    RawWorld raw;
    raw.AddMesh();
    raw.AddCrates(100, 5.f);
    raw.world.updateAabbs();
    RawRays(state, raw, btTriangleRaycastCallback::kF_FilterBackfaces);
}
BENCHMARK(BM_RawBulletRay_ExposedFaceMeshFilterBackfaces);

void BM_RawBulletSphereCast_ExposedFaceMesh(benchmark::State& state) {
    RawWorld raw;
    raw.AddMesh();
    raw.AddCrates(100, 5.f);
    raw.world.updateAabbs();
    btSphereShape sphere(0.3f);
    const RaySet& rays = Rays();
    size_t i = 0;
    for (auto _ : state) {
        btTransform from(btQuaternion::getIdentity(), Bt(rays.origins[i]));
        btTransform to(btQuaternion::getIdentity(), Bt(rays.origins[i] + rays.directions[i] * kRayLength));
        btCollisionWorld::ClosestConvexResultCallback cb(from.getOrigin(), to.getOrigin());
        raw.world.convexSweepTest(&sphere, from, to, cb);
        benchmark::DoNotOptimize(cb.hasHit());
        i = (i + 1) % rays.origins.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawBulletSphereCast_ExposedFaceMesh);

// 200 crates dropped again every 2 simulated seconds, so steps mix falling, landing and resting.
void RawSteps(benchmark::State& state, RawWorld& raw) {
    int step = 0;
    for (auto _ : state) {
        if (++step % 100 == 0) {
            state.PauseTiming();
            for (size_t i = 0; i < raw.bodies.size(); ++i) {
                btRigidBody* b = raw.bodies[i].get();
                b->setWorldTransform(
                    btTransform(btQuaternion::getIdentity(), Bt(RawWorld::CratePosition(static_cast<int>(i), 6.f))));
                b->setLinearVelocity({0, 0, 0});
                b->setAngularVelocity({0, 0, 0});
                b->activate(true);
            }
            state.ResumeTiming();
        }
        raw.world.stepSimulation(0.02f, 0, 0.02f);
    }
}

void BM_RawBulletStep200_BlockObjectsDefaults(benchmark::State& state) {
    RawWorld raw;
    raw.AddBlockObjects();
    raw.AddCrates(200, 6.f);
    RawSteps(state, raw);
}
BENCHMARK(BM_RawBulletStep200_BlockObjectsDefaults)->Unit(benchmark::kMillisecond);

// 20 000 static block objects and nothing else: Bullet's defaults (0) against sleeping statics whose
// bounds are not recomputed (1).
void BM_RawBulletStepStaticsOnly_BlockObjects(benchmark::State& state) {
    RawWorld raw;
    raw.AddBlockObjects();
    if (state.range(0)) {
        raw.world.setForceUpdateAllAabbs(false);
        for (auto& o : raw.objects) o->forceActivationState(ISLAND_SLEEPING);
    }
    for (auto _ : state) raw.world.stepSimulation(0.02f, 0, 0.02f);
}
BENCHMARK(BM_RawBulletStepStaticsOnly_BlockObjects)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RawBulletStep200_ExposedFaceMesh(benchmark::State& state) {
    RawWorld raw;
    raw.AddMesh();
    raw.AddCrates(200, 6.f);
    RawSteps(state, raw);
}
BENCHMARK(BM_RawBulletStep200_ExposedFaceMesh)->Unit(benchmark::kMillisecond);

// ---- engine/physics ----

struct EngineLevel {
    engine::Runtime rt;
    std::vector<engine::Rigidbody*> crates;

    // The level as one block-world collider, or with every block its own box collider.
    EngineLevel(int crateCount, bool blockWorld) {
        if (blockWorld) {
            engine::GameObject::Create("Level")->AddComponent<engine::BlockWorldCollider>()->SetBlocks(LevelBlocks());
        } else {
            for (const engine::BlockBox& b : LevelBlocks()) {
                engine::GameObject* go = engine::GameObject::Create("Block");
                go->transform()->SetPosition(b.center);
                go->AddComponent<engine::BoxCollider>();
            }
        }
        for (int i = 0; i < crateCount; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Crate");
            go->transform()->SetPosition(RawWorld::CratePosition(i, 5.f));
            go->AddComponent<engine::BoxCollider>();
            crates.push_back(go->AddComponent<engine::Rigidbody>());
        }
        engine::Physics::SyncTransforms();
    }
    engine::PhysicsWorld& world() { return rt.Module<engine::PhysicsWorld>(); }
};

void BM_PhysicsRaycast(benchmark::State& state) {
    EngineLevel level(100, true);
    const RaySet& rays = Rays();
    size_t i = 0, hits = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        hits += engine::Physics::Raycast(rays.origins[i], rays.directions[i], hit, kRayLength);
        i = (i + 1) % rays.origins.size();
    }
    state.counters["hit%"] = 100.0 * hits / state.iterations();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsRaycast);

void BM_PhysicsSphereCast(benchmark::State& state) {
    EngineLevel level(100, true);
    const RaySet& rays = Rays();
    size_t i = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        bool hitSomething = engine::Physics::SphereCast(rays.origins[i], 0.3f, rays.directions[i], hit, kRayLength);
        benchmark::DoNotOptimize(hitSomething);
        i = (i + 1) % rays.origins.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsSphereCast);

void EngineSteps(benchmark::State& state, EngineLevel& level) {
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Crate");
        go->transform()->SetPosition(RawWorld::CratePosition(i, 6.f));
        go->AddComponent<engine::BoxCollider>();
        level.crates.push_back(go->AddComponent<engine::Rigidbody>());
    }
    engine::PhysicsWorld& world = level.world();
    int step = 0;
    for (auto _ : state) {
        if (++step % 100 == 0) {
            state.PauseTiming();
            for (size_t i = 0; i < level.crates.size(); ++i) {
                engine::Rigidbody* b = level.crates[i];
                b->transform()->SetPositionAndRotation(RawWorld::CratePosition(static_cast<int>(i), 6.f),
                                                       engine::Quaternion(1.f, 0.f, 0.f, 0.f));
                b->SetVelocity(Vector3(0.f));
                b->SetAngularVelocity(Vector3(0.f));
            }
            state.ResumeTiming();
        }
        world.PhysicsStep(0.02f);
    }
}

void BM_PhysicsStep200(benchmark::State& state) {
    EngineLevel level(0, true);
    EngineSteps(state, level);
}
BENCHMARK(BM_PhysicsStep200)->Unit(benchmark::kMillisecond);

// Every block its own static BoxCollider: statics that do not move cost next to nothing per step.
void BM_PhysicsStep200_BlockBoxColliders(benchmark::State& state) {
    EngineLevel level(0, false);
    EngineSteps(state, level);
}
BENCHMARK(BM_PhysicsStep200_BlockBoxColliders)->Unit(benchmark::kMillisecond);

// What 20 000 resting static colliders cost a step on their own.
void BM_PhysicsStepStaticsOnly_BlockBoxColliders(benchmark::State& state) {
    EngineLevel level(0, false);
    engine::PhysicsWorld& world = level.world();
    for (auto _ : state) world.PhysicsStep(0.02f);
}
BENCHMARK(BM_PhysicsStepStaticsOnly_BlockBoxColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
