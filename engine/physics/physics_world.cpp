#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_calls.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::ColliderPose;
using physics_detail::kBodyObject;
using physics_detail::kColliderObject;
using physics_detail::SendTo;

namespace {

// Contacts farther apart than this no longer count as touching.
constexpr float kTouchDistance = 0.01f;

// A body's compound meets others by the layer of the body's object.
int LayerOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kColliderObject)
        return static_cast<const Collider*>(o->getUserPointer())->gameObject()->layer;
    return static_cast<const Rigidbody*>(o->getUserPointer())->gameObject()->layer;
}

// A body without colliders still moves but touches nothing.
bool EmptyBody(const btCollisionObject* o) {
    return o->getUserIndex() == kBodyObject &&
           static_cast<const Rigidbody*>(o->getUserPointer())->attachedColliders().empty();
}

const Rigidbody* BodyOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return static_cast<const Rigidbody*>(o->getUserPointer());
    return static_cast<const Collider*>(o->getUserPointer())->attachedRigidbody();
}

bool IsTrigger(const btCollisionObject* o) { return !o->hasContactResponse(); }

// Calls f on the collider's object and, when different, on its body's object. The first calls may
// destroy the body, so it is held by handle.
template <class F>
void SendToColliderAndBody(Collider* c, F&& f) {
    GameObject* own = c->gameObject();
    Rigidbody* body = c->attachedRigidbody();
    Ref<GameObject> bodyObject(body && body->gameObject() != own ? body->gameObject() : nullptr);
    SendTo(own, f);
    if (bodyObject) SendTo(bodyObject.get(), f);
}

}  // namespace

bool QueryFilter::Accepts(const Collider* c) const {
    if (!c || c == ignore) return false;
    if (!((static_cast<uint32_t>(layerMask) >> (c->gameObject()->layer & 31)) & 1u)) return false;
    return hitTriggers || !c->isTrigger;
}

// Pairs for the broadphase: the layer matrix decides, static-only pairs never meet.
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!o0->getUserPointer() || !o1->getUserPointer()) return false;
        if (EmptyBody(o0) || EmptyBody(o1)) return false;
        if (o0->isStaticObject() && o1->isStaticObject()) return false;
        if (o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject() && !IsTrigger(o0) && !IsTrigger(o1))
            return false;
        const Rigidbody* b0 = BodyOf(o0);
        if (b0 && b0 == BodyOf(o1)) return false;
        return world->LayersCollide(LayerOf(o0), LayerOf(o1));
    }
};

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
};

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<Bullet>()) {
    matrix_.fill(0xffffffffu);
    bt_->filter.world = this;
    bt_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&bt_->filter);
    // Sleeping statics keep their bounds; only active objects get new ones each step.
    bt_->world.setForceUpdateAllAabbs(false);
    bt_->world.setGravity(bt::ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : own_) {
        bt_->world.removeCollisionObject(c->object_.get());
        c->object_.reset();
        c->inWorld_ = false;
    }
    for (Rigidbody* b : bodies_) {
        bt_->world.removeRigidBody(b->body_.get());
        for (Collider* c : b->parts_) c->inWorld_ = false;
        b->body_.reset();
    }
}

btDiscreteDynamicsWorld& PhysicsWorld::dynamics() { return bt_->world; }

void PhysicsWorld::SetGravity(Vector3 value) {
    gravity_ = value;
    bt_->world.setGravity(bt::ToBt(value));
    for (Rigidbody* b : bodies_) b->body_->activate();
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("Layer numbers must be between 0 and 31, got " + std::to_string(a) + " and " +
                        std::to_string(b));
        return;
    }
    uint32_t bitB = 1u << b, bitA = 1u << a;
    matrix_[a] = collide ? matrix_[a] | bitB : matrix_[a] & ~bitB;
    matrix_[b] = collide ? matrix_[b] | bitA : matrix_[b] & ~bitA;
    matrixChanged_ = true;
}

void PhysicsWorld::SetLayerMatrix(const std::array<uint32_t, 32>& rows) {
    matrix_ = rows;
    // Keep the matrix symmetric: a pair collides only when both rows say so.
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (!((rows[b] >> a) & 1u)) matrix_[a] &= ~(1u << b);
    matrixChanged_ = true;
}

// ---- registration ----

namespace {
Rigidbody* NearestBody(const Collider* c) {
    for (Transform* t = c->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}
}  // namespace

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->inWorld_) return;
    Rigidbody* body = NearestBody(c);
    c->body_ = body && body->body_ ? body : nullptr;
    c->scale_ = c->transform()->lossyScale();
    c->shape_ = c->MakeShape(c->scale_);
    c->shapeKey_ = c->SettingsKey();
    c->version_ = c->transform()->version();
    c->inWorld_ = true;
    fresh_.emplace_back(c);
    bool part = c->body_ && !c->isTrigger && c->solidShape() && !dynamic_cast<CharacterController*>(c);
    if (part) {
        c->body_->parts_.push_back(c);
        RebuildBody(c->body_);
    } else {
        BuildOwnObject(c);
    }
}

void PhysicsWorld::BuildOwnObject(Collider* c) {
    bool moving = c->body_ || dynamic_cast<CharacterController*>(c);
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(c->shape_->root.get());
    o->setUserPointer(c);
    o->setUserIndex(kColliderObject);
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    o->setWorldTransform(ColliderPose(*c));
    o->setInterpolationWorldTransform(o->getWorldTransform());
    // Statics sleep: no bounds update and no pair tests among themselves.
    o->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    int group = moving ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::StaticFilter;
    bt_->world.addCollisionObject(o.get(), group, btBroadphaseProxy::AllFilter);
    c->object_ = std::move(o);
    c->slot_ = static_cast<int>(own_.size());
    own_.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    if (!c->inWorld_) return;
    DropPairs(c);
    c->inWorld_ = false;
    if (c->object_) {
        bt_->world.removeCollisionObject(c->object_.get());
        c->object_.reset();
        Collider* last = own_.back();
        own_[c->slot_] = last;
        last->slot_ = c->slot_;
        own_.pop_back();
        c->slot_ = -1;
    } else if (c->body_) {
        std::erase(c->body_->parts_, c);
        RebuildBody(c->body_);
    }
    c->body_ = nullptr;
    c->shape_.reset();
}

void PhysicsWorld::MoveOwnObject(Collider* c) {
    btCollisionObject* o = c->object_.get();
    if (o->isStaticObject()) WakeTouching(c);
    o->setWorldTransform(ColliderPose(*c));
    o->setInterpolationWorldTransform(o->getWorldTransform());
    bt_->world.updateSingleAabb(o);
    c->version_ = c->transform()->version();
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    if (b->body_) return;
    b->placeholder_ = std::make_unique<btSphereShape>(0.05f);
    btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, b->placeholder_.get());
    b->body_ = std::make_unique<btRigidBody>(info);
    b->body_->setUserPointer(b);
    b->body_->setUserIndex(kBodyObject);
    b->body_->setFlags(b->body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    Transform* t = b->transform();
    b->body_->setWorldTransform(bt::Pose(t->position(), t->rotation()));
    b->body_->setInterpolationWorldTransform(b->body_->getWorldTransform());
    b->version_ = t->version();
    b->slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(b);
    b->ApplySettings(Runtime::Current().clock.fixedDeltaTime, gravity_);
    // Colliders already in the world below this body now move with it.
    for (Collider* c : b->GetComponentsInChildren<Collider>())
        if (c->inWorld_ && NearestBody(c) == b) {
            RemoveCollider(c);
            AddCollider(c);
        }
    RebuildBody(b);
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    if (!b->body_) return;
    std::vector<Collider*> attached = b->parts_;
    for (Collider* c : own_)
        if (c->body_ == b) attached.push_back(c);
    for (Collider* c : attached) RemoveCollider(c);
    if (b->body_->isInWorld()) bt_->world.removeRigidBody(b->body_.get());
    Rigidbody* last = bodies_.back();
    bodies_[b->slot_] = last;
    last->slot_ = b->slot_;
    bodies_.pop_back();
    b->slot_ = -1;
    b->body_.reset();
    b->compound_.reset();
    for (Collider* c : attached)
        if (c->isActiveAndEnabled()) AddCollider(c);
}

void PhysicsWorld::RebuildBody(Rigidbody* b) {
    if (!b->body_) return;
    btRigidBody* body = b->body_.get();
    if (body->isInWorld()) bt_->world.removeRigidBody(body);
    b->compound_.reset();
    body->setCollisionShape(b->placeholder_.get());
    // One collider on the body's own transform needs no compound around it.
    bool single = b->parts_.size() == 1 && b->parts_[0]->transform() == b->transform() &&
                  b->parts_[0]->center == Vector3(0.f);
    if (single) {
        body->setCollisionShape(b->parts_[0]->shape_->root.get());
    } else if (!b->parts_.empty()) {
        b->compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(b->parts_.size()));
        btTransform toBody = body->getWorldTransform().inverse();
        for (Collider* c : b->parts_) b->compound_->addChildShape(toBody * ColliderPose(*c), c->shape_->root.get());
        body->setCollisionShape(b->compound_.get());
    }
    b->appliedMass_ = -1.f;  // inertia follows the new shape
    b->ApplySettings(Runtime::Current().clock.fixedDeltaTime, gravity_);
    bt_->world.addRigidBody(body);
    body->activate(true);
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
    if (!object || !object->getUserPointer()) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    auto* body = static_cast<Rigidbody*>(object->getUserPointer());
    if (childIndex >= 0 && childIndex < static_cast<int>(body->parts_.size())) return body->parts_[childIndex];
    return body->parts_.size() == 1 ? body->parts_[0] : nullptr;
}

// ---- the step ----

void PhysicsWorld::SyncTransforms() {
    if (aabbsStale_) {
        bt_->world.updateAabbs();
        aabbsStale_ = false;
    }
    if (!fresh_.empty()) RebuildFreshColliders();
    for (Collider* c : own_)
        if (c->transform()->version() != c->version_) MoveOwnObject(c);
    for (Rigidbody* b : bodies_) b->SyncFromTransform(bt_->world);
}

// Code usually sets a new collider's size right after adding it; the first query already sees that.
void PhysicsWorld::RebuildFreshColliders() {
    auto fresh = std::move(fresh_);
    fresh_.clear();
    for (Ref<Collider>& r : fresh)
        if (Collider* c = r.get(); c && c->inWorld_ && c->SettingsKey() != c->shapeKey_) {
            RemoveCollider(c);
            AddCollider(c);
        }
}

// One pass over the colliders with their own objects: new shapes for changed settings, new poses for
// transforms written by code. Unmoved statics cost a version and a settings compare.
void PhysicsWorld::SyncCollidersForStep() {
    std::vector<Collider*> changed;
    auto settingsChanged = [](Collider* c, uint64_t version) {
        return c->SettingsKey() != c->shapeKey_ ||
               (version != c->version_ && c->transform()->lossyScale() != c->scale_);
    };
    for (Collider* c : own_) {
        uint64_t v = c->transform()->version();
        if (settingsChanged(c, v)) changed.push_back(c);
        else if (v != c->version_) MoveOwnObject(c);
    }
    for (Rigidbody* b : bodies_)
        for (Collider* c : b->parts_)
            if (settingsChanged(c, c->transform()->version())) changed.push_back(c);
    for (Collider* c : changed) {
        RemoveCollider(c);
        AddCollider(c);
    }
    fresh_.clear();
}

void PhysicsWorld::PhysicsStep(float dt) {
    PurgeIgnoredPairs();
    SyncCollidersForStep();
    aabbsStale_ = false;  // the step refreshes them itself
    for (Rigidbody* b : bodies_) {
        b->SyncFromTransform(bt_->world);
        if (b->ApplySettings(dt, gravity_)) RebuildBody(b);
        b->BeginStep(dt);
    }
    bt_->world.stepSimulation(dt, 0, dt);
    WriteBack();
    std::map<PairKey, PairState> current;
    CollectPairs(current);
    Dispatch(current);
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : bodies_) b->WriteBack();
    // Bullet refreshes bounds of moved bodies at the next step; a query before then does it first.
    aabbsStale_ = true;
}

void PhysicsWorld::PurgeIgnoredPairs() {
    if (!matrixChanged_) return;
    matrixChanged_ = false;
    struct Purge : btOverlapCallback {
        const PairFilter* filter;
        bool processOverlap(btBroadphasePair& pair) override {
            return !filter->needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
        }
    } purge;
    purge.filter = &bt_->filter;
    bt_->broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&purge, &bt_->dispatcher);
    std::erase_if(pairs_, [this](const auto& entry) {
        const PairState& s = entry.second;
        return !s.a || !s.b || !LayersCollide(s.a->gameObject()->layer, s.b->gameObject()->layer);
    });
}

void PhysicsWorld::DropPairs(const Collider* c) {
    WakeTouching(c);
    int id = c->GetInstanceID();
    std::erase_if(pairs_, [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
}

// Bodies resting on a collider that moves or goes away must not stay asleep in the air.
void PhysicsWorld::WakeTouching(const Collider* c) {
    for (auto& [key, s] : pairs_) {
        if (s.a.get() != c && s.b.get() != c) continue;
        Collider* other = s.a.get() == c ? s.b.get() : s.a.get();
        if (other && other->attachedRigidbody()) other->attachedRigidbody()->WakeUp();
    }
}

void PhysicsWorld::CollectPairs(std::map<PairKey, PairState>& current) {
    btCollisionDispatcher& d = bt_->dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            Collider* c0 = ColliderOf(m->getBody0(), p.m_index0);
            Collider* c1 = ColliderOf(m->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool trigger = c0->isTrigger || c1->isTrigger;
            if (p.getDistance() > (trigger ? 0.f : kTouchDistance)) continue;
            bool zeroFirst = c0->GetInstanceID() < c1->GetInstanceID();
            Collider* a = zeroFirst ? c0 : c1;
            Collider* b = zeroFirst ? c1 : c0;
            auto [it, fresh] = current.try_emplace({a->GetInstanceID(), b->GetInstanceID()});
            PairState& s = it->second;
            if (fresh) s.a = a, s.b = b, s.trigger = trigger;
            if (trigger) continue;
            // Bullet's normal points from body 1 to body 0; contacts are stored as seen by a.
            Vector3 normal = bt::FromBt(p.m_normalWorldOnB) * (zeroFirst ? 1.f : -1.f);
            s.contacts.push_back({bt::FromBt(p.getPositionWorldOnB()), normal, a, b, p.getDistance()});
            s.impulse += p.getAppliedImpulse();
        }
    }
}

namespace {

enum class Phase { Enter, Stay, Exit };

Vector3 StepStartVelocity(const Collider* c) {
    const Rigidbody* b = c->attachedRigidbody();
    return b ? b->stepStartVelocity() : Vector3(0.f);
}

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

// Objects with no behaviours besides colliders (crates, level geometry) need no Collision built for them.
bool HasBehaviours(const GameObject* go) {
    for (auto& c : go->components())
        if (dynamic_cast<const Behaviour*>(c.get()) && !dynamic_cast<const Collider*>(c.get())) return true;
    return false;
}

bool HasContactReceivers(const Collider* c) {
    const Rigidbody* body = c->attachedRigidbody();
    return HasBehaviours(c->gameObject()) || (body && HasBehaviours(body->gameObject()));
}

void DeliverCollision(Phase phase, Collider* self, const Collision& collision) {
    SendToColliderAndBody(self, [&](Behaviour* r) {
        if (phase == Phase::Enter) r->OnCollisionEnter(collision);
        else if (phase == Phase::Stay) r->OnCollisionStay(collision);
        else r->OnCollisionExit(collision);
    });
}

void DeliverTrigger(Phase phase, Collider* self, Collider* other) {
    SendToColliderAndBody(self, [&](Behaviour* r) {
        if (phase == Phase::Enter) r->OnTriggerEnter(other);
        else if (phase == Phase::Stay) r->OnTriggerStay(other);
        else r->OnTriggerExit(other);
    });
}

}  // namespace

void PhysicsWorld::Dispatch(std::map<PairKey, PairState>& current) {
    struct Event {
        Phase phase;
        Ref<Collider> a, b;
        bool trigger;
        std::vector<ContactPoint> contacts;
        float impulse;
    };
    std::vector<Event> events;
    events.reserve(current.size());
    for (auto& [key, s] : current)
        events.push_back({pairs_.count(key) ? Phase::Stay : Phase::Enter, s.a, s.b, s.trigger, std::move(s.contacts),
                          s.impulse});
    for (auto& [key, s] : pairs_)
        if (!current.count(key)) events.push_back({Phase::Exit, s.a, s.b, s.trigger, {}, 0.f});
    pairs_ = std::move(current);
    for (Event& e : events) {
        // Each call may disable, deactivate or destroy either side; later calls then skip that pair.
        auto live = [&] {
            return e.a && e.b && e.a->inWorld_ && e.b->inWorld_ &&
                   (e.phase == Phase::Exit || pairs_.count({e.a->GetInstanceID(), e.b->GetInstanceID()}));
        };
        if (!live()) continue;
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (e.trigger) {
            DeliverTrigger(e.phase, a, b);
            if (live()) DeliverTrigger(e.phase, b, a);
            continue;
        }
        if (!HasContactReceivers(a) && !HasContactReceivers(b)) continue;
        Collision forB = SeenBy(false, a, b, e.contacts, e.impulse);
        DeliverCollision(e.phase, a, SeenBy(true, a, b, e.contacts, e.impulse));
        if (live()) DeliverCollision(e.phase, b, forB);
    }
}

// ---- queries ----

namespace {

constexpr float kMaxQueryDistance = 1e5f;

bool CoarseAccept(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!o->getUserPointer()) return false;
    if (o->getUserIndex() == kColliderObject) return filter.Accepts(static_cast<const Collider*>(o->getUserPointer()));
    return !static_cast<const Rigidbody*>(o->getUserPointer())->attachedColliders().empty();
}

// Keeps the nearest hit, or the nearest hit of every collider.
template <class Hit>
void Keep(std::vector<Hit>& hits, const Hit& hit, float fraction, std::vector<float>& fractions) {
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
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return CoarseAccept(filter, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(r.m_collisionObject, child);
        // A ray starting inside a collider does not hit it.
        if (!filter.Accepts(c) || c->ContainsPoint(from)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        float fraction = r.m_hitFraction;
        RaycastHit hit;
        hit.point = from + (to - from) * fraction;
        hit.normal = glm::normalize(bt::FromBt(n));
        hit.distance = glm::length(to - from) * fraction;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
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

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const PhysicsWorld& w, const QueryFilter& f, const SweepOptions& o, Vector3 motion,
                   std::vector<Collider*> skip)
        : world(w), filter(f), options(o), motion(motion), skip(std::move(skip)) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return CoarseAccept(filter, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(r.m_hitCollisionObject, child);
        if (!filter.Accepts(c) || std::find(skip.begin(), skip.end(), c) != skip.end()) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Vector3 normal = glm::normalize(bt::FromBt(n));
        // A surface the shape already touches but moves away from does not stop it.
        if (options.opposingOnly && glm::dot(normal, motion) >= 0.f) return m_closestHitFraction;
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
    std::vector<Collider*> skip;
    std::vector<SweepHit> hits;
    std::vector<float> fractions;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const PhysicsWorld& w, const QueryFilter& f, const btCollisionObject* probe)
        : world(w), filter(f), probe(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return CoarseAccept(filter, proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0.f) return 0;
        bool firstIsProbe = w0->getCollisionObject() == probe;
        Collider* c = world.ColliderOf(firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject(),
                                       firstIsProbe ? index1 : index0);
        if (filter.Accepts(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    const PhysicsWorld& world;
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<Collider*> found;
};

Vector3 Clamped(Vector3 from, Vector3 to) {
    Vector3 d = to - from;
    float len = glm::length(d);
    return len > kMaxQueryDistance ? from + d * (kMaxQueryDistance / len) : to;
}

}  // namespace

bool PhysicsWorld::RayClosest(Vector3 from, Vector3 to, const QueryFilter& filter, RaycastHit& hit) {
    SyncTransforms();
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
    std::vector<Collider*> skip;
    if (options.skipStartOverlaps) skip = Overlap(shape, from, filter);
    SweepCollector cb(*this, filter, options, bt::FromBt(to.getOrigin() - from.getOrigin()), std::move(skip));
    bt_->world.convexSweepTest(&shape, from, to, cb, 0.f);
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const SweepHit& a, const SweepHit& b) { return a.fraction < b.fraction; });
    return cb.hits;
}

std::vector<Collider*> PhysicsWorld::Overlap(const btCollisionShape& shape, const btTransform& pose,
                                             const QueryFilter& filter) {
    SyncTransforms();
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    OverlapCollector cb(*this, filter, &probe);
    bt_->world.contactTest(&probe, cb);
    return cb.found;
}

}  // namespace engine
