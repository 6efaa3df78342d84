/*
 * Forwards the static Physics calls to the PhysicsWorld of the current runtime, which holds the
 * settings; no state is kept here. Casts first pass through Direction, which normalizes the
 * direction and cuts the length; rays then go to RayClosest or RayAll, and swept shapes go through
 * Cast to Sweep. Overlap and check queries have no travel, so they place a shape and ask Overlap
 * directly. Filter turns the layer mask and trigger choice into the form the world takes, and the
 * shorter overloads hand over to the fuller ones.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// Longer queries are cut here so that hit fractions keep their precision.
constexpr float kMaxQueryDistance = 1e5f;

// Looked up on every call, so a change of the current runtime is followed at once.
PhysicsWorld& World() { return Runtime::Current().Module<PhysicsWorld>(); }

// UseGlobal is resolved at the time of the query, so changing the global setting affects the next
// query. An explicit Collide does not consult it.
QueryFilter Filter(int layerMask, QueryTriggerInteraction q) {
    bool triggers = q == QueryTriggerInteraction::Collide ||
                    (q == QueryTriggerInteraction::UseGlobal && World().queriesHitTriggers);
    return QueryFilter{layerMask, triggers, nullptr};
}

// The unit direction and usable length of a query, or false when there is nothing to cast.
bool Direction(Vector3 direction, float& maxDistance, Vector3& unit) {
    float len = glm::length(direction);
    // Refuses a direction too short to normalize and a negative or NaN distance. A distance of
    // zero is allowed.
    if (len < 1e-8f || !(maxDistance >= 0.f)) return false;
    unit = direction / len;
    // Changes the caller's variable, which must then be used for the end point and for hit
    // distances. Direction (0, 0, 5) with an infinite distance gives unit (0, 0, 1) and 100000.
    maxDistance = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

// length must be the distance actually swept: a fraction of 0.25 over 40 units gives a distance of
// 10. The sweep hit must have a collider, since its body is read here.
RaycastHit FromSweep(const SweepHit& s, float length) {
    RaycastHit hit;
    hit.point = s.point;
    hit.normal = s.normal;
    hit.distance = s.fraction * length;
    hit.collider = s.collider;
    hit.rigidbody = s.collider->attachedRigidbody();
    return hit;
}

std::vector<RaycastHit> Cast(const btConvexShape& shape, Vector3 start, Quaternion rotation, Vector3 direction,
                             float maxDistance, int layerMask, QueryTriggerInteraction q, bool all) {
    Vector3 unit;
    if (!Direction(direction, maxDistance, unit)) return {};
    // Both poses share one rotation, so the shape slides without turning. maxDistance has already
    // been cut by Direction, which keeps the end point finite.
    btTransform from = bt::Pose(start, rotation), to = bt::Pose(start + unit * maxDistance, rotation);
    std::vector<RaycastHit> hits;
    for (const SweepHit& s : World().Sweep(shape, from, to, Filter(layerMask, q), {all, true, false}))
        hits.push_back(FromSweep(s, maxDistance));
    return hits;
}

// Copies the front entry; when there are no hits, the caller's hit is left untouched.
bool First(const std::vector<RaycastHit>& hits, RaycastHit& hit) {
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

// A capsule between two sphere centers: Bullet's capsule runs along y.
btCapsuleShape CapsuleBetween(Vector3 a, Vector3 b, float radius, Vector3& center, Quaternion& rotation) {
    // The centers (0, 0, 0) and (0, 2, 0) with radius 0.5 give center (0, 1, 0) and height 2.
    // Bullet's height leaves out the round caps, so the distance between the centers is passed as
    // it is, and the whole capsule is 3 long.
    Vector3 axis = b - a;
    float len = glm::length(axis);
    center = (a + b) * 0.5f;
    // When the centers coincide there is no axis to normalize, so the rotation stays identity and
    // the capsule is in effect a sphere.
    rotation = len > 1e-6f ? QuaternionMath::FromToRotation(Vector3(0.f, 1.f, 0.f), axis / len)
                           : Quaternion(1.f, 0.f, 0.f, 0.f);
    return btCapsuleShape(std::max(radius, 1e-4f), len);
}

}  // namespace

Vector3 Physics::gravity() { return World().gravity(); }
void Physics::SetGravity(Vector3 value) { World().SetGravity(value); }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { World().queriesHitTriggers = value; }

void Physics::IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore) {
    World().SetIgnoreCollision(collider1, collider2, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* collider1, const Collider* collider2) {
    // A null collider counts as not ignored, and the world is not asked.
    return collider1 && collider2 && World().IgnoresCollision(collider1, collider2);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world stores which layers collide, so the flag is inverted here and again in
    // GetIgnoreLayerCollision.
    World().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Layers run from 0 to 31, one for each row of the matrix; any other number is reported as not
    // ignored.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !World().LayersCollide(layer1, layer2);
}

void Physics::SetLayerCollisionMatrix(const std::array<uint32_t, 32>& rows) { World().SetLayerMatrix(rows); }
std::array<uint32_t, 32> Physics::GetLayerCollisionMatrix() { return World().layerMatrix(); }
void Physics::SyncTransforms() { World().SyncTransforms(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, Trigger q) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      Trigger q) {
    Vector3 unit;
    // When there is nothing to cast, hit is left as the caller passed it. The length of direction
    // does not affect the reach, which maxDistance alone sets.
    if (!Direction(direction, maxDistance, unit)) return false;
    return World().RayClosest(origin, origin + unit * maxDistance, Filter(layerMask, q), hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, Trigger q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            Trigger q) {
    Vector3 unit;
    if (!Direction(direction, maxDistance, unit)) return {};
    return World().RayAll(origin, origin + unit * maxDistance, Filter(layerMask, q));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, Trigger q) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, q);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask, Trigger q) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, q);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask, Trigger q) {
    // From (0, 0, 0) to (0, 3, 4) this casts along (0, 0.6, 0.8) for 5 units. Equal end points
    // give no direction and so no hit, and a line longer than 100000 is tested only up to that
    // length.
    return Raycast(start, end - start, hit, glm::length(end - start), layerMask, q);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, Trigger q) {
    // The lower bound keeps a zero or negative radius from making a degenerate sphere.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return First(Cast(sphere, origin, Quaternion(1.f, 0.f, 0.f, 0.f), direction, maxDistance, layerMask, q, false),
                 hit);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         Trigger q) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, Trigger q) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    // Passing true for all asks the sweep for every hit, where SphereCast passes false and keeps
    // one.
    return Cast(sphere, origin, Quaternion(1.f, 0.f, 0.f, 0.f), direction, maxDistance, layerMask, q, true);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, int layerMask, Trigger q) {
    Vector3 center;
    Quaternion rotation;
    // CapsuleBetween also fills center and rotation, so it must run before the cast uses them.
    btCapsuleShape capsule = CapsuleBetween(point1, point2, radius, center, rotation);
    return First(Cast(capsule, center, rotation, direction, maxDistance, layerMask, q, false), hit);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation, float maxDistance, int layerMask, Trigger q) {
    // Taking absolute values lets half extents with a negative sign describe the same box.
    btBoxShape box(bt::ToBt(glm::abs(halfExtents)));
    return First(Cast(box, center, orientation, direction, maxDistance, layerMask, q, false), hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask, Trigger q) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return World().Overlap(sphere, bt::Pose(position, Quaternion(1.f, 0.f, 0.f, 0.f)), Filter(layerMask, q));
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, Trigger q) {
    btBoxShape box(bt::ToBt(glm::abs(halfExtents)));
    return World().Overlap(box, bt::Pose(center, orientation), Filter(layerMask, q));
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, Trigger q) {
    // Collects the full list of overlaps just to see whether it is empty, so it costs as much as
    // OverlapSphere.
    return !OverlapSphere(position, radius, layerMask, q).empty();
}

bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, Trigger q) {
    Vector3 center;
    Quaternion rotation;
    btCapsuleShape capsule = CapsuleBetween(start, end, radius, center, rotation);
    return !World().Overlap(capsule, bt::Pose(center, rotation), Filter(layerMask, q)).empty();
}

Collider* Physics::PickCollider(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    // Trigger handling is left to Raycast's default argument. MousePicker uses this to find what
    // lies under the pointer.
    return Raycast(ray, hit, maxDistance, layerMask) ? hit.collider : nullptr;
}

}  // namespace engine
