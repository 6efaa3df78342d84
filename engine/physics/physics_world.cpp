/*
 * Mirrors the engine's colliders, rigidbodies and joints into one Bullet world, steps it, and
 * answers ray, sweep and overlap queries against it. A collider is either a collision object of
 * its own, listed in own_, or one of the parts that make up its body's shape; the user index and
 * user pointer on each Bullet object lead back to the engine side. Transform writes queue watches
 * in changed_, which are applied before a query or a step. A step then writes the simulated poses
 * back to the transforms, breaks overloaded joints, gathers Bullet's contacts into pairs_ and
 * sends the enter, stay and exit calls last.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/joint.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_calls.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::ColliderPose;
using physics_detail::kBodyObject;
using physics_detail::kColliderObject;
using physics_detail::SendToEach;

namespace {

// Contacts farther apart than this no longer count as touching.
constexpr float kTouchDistance = 0.01f;

// A body's compound meets others by the layer of the body's object.
int LayerOf(const btCollisionObject* o) {
    // The user index says what type the untyped user pointer holds, so it must be read before the
    // cast. BuildOwnObject and AddBody set the two together.
    if (o->getUserIndex() == kColliderObject)
        return static_cast<const Collider*>(o->getUserPointer())->gameObject()->layer;
    return static_cast<const Rigidbody*>(o->getUserPointer())->gameObject()->layer;
}

// A body without colliders still moves but touches nothing.
bool EmptyBody(const btCollisionObject* o) {
    // A body without parts carries the small placeholder sphere from AddBody as its shape, and
    // that sphere must not push anything.
    return o->getUserIndex() == kBodyObject &&
           static_cast<const Rigidbody*>(o->getUserPointer())->attachedColliders().empty();
}

// Null for a collider that belongs to no body, so callers have to test the result.
const Rigidbody* BodyOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return static_cast<const Rigidbody*>(o->getUserPointer());
    return static_cast<const Collider*>(o->getUserPointer())->attachedRigidbody();
}

// BuildOwnObject sets the no-response flag for triggers. AddCollider keeps triggers out of a
// body's parts, so the flag can speak for the whole object.
bool IsTrigger(const btCollisionObject* o) { return !o->hasContactResponse(); }

constexpr int kJointIterations = 30;

// Slower sliding than this at the start of a step counts as resting: the static friction holds then.
constexpr float kRestingSlip = 0.05f;

// A collider without a body counts as standing still.
Vector3 StepStartVelocity(const btCollisionObject* o) {
    const Rigidbody* b = BodyOf(o);
    return b ? b->stepStartVelocity() : Vector3(0.f);
}

// Bullet asks for every contact point its narrow phase finds, each step: the point gets the two
// colliders' materials combined.
bool CombineMaterials(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    // The index is a child number for a compound but can be a triangle number for a mesh;
    // ColliderOf sorts out which. If either side has no collider, the point keeps the values
    // Bullet gave it.
    const Collider* c0 = PhysicsWorld::ColliderOf(w0->getCollisionObject(), index0);
    const Collider* c1 = PhysicsWorld::ColliderOf(w1->getCollisionObject(), index1);
    if (!c0 || !c1) return false;
    const PhysicMaterial& m0 = c0->appliedMaterial();
    const PhysicMaterial& m1 = c1->appliedMaterial();
    Vector3 normal = bt::FromBt(p.m_normalWorldOnB);
    Vector3 slip = StepStartVelocity(w0->getCollisionObject()) - StepStartVelocity(w1->getCollisionObject());
    // Only motion along the surface counts, so the approach speed is taken out first. With normal
    // (0, 1, 0) and a slip of (0.03, -2, 0), what remains is 0.03 long, which is below 0.05, so
    // the static friction applies even though the body is falling at 2.
    bool resting = glm::length(slip - normal * glm::dot(slip, normal)) < kRestingSlip;
    p.m_combinedFriction = PhysicMaterial::Combine(resting ? m0.staticFriction : m0.dynamicFriction, m0.frictionCombine,
                                                   resting ? m1.staticFriction : m1.dynamicFriction, m1.frictionCombine);
    p.m_combinedRestitution = PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
    return true;
}

}  // namespace

bool QueryFilter::Accepts(const Collider* c) const {
    if (!c || c == ignore) return false;
    // The mask is made unsigned so that -1 (all layers) shifts cleanly, and & 31 keeps the shift
    // within the word. With the mask ~(1 << 2), a collider on layer 2 finds a 0 bit and is
    // refused.
    if (!((static_cast<uint32_t>(layerMask) >> (c->gameObject()->layer & 31)) & 1u)) return false;
    return hitTriggers || !c->isTrigger;
}

// Pairs for the broadphase: the layer matrix decides, static-only pairs never meet.
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // Objects without a user pointer did not come from a collider or body here, and the casts
        // in the tests below would fail on them.
        if (!o0->getUserPointer() || !o1->getUserPointer()) return false;
        if (EmptyBody(o0) || EmptyBody(o1)) return false;
        // This holds for triggers too: a static trigger and a static wall do not meet. The next
        // test lets a static and a kinematic object, or two kinematic ones, meet when at least one
        // of them is a trigger.
        if (o0->isStaticObject() && o1->isStaticObject()) return false;
        if (o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject() && !IsTrigger(o0) && !IsTrigger(o1))
            return false;
        const Rigidbody* b0 = BodyOf(o0);
        // A trigger or character controller riding on a body has its own object, which must not
        // collide with the parts of the same body.
        if (b0 && b0 == BodyOf(o1)) return false;
        return world->LayersCollide(LayerOf(o0), LayerOf(o1)) && !world->ObjectsIgnore(o0, o1);
    }
};

// Members are built from top to bottom, each using those above it, and destroyed in reverse. The
// world therefore goes before the solver, broadphase and dispatcher it points to, so keep this
// order.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
};

namespace physics_detail {
// A watched transform and what it carries. A write queues it once until the next sync.
struct TransformWatch final : TransformWatcher {
    PhysicsWorld* world = nullptr;
    Transform* transform = nullptr;
    // Several colliders and one body can share a transform. The watch lives until the last of them
    // has left, see Unwatch.
    std::vector<Collider*> colliders;
    Rigidbody* body = nullptr;
    bool queued = false;

    void TransformChanged(Transform*) override {
        if (queued) return;
        queued = true;
        world->changed_.push_back(this);
    }
};
}  // namespace physics_detail

using physics_detail::TransformWatch;

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<Bullet>()) {
    matrix_.fill(0xffffffffu);
    bt_->filter.world = this;
    // With this callback set, the pair cache asks the filter instead of comparing Bullet's
    // collision groups and masks.
    bt_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&bt_->filter);
    // Sleeping statics keep their bounds; only active objects get new ones each step.
    bt_->world.setForceUpdateAllAabbs(false);
    bt_->world.setGravity(bt::ToBt(gravity_));
    // This is one global pointer in Bullet, shared by all worlds of the process. It is called only
    // for objects carrying CF_CUSTOM_MATERIAL_CALLBACK, which is why both colliders and bodies set
    // that flag.
    gContactAddedCallback = CombineMaterials;
}

// Constraints go first, because dropping one wakes the bodies it links and these must still exist.
// Clearing inWorld and the body pointers makes a later RemoveCollider or RemoveBody return at
// once. The watchers are cleared last, before the watches themselves are freed, so that no
// transform calls into a dead one.
PhysicsWorld::~PhysicsWorld() {
    for (Joint* j : joints_) DropConstraint(j);
    for (Collider* c : own_) {
        bt_->world.removeCollisionObject(c->slot_.object.get());
        c->slot_.object.reset();
        c->slot_.inWorld = false;
    }
    for (Rigidbody* b : bodies_) {
        bt_->world.removeRigidBody(b->body());
        for (Collider* c : b->slot_.parts) c->slot_.inWorld = false;
        b->slot_.body.reset();
    }
    for (auto& [t, watch] : watches_) t->SetWatcher(nullptr);
}

btDiscreteDynamicsWorld& PhysicsWorld::dynamics() { return bt_->world; }

void PhysicsWorld::SetGravity(Vector3 value) {
    gravity_ = value;
    bt_->world.setGravity(bt::ToBt(value));
    // A sleeping body would not react to the new gravity until something else woke it.
    for (Rigidbody* b : bodies_) b->body()->activate();
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("Layer numbers must be between 0 and 31, got " + std::to_string(a) + " and " +
                        std::to_string(b));
        return;
    }
    // Both rows change together, which keeps the matrix symmetric: for layers 3 and 8, bit 8 of
    // row 3 and bit 3 of row 8. The unsigned 1 makes bit 31 usable.
    uint32_t bitB = 1u << b, bitA = 1u << a;
    matrix_[a] = collide ? matrix_[a] | bitB : matrix_[a] & ~bitB;
    matrix_[b] = collide ? matrix_[b] | bitA : matrix_[b] & ~bitA;
    // The filter is asked only when a pair is first found, so pairs that exist already have to be
    // purged at the next step.
    matrixChanged_ = true;
}

void PhysicsWorld::SetLayerMatrix(const std::array<uint32_t, 32>& rows) {
    // The loop below can work in place because it only clears bits. If row 1 allows layer 2 but
    // row 2 forbids layer 1, the pass with a = 1, b = 2 clears the bit in row 1; the opposite case
    // is handled when a = 2, b = 1.
    matrix_ = rows;
    // Keep the matrix symmetric: a pair collides only when both rows say so.
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (!((rows[b] >> a) & 1u)) matrix_[a] &= ~(1u << b);
    matrixChanged_ = true;
}

// ---- registration ----

namespace {
// The search starts at the collider's own object and goes up to the root. It may return a body
// that has no Bullet body yet, so AddCollider checks for that itself.
Rigidbody* NearestBody(const Collider* c) {
    for (Transform* t = c->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

// A root has depth 0 and its child 1. AddBody sorts bodies_ by this number so that parents are
// written back before nested bodies.
int Depth(const Transform* t) {
    int depth = 0;
    for (t = t->parent(); t; t = t->parent()) ++depth;
    return depth;
}
}  // namespace

// One watch serves a transform and is made on first use. Callers pass either a collider or a body
// and leave the other null.
void PhysicsWorld::Watch(Transform* t, Collider* c, Rigidbody* b) {
    std::unique_ptr<TransformWatch>& watch = watches_[t];
    if (!watch) {
        watch = std::make_unique<TransformWatch>();
        watch->world = this;
        watch->transform = t;
        t->SetWatcher(watch.get());
    }
    if (c) c->slot_.watch = watch.get(), watch->colliders.push_back(c);
    if (b) b->slot_.watch = watch.get(), watch->body = b;
}

void PhysicsWorld::Unwatch(TransformWatch*& watch, Collider* c, Rigidbody* b) {
    // The slot's pointer is emptied through the reference, so a second call finds null and does
    // nothing.
    TransformWatch* w = std::exchange(watch, nullptr);
    if (!w) return;
    if (c) std::erase(w->colliders, c);
    if (b) w->body = nullptr;
    if (!w->colliders.empty() || w->body) return;
    // A queued watch must leave changed_ before it is freed, or the next SyncChanged would follow
    // a dangling pointer.
    if (w->queued) std::erase(changed_, w);
    w->transform->SetWatcher(nullptr);
    watches_.erase(w->transform);
}

void PhysicsWorld::AddCollider(Collider* c) {
    physics_detail::ColliderSlot& s = c->slot_;
    if (s.inWorld) return;
    Rigidbody* body = NearestBody(c);
    // A body that is not in the world yet counts as none. The collider then stands alone until
    // AddBody takes it out and adds it again.
    s.body = body && body->body() ? body : nullptr;
    // Scale, settings key and transform version are recorded as of this moment. Later syncs
    // compare against them to decide whether to leave the collider, move it or build it again.
    s.scale = c->transform()->lossyScale();
    s.shape = c->MakeShape(s.scale);
    s.shapeKey = c->SettingsKey();
    s.version = c->transform()->version();
    s.inWorld = true;
    fresh_.emplace_back(c);
    Watch(c->transform(), c, nullptr);
    // Only solid, non-trigger shapes are joined into the body's own shape. Triggers, non-solid
    // shapes and character controllers get a kinematic object that rides along with the body.
    bool part = s.body && !c->isTrigger && c->solidShape() && !dynamic_cast<CharacterController*>(c);
    if (part) {
        s.body->slot_.parts.push_back(c);
        RebuildBody(s.body);
    } else {
        BuildOwnObject(c);
        if (s.body) s.body->slot_.riders.push_back(c);
    }
}

void PhysicsWorld::BuildOwnObject(Collider* c) {
    physics_detail::ColliderSlot& s = c->slot_;
    bool moving = s.body || dynamic_cast<CharacterController*>(c);
    auto o = std::make_unique<btCollisionObject>();
    // Bullet keeps a bare pointer to the shape, which the slot owns, so the shape must outlive the
    // object. RemoveCollider frees them in that order.
    o->setCollisionShape(s.shape->root.get());
    o->setUserPointer(c);
    o->setUserIndex(kColliderObject);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                (moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
    if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    o->setWorldTransform(ColliderPose(*c));
    o->setInterpolationWorldTransform(o->getWorldTransform());
    // Statics sleep: no bounds update and no pair tests among themselves.
    o->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    int group = moving ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::StaticFilter;
    bt_->world.addCollisionObject(o.get(), group, btBroadphaseProxy::AllFilter);
    s.object = std::move(o);
    // For a collider with its own object, index is its place in own_; for a part it is its place
    // in the body's parts. RemoveCollider relies on the first meaning, ColliderOf and
    // PlaceCollider on the second.
    s.index = static_cast<int>(own_.size());
    own_.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    physics_detail::ColliderSlot& s = c->slot_;
    if (!s.inWorld) return;
    // The pairs go while the collider still knows its body and whom it touches. They are erased
    // without an exit call.
    DropPairs(c);
    s.inWorld = false;
    Unwatch(s.watch, c, nullptr);
    if (s.object) {
        bt_->world.removeCollisionObject(s.object.get());
        s.object.reset();
        // The last entry fills the gap, so removal needs no search: taking x out of [x, y, z]
        // leaves [z, y], and z's index becomes 0. If the collider is itself the last, it is
        // written over itself and then popped.
        Collider* last = own_.back();
        own_[s.index] = last;
        last->slot_.index = s.index;
        own_.pop_back();
        if (s.body) std::erase(s.body->slot_.riders, c);
    } else if (s.body) {
        // The indexes of the parts behind this one shift, and the body's shape still points at
        // this collider's shape. The rebuild settles both, so it has to come before the shape is
        // freed below.
        std::erase(s.body->slot_.parts, c);
        RebuildBody(s.body);
    }
    s.index = -1;
    s.body = nullptr;
    s.shape.reset();
}

void PhysicsWorld::MoveOwnObject(Collider* c) {
    btCollisionObject* o = c->slot_.object.get();
    // Bodies asleep on a static collider would stay hanging where it was. Moving objects are kept
    // permanently active and need no such nudge.
    if (o->isStaticObject()) WakeTouching(c);
    o->setWorldTransform(ColliderPose(*c));
    o->setInterpolationWorldTransform(o->getWorldTransform());
    // The step refreshes bounds of active objects only, so a sleeping static would keep its old
    // bounds without this.
    bt_->world.updateSingleAabb(o);
    c->slot_.version = c->transform()->version();
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    physics_detail::BodySlot& s = b->slot_;
    if (s.body) return;
    // Bullet needs a shape on a body even while no collider is attached; this one stands in until
    // RebuildBody finds parts.
    s.placeholder = std::make_unique<btSphereShape>(0.05f);
    btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, s.placeholder.get());
    s.body = std::make_unique<btRigidBody>(info);
    s.body->setUserPointer(b);
    s.body->setUserIndex(kBodyObject);
    // Without this flag, adding the body to the world would overwrite its gravity with the
    // world's. The value is handed to ApplySettings instead.
    s.body->setFlags(s.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    s.body->setCollisionFlags(s.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    Transform* t = b->transform();
    s.body->setWorldTransform(bt::Pose(t->position(), t->rotation()));
    s.body->setInterpolationWorldTransform(s.body->getWorldTransform());
    s.version = t->version();
    s.depth = Depth(t);
    Watch(t, nullptr, b);
    // The body goes in before the first deeper one, so the list stays sorted: adding depth 1 to
    // depths 0, 1, 3 gives 0, 1, 1, 3. WriteBack depends on this order.
    auto deeper = std::find_if(bodies_.begin(), bodies_.end(), [&](Rigidbody* o) { return o->slot_.depth > s.depth; });
    bodies_.insert(deeper, b);
    b->ApplySettings(Runtime::Current().clock.fixedDeltaTime, gravity_);
    // Colliders already in the world below this body now move with it.
    for (Collider* c : b->GetComponentsInChildren<Collider>())
        if (c->slot_.inWorld && NearestBody(c) == b) {
            // Removing and adding again makes AddCollider look up the body anew and choose between
            // part and rider.
            RemoveCollider(c);
            AddCollider(c);
        }
    // Needed even when no collider was found below, because this is the call that puts the body
    // into Bullet's world.
    RebuildBody(b);
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    physics_detail::BodySlot& s = b->slot_;
    if (!s.body) return;
    // A copy, since each RemoveCollider erases from parts or riders. The list of joints is copied
    // for the same reason.
    std::vector<Collider*> attached = s.parts;
    attached.insert(attached.end(), s.riders.begin(), s.riders.end());
    for (Collider* c : attached) RemoveCollider(c);
    for (Joint* j : std::vector<Joint*>(s.joints)) DropConstraint(j);
    if (s.body->isInWorld()) bt_->world.removeRigidBody(s.body.get());
    Unwatch(s.watch, nullptr, b);
    std::erase(bodies_, b);
    // The Bullet body goes before the compound it points to. It must also be gone before the
    // colliders come back, so that AddCollider no longer ties them to it.
    s.body.reset();
    s.compound.reset();
    for (Collider* c : attached)
        if (c->isActiveAndEnabled()) AddCollider(c);
}

void PhysicsWorld::RebuildBody(Rigidbody* b) {
    physics_detail::BodySlot& s = b->slot_;
    if (!s.body) return;
    btRigidBody* body = s.body.get();
    // The body leaves the world before its shape changes, which drops its old broadphase pairs and
    // contacts; adding it again starts them fresh.
    if (body->isInWorld()) bt_->world.removeRigidBody(body);
    s.compound.reset();
    body->setCollisionShape(s.placeholder.get());
    // A part's index must equal its child number in the compound, because Bullet reports contacts
    // and hits by child number and ColliderOf turns that into a part.
    for (size_t i = 0; i < s.parts.size(); ++i) s.parts[i]->slot_.index = static_cast<int>(i);
    // One collider on the body's own transform needs no compound around it.
    bool single = s.parts.size() == 1 && s.parts[0]->transform() == b->transform() &&
                  s.parts[0]->center == Vector3(0.f);
    if (single) {
        body->setCollisionShape(s.parts[0]->slot_.shape->root.get());
    } else if (!s.parts.empty()) {
        s.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(s.parts.size()));
        // Child poses are relative to the body. With the body at (10, 0, 0) and a part at (12, 0,
        // 0), both unrotated, the child sits at (2, 0, 0).
        btTransform toBody = body->getWorldTransform().inverse();
        for (Collider* c : s.parts) s.compound->addChildShape(toBody * ColliderPose(*c), c->slot_.shape->root.get());
        body->setCollisionShape(s.compound.get());
    }
    b->ShapeChanged();
    // Settings come before addRigidBody, which sorts the body as static or moving by the flags it
    // has at that moment.
    b->ApplySettings(Runtime::Current().clock.fixedDeltaTime, gravity_);
    bt_->world.addRigidBody(body);
    body->activate(true);
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object || !object->getUserPointer()) return nullptr;
    // An own object stands for one collider, so the index, which may be a triangle number, is
    // ignored.
    if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    const auto& parts = static_cast<Rigidbody*>(object->getUserPointer())->slot_.parts;
    // A body with a single mesh part can report triangle 57, or -1 when there is no index at all.
    // Both are out of range and fall through to the one part there is. With several parts, an
    // index out of range gives null.
    if (childIndex >= 0 && childIndex < static_cast<int>(parts.size())) return parts[childIndex];
    return parts.size() == 1 ? parts[0] : nullptr;
}

// ---- keeping the world in step with the transforms ----

void PhysicsWorld::SyncTransforms() {
    // WriteBack moves bodies without refreshing their bounds, so the first query after a step pays
    // for it here, once.
    if (aabbsStale_) {
        bt_->world.updateAabbs();
        aabbsStale_ = false;
    }
    if (!fresh_.empty()) RebuildFreshColliders();
    SyncChanged();
}

// Code usually sets a new collider's size right after adding it; the first query already sees that.
void PhysicsWorld::RebuildFreshColliders() {
    // The list is moved out first because AddCollider appends to fresh_. A rebuilt collider is
    // thus listed again, and further changes to it are noticed by later queries until SyncSettings
    // clears the list.
    auto fresh = std::move(fresh_);
    fresh_.clear();
    for (Ref<Collider>& r : fresh)
        if (Collider* c = r.get(); c && c->slot_.inWorld && c->SettingsKey() != c->slot_.shapeKey) {
            RemoveCollider(c);
            AddCollider(c);
        }
}

// Written by code: the body is placed there.
void PhysicsWorld::PlaceBody(Rigidbody* b) {
    Transform* t = b->transform();
    physics_detail::BodySlot& s = b->slot_;
    // WriteBack also changes the transform and so queues the watch, but it stores the resulting
    // version. Equal versions therefore mean there is no new write, and the body is not placed
    // again or woken.
    if (s.version == t->version()) return;
    btTransform pose = bt::Pose(t->position(), t->rotation());
    s.body->setWorldTransform(pose);
    s.body->setInterpolationWorldTransform(pose);
    s.body->activate(true);
    bt_->world.updateSingleAabb(s.body.get());
    s.version = t->version();
}

// Moves a collider to its transform; false when its scale changed and the shape must be rebuilt.
bool PhysicsWorld::PlaceCollider(Collider* c) {
    physics_detail::ColliderSlot& s = c->slot_;
    Transform* t = c->transform();
    if (s.version == t->version()) return true;
    // The scale is built into the shape, so a new pose alone cannot express it.
    if (t->lossyScale() != s.scale) return false;
    if (s.object) {
        MoveOwnObject(c);
        return true;
    }
    Rigidbody* b = s.body;
    // A part on the body's own transform has already moved with the body. A part on another
    // transform implies that RebuildBody made a compound, so the pointer used below is set.
    if (t != b->transform()) {
        btRigidBody* body = b->body();
        b->slot_.compound->updateChildTransform(s.index, body->getWorldTransform().inverse() * ColliderPose(*c));
        bt_->world.updateSingleAabb(body);
    }
    s.version = t->version();
    return true;
}

// Bodies first: a part's place in its body's compound is relative to the body.
void PhysicsWorld::SyncChanged() {
    if (changed_.empty()) return;
    std::vector<TransformWatch*> changed;
    // The list is swapped out and the queued flags are cleared before anything is placed, so a
    // write that arrives meanwhile can queue its watch again.
    changed.swap(changed_);
    for (TransformWatch* w : changed) w->queued = false;
    for (TransformWatch* w : changed)
        if (w->body) PlaceBody(w->body);
    // Rebuilding is put off until the loop is done: RemoveCollider may free a watch and edit its
    // list of colliders, both of which the loop is still walking through.
    std::vector<Collider*> reshaped;
    for (TransformWatch* w : changed)
        for (Collider* c : w->colliders)
            if (!PlaceCollider(c)) reshaped.push_back(c);
    for (Collider* c : reshaped) {
        RemoveCollider(c);
        AddCollider(c);
    }
}

// Settings are plain fields, so they are compared once a step.
void PhysicsWorld::SyncSettings() {
    // Collected first, because removing and adding colliders reorders own_ and the lists of parts
    // being walked.
    std::vector<Collider*> changed;
    for (Collider* c : own_)
        if (c->SettingsKey() != c->slot_.shapeKey) changed.push_back(c);
    for (Rigidbody* b : bodies_)
        for (Collider* c : b->slot_.parts)
            if (c->SettingsKey() != c->slot_.shapeKey) changed.push_back(c);
    for (Collider* c : changed) {
        RemoveCollider(c);
        AddCollider(c);
    }
    // All colliders in the world have just been compared, so the check of new ones before a query
    // has nothing left to find.
    fresh_.clear();
}

void PhysicsWorld::PhysicsStep(float dt) {
    // The order matters. Pairs the layers now forbid go first, then poses and settings are brought
    // up to date, and joints come after that because their frames are computed from the current
    // body poses.
    PurgeIgnoredPairs();
    SyncChanged();
    SyncSettings();
    BuildJoints();
    aabbsStale_ = false;  // the step refreshes them itself
    for (Rigidbody* b : bodies_) {
        if (b->ApplySettings(dt, gravity_)) RebuildBody(b);
        b->BeginStep();
    }
    // With 0 substeps Bullet advances by exactly dt in one step, without collecting leftover time
    // or interpolating. The caller is expected to pass its fixed step.
    bt_->world.stepSimulation(dt, 0, dt);
    // Counted up before CollectPairs, which stamps the pairs it sees with the new number. Dispatch
    // takes any other stamp as not seen in this step.
    ++steps_;
    WriteBack();
    BreakJoints();
    CollectPairs();
    // Last, because the receivers run game code that may move, disable or destroy what the earlier
    // stages work on.
    Dispatch();
}

// Parents come before their descendants, so a nested body is written after the body that carries it.
void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : bodies_) {
        if (!b->MovedByStep()) continue;
        Transform* t = b->transform();
        const btTransform& pose = b->body()->getWorldTransform();
        t->SetPositionAndRotation(bt::FromBt(pose.getOrigin()), bt::FromBt(pose.getRotation()));
        // Storing the version marks this write as the world's own, so the next sync does not place
        // the body again. The same goes for its parts, which moved along with it. Riders are not
        // stamped, as their own objects still have to follow.
        b->slot_.version = t->version();
        for (Collider* c : b->slot_.parts) c->slot_.version = c->transform()->version();
    }
    // Bullet refreshes bounds of moved bodies at the next step; a query before then does it first.
    aabbsStale_ = true;
}

// ---- contact pairs ----

PhysicsWorld::PairKey PhysicsWorld::KeyOf(const Collider* a, const Collider* b) {
    // The smaller id goes into the upper half, so ids 7 and 12 give the same key in either order.
    // The cast to 32 bits keeps a negative id from spilling its sign into the other half.
    auto lo = static_cast<uint32_t>(std::min(a->GetInstanceID(), b->GetInstanceID()));
    auto hi = static_cast<uint32_t>(std::max(a->GetInstanceID(), b->GetInstanceID()));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

void PhysicsWorld::PurgeIgnoredPairs() {
    if (!matrixChanged_) return;
    matrixChanged_ = false;
    struct Purge : btOverlapCallback {
        const PairFilter* filter;
        bool processOverlap(btBroadphasePair& pair) override {
            // Returning true tells Bullet to remove the pair.
            return !filter->needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
        }
    } purge;
    purge.filter = &bt_->filter;
    bt_->broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&purge, &bt_->dispatcher);
    // Keys are gathered first, since erasing inside the loop would invalidate its iterator. These
    // pairs end without an exit call.
    std::vector<PairKey> ignored;
    for (const auto& [key, s] : pairs_)
        if (!LayersCollide(s.a->gameObject()->layer, s.b->gameObject()->layer)) ignored.push_back(key);
    for (PairKey key : ignored) ErasePair(key);
}

PhysicsWorld::PairState& PhysicsWorld::TouchPair(Collider* a, Collider* b, bool trigger) {
    auto [it, fresh] = pairs_.try_emplace(KeyOf(a, b));
    PairState& s = it->second;
    if (fresh) {
        s.a = a, s.b = b, s.trigger = trigger;
        // Each side lists the other, so that WakeTouching and DropPairs find the pairs of one
        // collider without searching the whole map.
        a->slot_.touching.push_back(b);
        b->slot_.touching.push_back(a);
    }
    // The first contact of a step throws away the data of the previous one, and later contacts of
    // the same step add to it. This matters because two colliders can share several contact
    // points.
    if (s.seenStep != steps_) {
        s.seenStep = steps_;
        s.contacts.clear();
        s.impulse = 0.f;
    }
    return s;
}

void PhysicsWorld::ErasePair(PairKey key) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    // Either handle may be empty if its collider has been destroyed; the pair is erased all the
    // same.
    Collider* a = it->second.a.get();
    Collider* b = it->second.b.get();
    if (a) std::erase(a->slot_.touching, b);
    if (b) std::erase(b->slot_.touching, a);
    pairs_.erase(it);
}

void PhysicsWorld::DropPairs(Collider* c) {
    WakeTouching(c);
    // Moved into a local list, because ErasePair edits the touching list of both sides while the
    // loop runs.
    std::vector<Collider*> touching = std::move(c->slot_.touching);
    c->slot_.touching.clear();
    for (Collider* other : touching) ErasePair(KeyOf(c, other));
}

// Bodies resting on a collider that moves or goes away must not stay asleep in the air.
void PhysicsWorld::WakeTouching(const Collider* c) {
    for (Collider* other : c->slot_.touching)
        if (Rigidbody* body = other->attachedRigidbody()) body->WakeUp();
}

// Manifolds between objects that are all asleep are skipped: their pairs keep their state without calls.
void PhysicsWorld::CollectPairs() {
    btCollisionDispatcher& d = bt_->dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        if (!m->getBody0()->isActive() && !m->getBody1()->isActive()) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            Collider* c0 = ColliderOf(m->getBody0(), p.m_index0);
            Collider* c1 = ColliderOf(m->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1 || IgnoresCollision(c0, c1)) continue;
            bool trigger = c0->isTrigger || c1->isTrigger;
            // Bullet also keeps points that are slightly apart. Solid colliders count as touching
            // up to 0.01 apart, while a trigger needs a real touch or overlap.
            if (p.getDistance() > (trigger ? 0.f : kTouchDistance)) continue;
            // Side a is the one with the lower id, whichever way round Bullet holds the two, so
            // contacts from different manifolds can be stored in one pair with the same
            // orientation.
            bool zeroFirst = c0->GetInstanceID() < c1->GetInstanceID();
            Collider* a = zeroFirst ? c0 : c1;
            Collider* b = zeroFirst ? c1 : c0;
            PairState& s = TouchPair(a, b, trigger);
            if (trigger) continue;
            // Bullet's normal points from body 1 to body 0; contacts are stored as seen by a.
            Vector3 normal = bt::FromBt(p.m_normalWorldOnB) * (zeroFirst ? 1.f : -1.f);
            s.contacts.push_back({bt::FromBt(p.getPositionWorldOnB()), normal, a, b, p.getDistance()});
            s.impulse += p.getAppliedImpulse();
        }
    }
}

namespace {

Vector3 StepStartVelocity(const Collider* c) {
    const Rigidbody* b = c->attachedRigidbody();
    return b ? b->stepStartVelocity() : Vector3(0.f);
}

// Contacts are stored as a sees them; for b the normals are flipped and the collider roles
// swapped. The summed impulse is given the mean direction of the normals, or zero if they cancel
// out. If a stands still and b arrives at (0, -3, 0), a is told a relative velocity of (0, -3, 0)
// and b is told (0, 3, 0).
Collision SeenBy(bool byA, Collider* a, Collider* b, const std::vector<ContactPoint>& contacts, float impulse) {
    std::vector<ContactPoint> seen = contacts;
    Vector3 normalSum(0.f);
    for (ContactPoint& p : seen) {
        if (!byA) p.normal = -p.normal, std::swap(p.thisCollider, p.otherCollider);
        normalSum += p.normal;
    }
    float len = glm::length(normalSum);
    Vector3 direction = len > 0.f ? normalSum / len : Vector3(0.f);
    Collider* self = byA ? a : b;
    Collider* other = byA ? b : a;
    return Collision(other, std::move(seen), StepStartVelocity(other) - StepStartVelocity(self), direction * impulse);
}

// The behaviours of an object besides its colliders, remade only when a component was added.
const std::vector<Ref<Behaviour>>& Refresh(const GameObject* go, physics_detail::Receivers& cache) {
    // The id of the last component stands for the whole list, so the object must have at least
    // one. Removals need no refresh: the cache holds handles, and SendToEach skips the empty ones.
    int newest = go->components().back()->GetInstanceID();
    if (cache.newestComponentId == newest) return cache.list;
    cache.newestComponentId = newest;
    cache.list.clear();
    for (auto& c : go->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !dynamic_cast<Collider*>(b)) cache.list.emplace_back(b);
    return cache.list;
}

bool Asleep(const btCollisionObject* o) { return !o->isActive(); }

}  // namespace

// Lets Dispatch skip the work of building events for pairs that nobody listens to.
bool PhysicsWorld::HasReceivers(Collider* c) {
    if (!Refresh(c->gameObject(), c->slot_.receivers).empty()) return true;
    Rigidbody* body = c->slot_.body;
    return body && body->gameObject() != c->gameObject() &&
           !Refresh(body->gameObject(), body->slot_.receivers).empty();
}

// Calls f on the collider's object and, when different, on its body's object. The first calls may
// destroy the collider or the body, so the body is held by handle.
template <class F>
void PhysicsWorld::SendToColliderAndBody(Collider* c, F&& f) {
    GameObject* own = c->gameObject();
    Rigidbody* body = c->attachedRigidbody();
    Ref<Rigidbody> other(body && body->gameObject() != own ? body : nullptr);
    // Copied, because a call may lead back here and refill the cache while SendToEach is still
    // walking it.
    std::vector<Ref<Behaviour>> receivers = Refresh(own, c->slot_.receivers);
    SendToEach(own, receivers, f);
    if (!other) return;
    receivers = Refresh(other->gameObject(), other->slot_.receivers);
    SendToEach(other->gameObject(), receivers, f);
}

void PhysicsWorld::DeliverCollision(Phase phase, Collider* self, const Collision& collision) {
    SendToColliderAndBody(self, [&](Behaviour* r) {
        if (phase == Phase::Enter) r->OnCollisionEnter(collision);
        else if (phase == Phase::Stay) r->OnCollisionStay(collision);
        else r->OnCollisionExit(collision);
    });
}

void PhysicsWorld::DeliverTrigger(Phase phase, Collider* self, Collider* other) {
    SendToColliderAndBody(self, [&](Behaviour* r) {
        if (phase == Phase::Enter) r->OnTriggerEnter(other);
        else if (phase == Phase::Stay) r->OnTriggerStay(other);
        else r->OnTriggerExit(other);
    });
}

// Valid only for a collider in the world, where one without its own object is a part and so has a
// body.
const btCollisionObject* PhysicsWorld::ObjectOf(const Collider* c) {
    return c->slot_.object ? c->slot_.object.get() : c->slot_.body->body();
}

void PhysicsWorld::Dispatch() {
    // Events hold handles and the key rather than references into pairs_, because the calls below
    // can destroy colliders and erase pairs.
    struct Event {
        Phase phase;
        PairKey key;
        Ref<Collider> a, b;
        bool trigger;
    };
    std::vector<Event> events;
    std::vector<PairKey> gone;
    for (auto& [key, s] : pairs_) {
        bool seen = s.seenStep == steps_;
        // CollectPairs skips sleeping objects, so not being seen does not mean the touch ended. A
        // crate asleep on a static floor keeps its pair here and gets neither stay nor exit calls.
        if (!seen && Asleep(ObjectOf(s.a.get())) && Asleep(ObjectOf(s.b.get()))) continue;
        Phase phase = !seen ? Phase::Exit : s.entered ? Phase::Stay : Phase::Enter;
        if (!seen) gone.push_back(key);
        // Set even when there is no receiver, so a behaviour added during a touch begins with a
        // stay call, not an enter call.
        s.entered = true;
        if (s.trigger || HasReceivers(s.a.get()) || HasReceivers(s.b.get()))
            events.push_back({phase, key, s.a, s.b, s.trigger});
    }
    // Ended pairs are removed before any call goes out. That is why an exit event finds no pair
    // below and reports no contacts and no impulse.
    for (PairKey key : gone) ErasePair(key);
    // Pairs in a fixed order, touching ones before those that ended, so a run is repeatable.
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        return std::pair(x.phase == Phase::Exit, x.key) < std::pair(y.phase == Phase::Exit, y.key);
    });
    for (Event& e : events) {
        // Each call may disable, deactivate or destroy either side; later calls then skip that pair.
        auto live = [&] {
            // An exit event has lost its pair already, so only enter and stay require the pair to
            // exist still.
            return e.a && e.b && e.a->slot_.inWorld && e.b->slot_.inWorld &&
                   (e.phase == Phase::Exit || pairs_.count(e.key));
        };
        if (!live()) continue;
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (e.trigger) {
            DeliverTrigger(e.phase, a, b);
            if (live()) DeliverTrigger(e.phase, b, a);
            continue;
        }
        static const std::vector<ContactPoint> kNone;
        auto pair = pairs_.find(e.key);
        const std::vector<ContactPoint>& contacts = pair != pairs_.end() ? pair->second.contacts : kNone;
        float impulse = pair != pairs_.end() ? pair->second.impulse : 0.f;
        // Both views are built before the first call, since that call may erase the pair whose
        // contacts are referred to here.
        Collision forA = SeenBy(true, a, b, contacts, impulse);
        Collision forB = SeenBy(false, a, b, contacts, impulse);
        DeliverCollision(e.phase, a, forA);
        if (live()) DeliverCollision(e.phase, b, forB);
    }
}

// ---- ignored collider pairs ----

void PhysicsWorld::SetIgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) {
        Debug::LogError("Physics.IgnoreCollision needs two colliders, got an empty one");
        return;
    }
    PairKey key = KeyOf(a, b);
    // Asking for the state that already holds changes nothing, which keeps the ignores counters
    // equal to the number of entries in ignored_.
    if (a == b || ignore == ignored_.contains(key)) return;
    if (ignore) {
        ignored_.emplace(key, std::array<Collider*, 2>{a, b});
        ErasePair(key);  // no exit call either: the two stop seeing each other
    } else {
        ignored_.erase(key);
    }
    a->slot_.ignores += ignore ? 1 : -1;
    b->slot_.ignores += ignore ? 1 : -1;
    RefreshProxy(a);
    RefreshProxy(b);
}

bool PhysicsWorld::IgnoresCollision(const Collider* a, const Collider* b) const {
    return !ignored_.empty() && ignored_.contains(KeyOf(a, b));
}

void PhysicsWorld::ForgetIgnores(Collider* c) {
    if (c->slot_.ignores == 0) return;
    std::erase_if(ignored_, [c](const auto& entry) {
        auto [a, b] = entry.second;
        if (a != c && b != c) return false;
        // The other side's counter goes down too, since the entry counted for both.
        --a->slot_.ignores, --b->slot_.ignores;
        return true;
    });
}

// Bullet pairs whole objects, so a pair is refused only if each collider on one side ignores each
// collider on the other. A body with parts p and q that ignores a wall only for p keeps its pair,
// because q still has to meet the wall.
bool PhysicsWorld::ObjectsIgnore(const btCollisionObject* o0, const btCollisionObject* o1) const {
    if (ignored_.empty()) return false;
    auto all = [](const btCollisionObject* o, auto&& test) {
        if (o->getUserIndex() == kColliderObject) return test(static_cast<Collider*>(o->getUserPointer()));
        for (Collider* c : static_cast<Rigidbody*>(o->getUserPointer())->slot_.parts)
            if (!test(c)) return false;
        return true;
    };
    return all(o0, [&](const Collider* a) {
        return a->slot_.ignores > 0 && all(o1, [&](const Collider* b) { return IgnoresCollision(a, b); });
    });
}

// Bullet drops the object's pairs and finds them again through the filter at the next step.
void PhysicsWorld::RefreshProxy(Collider* c) {
    if (!c->slot_.inWorld) return;
    bt_->world.refreshBroadphaseProxy(const_cast<btCollisionObject*>(ObjectOf(c)));
    // A body at rest has to wake up to react to a support that was just ignored or restored.
    if (Rigidbody* body = c->attachedRigidbody()) body->WakeUp();
}

// ---- joints ----

void PhysicsWorld::AddJoint(Joint* j) {
    // Registering only lists the joint. The constraint itself is made by BuildJoints in the next
    // step.
    if (j->slot_.registered) return;
    j->slot_.registered = true;
    joints_.push_back(j);
}

void PhysicsWorld::RemoveJoint(Joint* j) {
    if (!j->slot_.registered) return;
    DropConstraint(j);
    j->slot_.registered = false;
    std::erase(joints_, j);
}

void PhysicsWorld::DropConstraint(Joint* j) {
    physics_detail::JointSlot& s = j->slot_;
    if (!s.constraint) return;
    // The constraint leaves the world before it is freed, and the feedback is freed after the
    // constraint that points to it. The second body is null for a joint tied to the world.
    bt_->world.removeConstraint(s.constraint.get());
    for (Rigidbody* b : {s.body, s.connected})
        if (b) std::erase(b->slot_.joints, j), b->WakeUp();
    s.constraint.reset();
    s.feedback.reset();
    s.body = s.connected = nullptr;
}

// A joint is made once both its bodies are in the world, and made again when connectedBody changes.
void PhysicsWorld::BuildJoints() {
    for (Joint* j : joints_) {
        physics_detail::JointSlot& s = j->slot_;
        // A joint whose body was removed has lost its constraint through RemoveBody, so it gets
        // past this test and is tried again each step.
        if (s.constraint && j->connectedBody.get() == s.connected) continue;
        DropConstraint(j);
        if (!s.broken && !j->IsDestroying()) BuildJoint(j);
    }
}

bool PhysicsWorld::BuildJoint(Joint* j) {
    physics_detail::JointSlot& s = j->slot_;
    Rigidbody* own = j->GetComponent<Rigidbody>();
    Rigidbody* other = j->connectedBody.get();
    std::string refusal = !own           ? "needs a Rigidbody on its object"
                          : other == own ? "connectedBody is the joint's own body"
                                         : j->Validate();
    if (!refusal.empty()) {
        // BuildJoints tries again each step, so the message is logged only the first time.
        if (!std::exchange(s.reported, true))
            Debug::LogError("Joint on '" + j->gameObject()->name + "': " + refusal + "; the joint is left unmade", j);
        return false;
    }
    if (!own->body() || (other && !other->body())) return false;  // waits for the bodies
    btRigidBody& a = *own->body();
    // Without a connected body, the joint is tied to Bullet's immovable fixed body.
    btRigidBody& b = other ? *other->body() : btTypedConstraint::getFixedBody();
    // Bullet bodies have no scale, so the anchor is scaled here: (0, 1, 0) on an object of scale 2
    // becomes (0, 2, 0).
    btTransform frameA(j->Axes(), bt::ToBt(j->anchor * j->transform()->lossyScale()));
    // The same world frame as seen from b, so the joint starts out satisfied in the present pose.
    // With a at (0, 5, 0), b at (0, 2, 0) and the anchor at (0, -1, 0), all unrotated, the world
    // point is (0, 4, 0) and frameB sits at (0, 2, 0).
    btTransform frameB = b.getWorldTransform().inverse() * (a.getWorldTransform() * frameA);
    s.constraint = j->MakeConstraint(a, b, frameA, frameB);
    s.feedback = std::make_unique<btJointFeedback>();
    s.constraint->setJointFeedback(s.feedback.get());
    s.constraint->enableFeedback(true);
    // Chains of light bodies (ragdolls) stretch and overshoot their limits with the world's few iterations.
    s.constraint->setOverrideNumSolverIterations(kJointIterations);
    // The true turns off collisions between the two linked bodies.
    bt_->world.addConstraint(s.constraint.get(), true);
    s.body = own;
    s.connected = other;
    own->slot_.joints.push_back(j);
    if (other) other->slot_.joints.push_back(j);
    return true;
}

// The message goes out before the joint is destroyed, so a receiver still finds it on the object.
void PhysicsWorld::BreakJoints() {
    // Gathered as handles first, because a receiver may destroy joints and so change joints_ or
    // empty a later entry.
    std::vector<Ref<Joint>> broken;
    for (Joint* j : joints_)
        if (j->slot_.constraint && (glm::length(j->currentForce()) > j->breakForce ||
                                    glm::length(j->currentTorque()) > j->breakTorque))
            broken.emplace_back(j);
    for (Ref<Joint>& r : broken) {
        if (!r || !r->slot_.constraint) continue;
        DropConstraint(r.get());
        r->slot_.broken = true;
        Ref<GameObject> go(r->gameObject());
        go->SendMessage("OnJointBreak", Value(r->breakForce));
        if (r) Object::Destroy(r.get());
    }
}

// ---- queries ----

namespace {

// Longest distance passed to Bullet's ray test, see Clamped.
constexpr float kMaxQueryDistance = 1e5f;

// The filter, and for a controller sweeping itself also the colliders it was told to ignore.
bool Admits(const PhysicsWorld& world, const QueryFilter& filter, const Collider* c) {
    return filter.Accepts(c) && !(filter.ignore && world.IgnoresCollision(filter.ignore, c));
}

bool CoarseAccept(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!o->getUserPointer()) return false;
    if (o->getUserIndex() == kColliderObject) return filter.Accepts(static_cast<const Collider*>(o->getUserPointer()));
    // The parts of a body may lie on different layers, so a body is let through as a whole and
    // Admits judges the collider that was hit.
    return !static_cast<const Rigidbody*>(o->getUserPointer())->attachedColliders().empty();
}

// Keeps the nearest hit, or the nearest hit of every collider.
template <class Hit>
void Keep(std::vector<Hit>& hits, const Hit& hit, float fraction, std::vector<float>& fractions) {
    // The two lists run in parallel: fractions[i] belongs to hits[i], so they must be changed
    // together.
    for (size_t i = 0; i < hits.size(); ++i)
        if (hits[i].collider == hit.collider) {
            if (fraction < fractions[i]) hits[i] = hit, fractions[i] = fraction;
            return;
        }
    hits.push_back(hit);
    fractions.push_back(fraction);
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const PhysicsWorld& w, const QueryFilter& f, Vector3 from, Vector3 to, bool all)
        : world(w), filter(f), from(from), to(to), all(all) {
        // Triangles seen from behind are not hit.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return CoarseAccept(filter, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound this field holds the child number, for a mesh the triangle; without shape
        // info there is neither.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(r.m_collisionObject, child);
        // A ray starting inside a collider does not hit it.
        if (!Admits(world, filter, c) || c->ContainsPoint(from)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        float fraction = r.m_hitFraction;
        RaycastHit hit;
        hit.point = from + (to - from) * fraction;
        hit.normal = glm::normalize(bt::FromBt(n));
        hit.distance = glm::length(to - from) * fraction;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        // The closest fraction is left as it was, so Bullet goes on reporting hits farther away.
        // In the other mode it shrinks to the new hit, which lets Bullet skip whatever lies
        // behind.
        if (all) {
            Keep(hits, hit, fraction, fractions);
            return m_closestHitFraction;
        }
        m_closestHitFraction = fraction;
        m_collisionObject = r.m_collisionObject;
        hits.assign(1, hit);
        return fraction;
    }
    const PhysicsWorld& world;
    QueryFilter filter;
    Vector3 from, to;
    bool all;
    std::vector<RaycastHit> hits;
    std::vector<float> fractions;
};

// A triangle of a mesh-like collider touching a shape, in world space. Bullet numbers triangles within each
// mesh part, and a chunked block world's meshes each count from 0, so the triangle's place tells them apart.
struct TouchedTriangle {
    const Collider* collider = nullptr;
    int part = 0, index = 0;
    btVector3 lo, hi;  // bounds, widened by kTriangleSlack

    bool Matches(const Collider* c, const btCollisionWorld::LocalShapeInfo& info, const btVector3& point) const {
        return c == collider && info.m_shapePart == part && info.m_triangleIndex == index &&
               point.x() >= lo.x() && point.y() >= lo.y() && point.z() >= lo.z() && point.x() <= hi.x() &&
               point.y() <= hi.y() && point.z() <= hi.z();
    }
};

// Covers Bullet's collision margins around a triangle and the cast's own rounding.
constexpr float kTriangleSlack = 0.1f;

// The shape in the wrapper must be a single triangle; OverlapCollector checks the type before
// calling.
TouchedTriangle TriangleOf(const Collider* c, const btCollisionObjectWrapper& w, int part, int index) {
    const auto* tri = static_cast<const btTriangleShape*>(w.getCollisionShape());
    const btTransform& pose = w.getWorldTransform();
    TouchedTriangle t{c, part, index, pose * tri->m_vertices1[0], pose * tri->m_vertices1[0]};
    for (int i = 1; i < 3; ++i) {
        btVector3 v = pose * tri->m_vertices1[i];
        t.lo.setMin(v);
        t.hi.setMax(v);
    }
    btVector3 slack(kTriangleSlack, kTriangleSlack, kTriangleSlack);
    t.lo -= slack;
    t.hi += slack;
    return t;
}

// What a shape cast leaves out: whole solid colliders, and single triangles of meshes and block worlds.
struct StartOverlaps {
    std::vector<Collider*> colliders;
    std::vector<TouchedTriangle> triangles;

    bool Skips(const Collider* c, const btCollisionWorld::LocalConvexResult& r) const {
        if (std::find(colliders.begin(), colliders.end(), c) != colliders.end()) return true;
        // Without shape info the hit is not on a numbered triangle, so no touched triangle can
        // match it.
        if (!r.m_localShapeInfo) return false;
        return std::any_of(triangles.begin(), triangles.end(), [&](const TouchedTriangle& t) {
            return t.Matches(c, *r.m_localShapeInfo, r.m_hitPointLocal);
        });
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const PhysicsWorld& w, const QueryFilter& f, const SweepOptions& o, Vector3 motion,
                   StartOverlaps skip)
        : world(w), filter(f), options(o), motion(motion), skip(std::move(skip)) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return CoarseAccept(filter, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(r.m_hitCollisionObject, child);
        if (!Admits(world, filter, c) || skip.Skips(c, r)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Vector3 normal = glm::normalize(bt::FromBt(n));
        // A surface the shape already touches but moves away from does not stop it.
        if (options.opposingOnly && glm::dot(normal, motion) >= 0.f) return m_closestHitFraction;
        // The code takes m_hitPointLocal as a world position despite its name; Matches compares
        // the same value with world-space bounds.
        SweepHit hit{c, bt::FromBt(r.m_hitPointLocal), normal, r.m_hitFraction};
        if (options.all) {
            Keep(hits, hit, hit.fraction, fractions);
            return m_closestHitFraction;
        }
        m_closestHitFraction = hit.fraction;
        hits.assign(1, hit);
        return hit.fraction;
    }
    const PhysicsWorld& world;
    QueryFilter filter;
    SweepOptions options;
    Vector3 motion;
    StartOverlaps skip;
    std::vector<SweepHit> hits;
    std::vector<float> fractions;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    // For a cast it also keeps the single triangles touched, so ForCast can leave out only those.
    OverlapCollector(const PhysicsWorld& w, const QueryFilter& f, bool forCast) : world(w), filter(f), forCast(forCast) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return CoarseAccept(filter, proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                             const btCollisionObjectWrapper* w1, int part1, int index1) override {
        // Bullet also reports points that are close but still apart; only touching or overlapping
        // ones count.
        if (cp.getDistance() > 0.f) return 0;
        // Bullet may pass the probe on either side, so the collider, part and index have to come
        // from the opposite one.
        bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
        int part = firstIsProbe ? part1 : part0, index = firstIsProbe ? index1 : index0;
        Collider* c = world.ColliderOf(other->getCollisionObject(), index);
        if (!Admits(world, filter, c)) return 0;
        // One collider can report many points but is listed once.
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        if (forCast && other->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
            triangles.push_back(TriangleOf(c, *other, part, index));
        return 0;
    }
    // The found colliders a cast leaves out whole: those touched by their volume, not by single triangles.
    StartOverlaps ForCast() const {
        StartOverlaps skip{{}, triangles};
        for (Collider* c : found)
            if (std::none_of(triangles.begin(), triangles.end(), [c](const TouchedTriangle& t) { return t.collider == c; }))
                skip.colliders.push_back(c);
        return skip;
    }
    const PhysicsWorld& world;
    QueryFilter filter;
    bool forCast;
    const btCollisionObject* probe = nullptr;  // set by ContactTest
    std::vector<Collider*> found;
    std::vector<TouchedTriangle> triangles;
};

// Runs a contact test of the shape at the pose against the world.
void ContactTest(btCollisionWorld& world, const btCollisionShape& shape, const btTransform& pose,
                 OverlapCollector& cb) {
    // The probe is a temporary that is not added to the world, and cb.probe points to it only
    // usefully during this call.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    cb.probe = &probe;
    world.contactTest(&probe, cb);
}

Vector3 Clamped(Vector3 from, Vector3 to) {
    Vector3 d = to - from;
    float len = glm::length(d);
    // A ray from the origin to (200000, 0, 0) is scaled by 0.5 and ends at (100000, 0, 0); shorter
    // ones keep their end point.
    return len > kMaxQueryDistance ? from + d * (kMaxQueryDistance / len) : to;
}

}  // namespace

bool PhysicsWorld::RayClosest(Vector3 from, Vector3 to, const QueryFilter& filter, RaycastHit& hit) {
    SyncTransforms();
    // The collector must get the same shortened end as Bullet does, because it turns fractions
    // into points and distances. If nothing is hit, the caller's hit stays untouched.
    to = Clamped(from, to);
    RayCollector cb(*this, filter, from, to, false);
    bt_->world.rayTest(bt::ToBt(from), bt::ToBt(to), cb);
    if (cb.hits.empty()) return false;
    hit = cb.hits[0];
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RayAll(Vector3 from, Vector3 to, const QueryFilter& filter) {
    SyncTransforms();
    to = Clamped(from, to);
    RayCollector cb(*this, filter, from, to, true);
    bt_->world.rayTest(bt::ToBt(from), bt::ToBt(to), cb);
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return cb.hits;
}

std::vector<SweepHit> PhysicsWorld::Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                          const QueryFilter& filter, const SweepOptions& options) {
    SyncTransforms();
    StartOverlaps skip;
    // The overlap test at the start pose runs first with the same filter, and the sweep then
    // ignores what it found.
    if (options.skipStartOverlaps) {
        OverlapCollector start(*this, filter, true);
        ContactTest(bt_->world, shape, from, start);
        skip = start.ForCast();
    }
    SweepCollector cb(*this, filter, options, bt::FromBt(to.getOrigin() - from.getOrigin()), std::move(skip));
    bt_->world.convexSweepTest(&shape, from, to, cb, 0.f);
    // Without options.all there is at most one hit, so sorting matters only for the full list.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const SweepHit& a, const SweepHit& b) { return a.fraction < b.fraction; });
    return cb.hits;
}

std::vector<Collider*> PhysicsWorld::Overlap(const btCollisionShape& shape, const btTransform& pose,
                                             const QueryFilter& filter) {
    SyncTransforms();
    OverlapCollector cb(*this, filter, false);
    ContactTest(bt_->world, shape, pose, cb);
    return cb.found;
}

}  // namespace engine
