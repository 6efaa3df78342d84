// engine/physics against Bullet used directly, on the same block levels in one binary. The raw side is
// built the way Bullet's own samples build a world (bodies placed through a motion state, so their
// broadphase boxes start where they are), on the same chunked exposed-face mesh the block-world collider
// makes. The comparisons time both sides right after each other and print engine/raw as "vs_raw".
#include <benchmark/benchmark.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/block_world_collider.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using engine::Vector3;

constexpr float kRayLength = 100.f;
constexpr float kChunk = 64.f;  // the block-world collider's default chunk size
constexpr float kCapsuleRadius = 0.4f, kCapsuleHeight = 1.8f;

// Column heights 1..3, two blocks on average, on a side x side grid: side 50, 100 and 200 give about
// 5 000, 20 000 and 80 000 blocks.
int Height(int x, int z) { return 1 + (x * 7 + z * 13 + (x * z) % 5) % 3; }

std::vector<engine::BlockBox> LevelBlocks(int side) {
    std::vector<engine::BlockBox> blocks;
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z)
            for (int y = 0; y < Height(x, z); ++y)
                blocks.push_back({Vector3(x - side / 2, y, z - side / 2), Vector3(1.f)});
    return blocks;
}

int SideFor(int blocks) { return static_cast<int>(std::lround(std::sqrt(blocks / 2.0))); }

// A small repeatable generator, so both sides cast the same rays.
struct Lcg {
    uint32_t state = 12345;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// Downward rays from above the level, their origins spread over 90% of it.
struct RaySet {
    std::vector<Vector3> origins, directions;
    explicit RaySet(int side) {
        Lcg rng;
        float reach = side * 0.45f;
        for (int i = 0; i < 1024; ++i) {
            origins.emplace_back(rng.Range(-reach, reach), rng.Range(4, 9), rng.Range(-reach, reach));
            directions.push_back(glm::normalize(Vector3(rng.Range(-1, 1), -rng.Range(0.05f, 0.6f), rng.Range(-1, 1))));
        }
    }
    size_t size() const { return origins.size(); }
};

// Bodies on a grid over the level, a little above its top.
Vector3 BodyPosition(int i, int count, int side, float height) {
    int perRow = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    float spacing = side * 0.9f / perRow;
    float x = -side * 0.45f + (i % perRow + 0.5f) * spacing, z = -side * 0.45f + (i / perRow + 0.5f) * spacing;
    return Vector3(x, height + (i % 7) * 1.5f, z);
}

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }

// ---- Bullet alone ----

// The faces of the level that no neighbour covers, one triangle mesh per chunk, as the engine chunks them.
std::map<std::tuple<int, int, int>, std::unique_ptr<btTriangleMesh>> ExposedFaceChunks(int side) {
    std::set<std::tuple<int, int, int>> solid;
    for (const engine::BlockBox& b : LevelBlocks(side))
        solid.insert({static_cast<int>(b.center.x), static_cast<int>(b.center.y), static_cast<int>(b.center.z)});
    std::map<std::tuple<int, int, int>, std::unique_ptr<btTriangleMesh>> chunks;
    const int dirs[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (auto [x, y, z] : solid)
        for (auto& d : dirs) {
            if (solid.count({x + d[0], y + d[1], z + d[2]})) continue;
            int a = d[0] ? 0 : d[1] ? 1 : 2, u = (a + 1) % 3, v = (a + 2) % 3;
            float sign = static_cast<float>(d[0] + d[1] + d[2]);
            btVector3 mid(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
            mid[a] += 0.5f * sign;
            auto cell = [&](int axis) { return static_cast<int>(std::floor(mid[axis] / kChunk)); };
            auto& mesh = chunks[{cell(0), cell(1), cell(2)}];
            if (!mesh) mesh = std::make_unique<btTriangleMesh>();
            auto corner = [&](float cu, float cv) {
                btVector3 p = mid;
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
    return chunks;
}

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::map<std::tuple<int, int, int>, std::unique_ptr<btTriangleMesh>> meshes;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btDefaultMotionState>> motionStates;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    // Statics sleep and keep their bounds, as the engine keeps them: otherwise every sleeping body would
    // still meet the level in the narrow phase each step, and the raw side would lose for no reason.
    RawWorld() {
        world.setGravity({0, -9.81f, 0});
        world.setForceUpdateAllAabbs(false);
    }
    ~RawWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    void AddStatic(btCollisionShape* shape, const btTransform& pose) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(pose);
        o->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(o));
    }
    // The level as one static compound of per-chunk triangle meshes.
    void AddChunkedMesh(int side) {
        meshes = ExposedFaceChunks(side);
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(meshes.size()));
        for (auto& [cell, mesh] : meshes) {
            shapes.push_back(std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true));
            compound->addChildShape(btTransform::getIdentity(), shapes.back().get());
        }
        shapes.push_back(std::move(compound));
        AddStatic(shapes.back().get(), btTransform::getIdentity());
    }
    void AddBlockObjects(int side) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        for (const engine::BlockBox& b : LevelBlocks(side))
            AddStatic(shapes.back().get(), btTransform(btQuaternion::getIdentity(), Bt(b.center)));
    }
    void AddBodies(std::unique_ptr<btCollisionShape> shape, int count, int side, float height) {
        btVector3 inertia;
        shape->calculateLocalInertia(1.f, inertia);
        for (int i = 0; i < count; ++i) {
            btTransform pose(btQuaternion::getIdentity(), Bt(BodyPosition(i, count, side, height)));
            motionStates.push_back(std::make_unique<btDefaultMotionState>(pose));
            btRigidBody::btRigidBodyConstructionInfo info(1.f, motionStates.back().get(), shape.get(), inertia);
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
        shapes.push_back(std::move(shape));
    }
    void AddCrates(int count, int side, float height) {
        AddBodies(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)), count, side, height);
    }
    void AddCapsules(int count, int side, float height) {
        AddBodies(std::make_unique<btCapsuleShape>(kCapsuleRadius, kCapsuleHeight - 2.f * kCapsuleRadius), count, side,
                  height);
    }
    // Every body back at its start, at rest and awake.
    void Drop(int side, float height) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            btRigidBody* b = bodies[i].get();
            btTransform pose(btQuaternion::getIdentity(),
                             Bt(BodyPosition(static_cast<int>(i), static_cast<int>(bodies.size()), side, height)));
            b->setWorldTransform(pose);
            b->setInterpolationWorldTransform(pose);
            b->getMotionState()->setWorldTransform(pose);
            b->setLinearVelocity({0, 0, 0});
            b->setAngularVelocity({0, 0, 0});
            b->activate(true);
        }
    }
    void Step() { world.stepSimulation(0.02f, 0, 0.02f); }
    bool Ray(Vector3 origin, Vector3 direction) {
        btVector3 from = Bt(origin), to = Bt(origin + direction * kRayLength);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        // Rays from inside a block leave through faces seen from behind, as the engine's do.
        cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        world.rayTest(from, to, cb);
        return cb.hasHit();
    }
};

// ---- engine/physics ----

struct EngineLevel {
    engine::Runtime rt;
    std::vector<engine::Rigidbody*> bodies;

    // The level as one block-world collider, or with every block its own box collider.
    EngineLevel(int side, bool blockWorld) {
        if (blockWorld) {
            engine::GameObject::Create("Level")->AddComponent<engine::BlockWorldCollider>()->SetBlocks(LevelBlocks(side));
            return;
        }
        for (const engine::BlockBox& b : LevelBlocks(side)) {
            engine::GameObject* go = engine::GameObject::Create("Block");
            go->transform()->SetPosition(b.center);
            go->AddComponent<engine::BoxCollider>();
        }
    }
    engine::GameObject* AddBody(Vector3 position) {
        engine::GameObject* go = engine::GameObject::Create("Body");
        go->transform()->SetPosition(position);
        bodies.push_back(go->AddComponent<engine::Rigidbody>());
        return go;
    }
    void AddCrates(int count, int side, float height) {
        for (int i = 0; i < count; ++i) AddBody(BodyPosition(i, count, side, height))->AddComponent<engine::BoxCollider>();
        engine::Physics::SyncTransforms();
    }
    void AddCapsules(int count, int side, float height) {
        for (int i = 0; i < count; ++i) {
            auto* capsule = AddBody(BodyPosition(i, count, side, height))->AddComponent<engine::CapsuleCollider>();
            capsule->radius = kCapsuleRadius;
            capsule->height = kCapsuleHeight;
        }
        engine::Physics::SyncTransforms();
    }
    void Drop(int side, float height) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            engine::Rigidbody* b = bodies[i];
            b->transform()->SetPositionAndRotation(
                BodyPosition(static_cast<int>(i), static_cast<int>(bodies.size()), side, height),
                engine::Quaternion(1.f, 0.f, 0.f, 0.f));
            b->SetVelocity(Vector3(0.f));
            b->SetAngularVelocity(Vector3(0.f));
        }
    }
    engine::PhysicsWorld& world() { return rt.Module<engine::PhysicsWorld>(); }
    void Step() { world().PhysicsStep(0.02f); }
    bool Ray(Vector3 origin, Vector3 direction) {
        engine::RaycastHit hit;
        return engine::Physics::Raycast(origin, direction, hit, kRayLength);
    }
};

// ---- timing both sides ----

using Clock = std::chrono::steady_clock;

template <class F>
double Seconds(F&& f) {
    auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The best of a few rounds of each side, taken in turns so that both see the same machine state.
template <class Engine, class Raw>
void ReportRatio(benchmark::State& state, Engine&& engineRound, Raw&& rawRound, double perRound) {
    double engineBest = 1e30, rawBest = 1e30;
    for (int round = 0; round < 5; ++round) {
        engineBest = std::min(engineBest, Seconds(engineRound));
        rawBest = std::min(rawBest, Seconds(rawRound));
    }
    state.counters["engine_us"] = engineBest / perRound * 1e6;
    state.counters["raw_us"] = rawBest / perRound * 1e6;
    state.counters["vs_raw"] = engineBest / rawBest;
}

// Closest hit along 100 m rays: the engine's Physics::Raycast against rayTest on the same world.
void CompareRays(benchmark::State& state, int blocks, int bodies) {
    int side = SideFor(blocks);
    RaySet rays(side);
    RawWorld raw;
    raw.AddChunkedMesh(side);
    raw.AddCapsules(bodies, side, 4.f);
    raw.world.updateAabbs();
    EngineLevel level(side, true);
    level.AddCapsules(bodies, side, 4.f);
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        hits += level.Ray(rays.origins[i], rays.directions[i]);
        i = (i + 1) % rays.size();
    }
    state.counters["hit%"] = 100.0 * hits / state.iterations();
    state.SetItemsProcessed(state.iterations());
    auto round = [&](auto& world) {
        return [&] {
            for (int pass = 0; pass < 4; ++pass)
                for (size_t r = 0; r < rays.size(); ++r) benchmark::DoNotOptimize(world.Ray(rays.origins[r], rays.directions[r]));
        };
    };
    ReportRatio(state, round(level), round(raw), 4.0 * rays.size());
}

void BM_Ray100m_20kBlocks_100Capsules(benchmark::State& state) { CompareRays(state, 20000, 100); }
BENCHMARK(BM_Ray100m_20kBlocks_100Capsules);

// Growth: the ratio must not climb with the level's size or the number of bodies.
void BM_RayGrowth(benchmark::State& state) {
    CompareRays(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_RayGrowth)->ArgsProduct({{5000, 20000, 80000}, {0, 100, 1000}})->ArgNames({"blocks", "bodies"});

constexpr int kCrates = 200, kFloorSide = 100;
constexpr float kDropHeight = 6.f;

// 200 crates over the block floor, on both sides.
struct CrateFloor {
    RawWorld raw;
    EngineLevel level{kFloorSide, true};
    explicit CrateFloor(float height) {
        raw.AddChunkedMesh(kFloorSide);
        raw.AddCrates(kCrates, kFloorSide, height);
        level.AddCrates(kCrates, kFloorSide, height);
    }
};

// For either side: a round of count steps, the bodies dropped again first when drop is set.
auto StepRound(int count, bool drop) {
    return [count, drop](auto& world) {
        return [&world, count, drop] {
            if (drop) world.Drop(kFloorSide, kDropHeight);
            for (int s = 0; s < count; ++s) world.Step();
        };
    };
}

// 200 crates dropped on the block floor and stepped for two simulated seconds: falling, landing, settling.
void BM_StepAwake200Crates(benchmark::State& state) {
    CrateFloor floor(kDropHeight);
    auto& [raw, level] = floor;
    int step = 0;
    for (auto _ : state) {
        if (++step % 100 == 0) {
            state.PauseTiming();
            level.Drop(kFloorSide, kDropHeight);
            state.ResumeTiming();
        }
        level.Step();
    }
    auto round = StepRound(100, true);
    ReportRatio(state, round(level), round(raw), 100.0);
}
BENCHMARK(BM_StepAwake200Crates)->Unit(benchmark::kMillisecond);

// The same crates once they all sleep: a step should cost next to nothing on either side.
void BM_StepAsleep200Crates(benchmark::State& state) {
    CrateFloor floor(1.2f);
    auto& [raw, level] = floor;
    for (int s = 0; s < 600; ++s) raw.Step(), level.Step();
    int awake = 0, rawAwake = 0;
    for (engine::Rigidbody* b : level.bodies) awake += !b->IsSleeping();
    for (auto& b : raw.bodies) rawAwake += b->isActive();
    for (auto _ : state) level.Step();
    state.counters["awake"] = awake;
    state.counters["raw_awake"] = rawAwake;
    auto round = StepRound(200, false);
    ReportRatio(state, round(level), round(raw), 200.0);
}
BENCHMARK(BM_StepAsleep200Crates)->Unit(benchmark::kMicrosecond);

// Every block its own static collider: statics that do not move cost next to nothing per step.
void BM_StepStaticsOnly_BlockBoxColliders(benchmark::State& state) {
    RawWorld raw;
    raw.AddBlockObjects(kFloorSide);
    EngineLevel level(kFloorSide, false);
    engine::Physics::SyncTransforms();
    for (auto _ : state) level.Step();
    auto round = StepRound(50, false);
    ReportRatio(state, round(level), round(raw), 50.0);
}
BENCHMARK(BM_StepStaticsOnly_BlockBoxColliders)->Unit(benchmark::kMicrosecond);

// Colliders without a body moved by code every step (enemies, above the floor) while 200 crates rest on
// it: a moved collider wakes only what it touches itself, so the cost follows the movers, not the movers
// times the touching pairs.
void BM_StepMovingBodilessColliders(benchmark::State& state) {
    CrateFloor floor(1.2f);
    EngineLevel& level = floor.level;
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->transform()->SetPosition(BodyPosition(i, static_cast<int>(state.range(0)), kFloorSide, 8.f));
        go->AddComponent<engine::BoxCollider>();
        movers.push_back(go->transform());
    }
    for (int s = 0; s < 300; ++s) level.Step();
    float phase = 0.f;
    for (auto _ : state) {
        phase += 0.02f;
        for (engine::Transform* t : movers) t->SetPosition(t->position() + Vector3(std::sin(phase) * 0.01f, 0, 0));
        level.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepMovingBodilessColliders)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

// ---- whole frames ----

class Idle : public engine::Behaviour {};

// Objects that do nothing must cost nothing per frame, with or without a collider in the scene.
void BM_FrameIdleObjects(benchmark::State& state) {
    engine::Runtime rt;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("Idle")->AddComponent<Idle>();
    if (state.range(1)) engine::GameObject::Create("Crate")->AddComponent<engine::BoxCollider>();
    rt.RunFrames(2);
    for (auto _ : state) rt.Frame(1.f / 60.f);
    state.counters["physics"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_FrameIdleObjects)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"objects", "collider"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
