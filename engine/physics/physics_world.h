#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime_module.h"
#include "engine/math/types.h"
#include "engine/physics/collision.h"
#include "engine/physics/mouse_picker.h"
#include "engine/physics/raycast_hit.h"

class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btTransform;

namespace engine {

class Collider;
class Joint;
class Rigidbody;
class GameObject;
class Transform;
namespace physics_detail {
struct TransformWatch;
struct Receivers;
}  // namespace physics_detail

struct SweepOptions {
    bool all = false;                // every collider's nearest hit, not only the nearest one
    bool skipStartOverlaps = true;   // what overlaps the shape at its start is left out (see Physics)
    bool opposingOnly = false;       // hits on surfaces the motion leaves are left out
};

// Which colliders a query may report.
struct QueryFilter {
    int layerMask = -1;
    bool hitTriggers = true;
    const Collider* ignore = nullptr;  // a controller sweeping itself: it and what it ignores are left out
    bool Accepts(const Collider* c) const;
};

// One hit of a shape sweep.
struct SweepHit {
    Collider* collider = nullptr;
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float fraction = 1.f;
};

// The Bullet world of one runtime: steps the simulation once per engine physics step, keeps bodies and
// transforms in sync both ways and makes the contact and trigger calls. Transforms that carry a collider
// or a body are watched: a write queues them, and the next query or step places only what was queued.
class PhysicsWorld : public RuntimeModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void PhysicsStep(float dt) override;
    // Pointer presses on colliders become OnMouseDown calls; without a press this costs nothing.
    void AfterUpdate() override { picker_.UpdateFromPointer(); }

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 value);

    // Bit b of row a: layers a and b collide.
    bool LayersCollide(int a, int b) const { return (matrix_[a & 31] >> (b & 31)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);
    const std::array<uint32_t, 32>& layerMatrix() const { return matrix_; }
    void SetLayerMatrix(const std::array<uint32_t, 32>& rows);

    // Moves world objects to transforms written by code since the last sync.
    void SyncTransforms();

    // Colliders a and b make no contacts and no trigger calls with each other while ignored. Against a
    // body made of several colliders Bullet meets the body as a whole: the body is only let through when
    // every one of its colliders ignores the other side; otherwise the calls stop but the push stays.
    void SetIgnoreCollision(Collider* a, Collider* b, bool ignore);
    bool IgnoresCollision(const Collider* a, const Collider* b) const;
    // True when every collider of one object ignores every collider of the other.
    bool ObjectsIgnore(const btCollisionObject* a, const btCollisionObject* b) const;

    // Queries (transforms are synced first).
    bool RayClosest(Vector3 from, Vector3 to, const QueryFilter& filter, RaycastHit& hit);
    std::vector<RaycastHit> RayAll(Vector3 from, Vector3 to, const QueryFilter& filter);
    std::vector<SweepHit> Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                const QueryFilter& filter, const SweepOptions& options);
    std::vector<Collider*> Overlap(const btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter);

    // Engine-internal: registration by colliders and bodies as they enable and disable.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);
    void RebuildBody(Rigidbody* b);
    void MoveOwnObject(Collider* c);
    void AddJoint(Joint* j);
    void RemoveJoint(Joint* j);
    void ForgetIgnores(Collider* c);
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    btDiscreteDynamicsWorld& dynamics();

private:
    friend struct physics_detail::TransformWatch;
    struct Bullet;
    // Colliders a and b (lower instance id first) touching; contacts are as seen by a. A pair stays in
    // the set while it touches; asleep on both sides it stays without calls.
    struct PairState {
        Ref<Collider> a, b;
        bool trigger = false;
        bool entered = false;  // the enter call went out
        uint64_t seenStep = 0;
        std::vector<ContactPoint> contacts;
        float impulse = 0.f;
    };
    using PairKey = uint64_t;
    enum class Phase { Enter, Stay, Exit };
    static PairKey KeyOf(const Collider* a, const Collider* b);

    void Watch(Transform* t, Collider* c, Rigidbody* b);
    void Unwatch(physics_detail::TransformWatch*& watch, Collider* c, Rigidbody* b);
    void SyncChanged();
    void PlaceBody(Rigidbody* b);
    bool PlaceCollider(Collider* c);
    void SyncSettings();
    void RebuildFreshColliders();
    void WriteBack();
    void CollectPairs();
    void Dispatch();
    PairState& TouchPair(Collider* a, Collider* b, bool trigger);
    void ErasePair(PairKey key);
    void DropPairs(Collider* c);
    void WakeTouching(const Collider* c);
    void PurgeIgnoredPairs();
    void BuildOwnObject(Collider* c);
    void RefreshProxy(Collider* c);
    void BuildJoints();
    bool BuildJoint(Joint* j);
    void DropConstraint(Joint* j);
    void BreakJoints();
    bool HasReceivers(Collider* c);
    template <class F>
    void SendToColliderAndBody(Collider* c, F&& f);
    void DeliverCollision(Phase phase, Collider* self, const Collision& collision);
    void DeliverTrigger(Phase phase, Collider* self, Collider* other);
    static const btCollisionObject* ObjectOf(const Collider* c);

    std::unique_ptr<Bullet> bt_;
    Vector3 gravity_{0.f, -9.81f, 0.f};
    std::array<uint32_t, 32> matrix_;
    std::vector<Collider*> own_;        // colliders with their own collision object
    std::vector<Rigidbody*> bodies_;    // parents before their descendants, so write-backs nest
    std::vector<Ref<Collider>> fresh_;  // added since the last step
    std::unordered_map<Transform*, std::unique_ptr<physics_detail::TransformWatch>> watches_;
    std::vector<physics_detail::TransformWatch*> changed_;  // written since the last sync
    std::unordered_map<PairKey, PairState> pairs_;
    std::unordered_map<PairKey, std::array<Collider*, 2>> ignored_;
    std::vector<Joint*> joints_;
    uint64_t steps_ = 0;
    bool matrixChanged_ = false;
    bool aabbsStale_ = false;

public:
    bool queriesHitTriggers = true;
    MousePicker picker_;
};

}  // namespace engine
