#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/ray.h"
#include "engine/math/types.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers (on by default).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The physics settings and queries of the current runtime. Queries see the transforms as they are now;
// a ray or line starting inside a collider does not hit it, and every list of hits comes nearest first.
// A shape cast leaves out what overlaps its start: a whole solid collider (box, sphere, capsule, convex mesh,
// each part of a body on its own), but of a triangle mesh or a block world only the triangles it touches
// there. A block level is one collider, so a probe pressed against its wall still finds its floor.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    using Trigger = QueryTriggerInteraction;

    static Vector3 gravity();
    static void SetGravity(Vector3 value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // The two colliders make no contacts and no trigger calls with each other (not even an exit call for a
    // contact going on) until asked again with ignore false. Forgotten when either collider is destroyed.
    static void IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* collider1, const Collider* collider2);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Row a, bit b: layers a and b collide. A pair collides only when both rows allow it.
    static void SetLayerCollisionMatrix(const std::array<uint32_t, 32>& rows);
    static std::array<uint32_t, 32> GetLayerCollisionMatrix();
    static void SyncTransforms();

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers, Trigger q = Trigger::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers, Trigger q = Trigger::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers, Trigger q = Trigger::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers, Trigger q = Trigger::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers, Trigger q = Trigger::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, int layerMask = kDefaultRaycastLayers,
                         Trigger q = Trigger::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = kDefaultRaycastLayers,
                         Trigger q = Trigger::UseGlobal);

    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           Trigger q = Trigger::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           int layerMask = kDefaultRaycastLayers, Trigger q = Trigger::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                                 Trigger q = Trigger::UseGlobal);
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                            float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                            Trigger q = Trigger::UseGlobal);
    static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                        Quaternion orientation = Quaternion(1.f, 0.f, 0.f, 0.f), float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers, Trigger q = Trigger::UseGlobal);

    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = kAllLayers,
                                                Trigger q = Trigger::UseGlobal);
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion(1.f, 0.f, 0.f, 0.f),
                                             int layerMask = kAllLayers, Trigger q = Trigger::UseGlobal);
    static bool CheckSphere(Vector3 position, float radius, int layerMask = kDefaultRaycastLayers,
                            Trigger q = Trigger::UseGlobal);
    static bool CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask = kDefaultRaycastLayers,
                             Trigger q = Trigger::UseGlobal);

    // The first enabled collider along the ray (pointer picking); disabled colliders block nothing.
    static Collider* PickCollider(const Ray& ray, float maxDistance = kInfinity,
                                  int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
