/*
 * Answers navigation queries by passing them to the NavSystem singleton and its Detour query
 * object. Each query first calls EnsureMesh, then uses Project to move its start onto the mesh and
 * obtain the polygon Detour needs, and gives up if either fails. The area mask applies both to
 * that projection and to the filter for the search. Results go into the caller's hit or path,
 * which is reset at the start so nothing from an earlier query remains.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMeshQuery.h>

#include <cmath>
#include <limits>

#include "engine/math/vector_math.h"
#include "engine/nav/nav_system.h"

namespace engine {

namespace {

// How far off the mesh the ends of a ray or path may lie.
const Vector3 kEndExtents(2.f, 4.f, 2.f);
constexpr int kMaxPathPolys = 1024;
// Each corner takes three floats in the buffer, which lives on the stack like the polygon lists.
constexpr int kMaxPathCorners = 256;

Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }

int AreaBit(const dtNavMeshQuery& query, dtPolyRef ref) {
    unsigned char area = 0;
    query.getAttachedNavMesh()->getPolyArea(ref, &area);
    // Turns an area number into its mask bit, the form areaMask uses: area 3 gives 8.
    return 1 << area;
}

}  // namespace

bool NavMesh::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    return NavSystem::Get().Build(input, settings);
}

bool NavMesh::BuildFromScene() { return NavSystem::Get().BuildFromScene(); }

const NavMeshBuildSettings& NavMesh::buildSettings() { return NavSystem::Get().settings; }

void NavMesh::SetBuildSettings(const NavMeshBuildSettings& settings) { NavSystem::Get().settings = settings; }

bool NavMesh::hasMesh() { return NavSystem::Get().EnsureMesh(); }

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    // A failed query leaves infinity here, which cannot be mistaken for a real position.
    hit.position = Vector3(std::numeric_limits<float>::infinity());
    hit.distance = std::numeric_limits<float>::infinity();
    NavSystem& nav = NavSystem::Get();
    // Written as a negated comparison so that NaN is rejected along with negative distances.
    if (!nav.EnsureMesh() || !(maxDistance >= 0.f)) return false;
    Vector3 onMesh;
    dtPolyRef ref = 0;
    if (!nav.Project(source, Vector3(maxDistance), areaMask, onMesh, ref)) return false;
    const float distance = VectorMath::Distance(source, onMesh);
    // The extents describe a box, whose corners lie farther away than maxDistance. With a limit of
    // 1, an offset of (0.9, 0.9, 0) fits the box but is about 1.27 away.
    if (distance > maxDistance) return false;
    hit.position = onMesh;
    hit.normal = kVectorUp;
    hit.distance = distance;
    hit.mask = AreaBit(*nav.query(), ref);
    hit.hit = true;
    return true;
}

bool NavMesh::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    NavSystem& nav = NavSystem::Get();
    Vector3 start;
    dtPolyRef startRef = 0;
    if (!nav.EnsureMesh() || !nav.Project(source, kEndExtents, areaMask, start, startRef)) {
        // A source off the mesh counts as blocked on the spot, so true here does not prove that an
        // edge was hit.
        hit.position = source;
        hit.hit = true;
        return true;
    }
    const dtQueryFilter filter = nav.Filter(areaMask);
    float t = 0.f;
    float normal[3] = {0.f, 0.f, 0.f};
    dtPolyRef visited[kMaxPathPolys];
    int visitedCount = 0;
    nav.query()->raycast(startRef, &start.x, &target.x, &filter, &t, normal, visited, &visitedCount, kMaxPathPolys);
    // Detour sets t to a huge value when the ray reaches its end, and otherwise to the fraction
    // travelled. A target 10 away with t = 0.25 gives a hit 2.5 from start.
    const bool blocked = t <= 1.f;
    // The unblocked end is target as passed in; its height is not moved onto the mesh.
    const Vector3 end = blocked ? start + (target - start) * t : target;
    hit.position = end;
    hit.normal = ToVector(normal);
    hit.distance = VectorMath::Distance(start, end);
    // The last polygon visited is where the ray stopped; if none was recorded, it never left the
    // first.
    hit.mask = AreaBit(*nav.query(), visitedCount > 0 ? visited[visitedCount - 1] : startRef);
    hit.hit = blocked;
    return blocked;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    NavSystem& nav = NavSystem::Get();
    Vector3 start, end;
    dtPolyRef startRef = 0, endRef = 0;
    if (!nav.EnsureMesh() || !nav.Project(source, kEndExtents, areaMask, start, startRef) ||
        !nav.Project(target, kEndExtents, areaMask, end, endRef))
        return false;
    const dtQueryFilter filter = nav.Filter(areaMask);
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    if (dtStatusFailed(
            nav.query()->findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &polyCount, kMaxPathPolys)) ||
        polyCount == 0)
        return false;
    // findPath also succeeds when the target cannot be reached, returning a route to the closest
    // polygon it found, so only the last polygon tells the cases apart.
    const bool complete = polys[polyCount - 1] == endRef;
    // A partial path ends at the point nearest the target on its last polygon.
    Vector3 last = end;
    if (!complete) nav.query()->closestPointOnPoly(polys[polyCount - 1], &end.x, &last.x, nullptr);
    float corners[kMaxPathCorners * 3];
    int cornerCount = 0;
    const dtStatus status = nav.query()->findStraightPath(&start.x, &last.x, polys, polyCount, corners, nullptr,
                                                          nullptr, &cornerCount, kMaxPathCorners);
    // A full corner buffer is a detail bit on a successful status, so it passes this test and is
    // checked separately below.
    if (dtStatusFailed(status)) return false;
    for (int i = 0; i < cornerCount; ++i) path.corners_.push_back(ToVector(&corners[i * 3]));
    // Corners cut off by the buffer leave the path short of its end.
    const bool whole = complete && !(status & DT_BUFFER_TOO_SMALL);
    path.status_ = whole ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

}  // namespace engine
