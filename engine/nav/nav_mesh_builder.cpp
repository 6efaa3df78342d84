/*
 * Turns triangles, boxes and links into a one-tile Detour mesh through Recast's voxel steps. The
 * geometry becomes solid spans in a grid, filters and erosion reduce them to where the agent fits,
 * and what remains is traced into regions, contours and polygons that Detour packs with the links.
 * The order matters, as the steps read what earlier ones left behind. A failed step ends the build
 * with a null mesh and its reason in error, while unique_ptr frees the Recast objects made so far.
 */
#include "engine/nav/nav_mesh_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// The mesh comes from dtAllocNavMesh, so it has to go back through Detour's own free function
// rather than delete.
void DetourMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

// Largest grid side accepted for one tile; beyond it the cell size is too fine for the level.
constexpr int kMaxGridSide = 4096;

// Catches Recast's error text so that Failed can add it to the message. Other log categories are
// dropped, and a later error replaces an earlier one.
class BuildContext : public rcContext {
public:
    std::string lastError;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) lastError.assign(msg, static_cast<size_t>(len));
    }
};

// Recast pairs each allocation function with its own free function, hence one deleter per type.
// They let Build return early at any step without leaking.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

void Grow(float* bmin, float* bmax, const Vector3& p) {
    for (int i = 0; i < 3; ++i) {
        bmin[i] = std::min(bmin[i], p[i]);
        bmax[i] = std::max(bmax[i], p[i]);
    }
}

// Starts inverted, at +infinity and -infinity, so the first point sets both ends. Only vertices
// that a triangle uses count, so a stray one does not enlarge the grid. Without triangles or boxes
// the bounds would stay infinite; Build turns such input away first.
void InputBounds(const NavMeshBuildInput& input, float* bmin, float* bmax) {
    const float inf = std::numeric_limits<float>::infinity();
    std::fill(bmin, bmin + 3, inf);
    std::fill(bmax, bmax + 3, -inf);
    for (int index : input.indices) Grow(bmin, bmax, input.vertices[static_cast<size_t>(index)]);
    for (const auto* boxes : {&input.walkableBoxes, &input.obstacleBoxes}) {
        for (const Bounds& b : *boxes) {
            Grow(bmin, bmax, b.min());
            Grow(bmin, bmax, b.max());
        }
    }
}

// Block faces land on voxel boundaries; a rounding error must not add or drop a whole voxel there.
constexpr float kVoxelSlack = 1e-3f;
// 3.9995 floors to 4 rather than 3, and 4.0005 in VoxelCeil gives 4 rather than 5.
int VoxelFloor(float v) { return static_cast<int>(std::floor(v + kVoxelSlack)); }
int VoxelCeil(float v) { return static_cast<int>(std::ceil(v - kVoxelSlack)); }

// Converts world units to voxels. Height and radius round up and climb rounds down, so rounding
// errs towards less walkable ground. The default settings give a height of 2 / 0.1 = 20, a climb
// of 0.4 / 0.1 = 4 and a radius of 0.5 / 0.25 = 2 voxels.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    cfg.walkableHeight = VoxelCeil(s.agentHeight / s.cellHeight);
    cfg.walkableClimb = VoxelFloor(s.agentClimb / s.cellHeight);
    cfg.walkableRadius = VoxelCeil(s.agentRadius / s.cellSize);
    cfg.maxEdgeLen = static_cast<int>(12.f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells, so their world size changes with cellSize: at 0.25, 64 cells cover
    // 4 square units and 400 cover 25.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour takes at most 6 vertices per polygon; with more, dtCreateNavMeshData fails.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = s.cellSize * 6.f;
    cfg.detailSampleMaxError = s.cellHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    // Headroom above the highest surface so agents standing on top still fit.
    cfg.bmax[1] += s.agentHeight;
    // cfg.height is the number of cells along z, not a vertical size.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

bool RasterizeTriangles(BuildContext& ctx, const NavMeshBuildInput& input, const rcConfig& cfg, rcHeightfield& hf) {
    // A level made only of boxes is fine, so having no triangles counts as success.
    if (input.indices.empty()) return true;
    std::vector<float> verts;
    verts.reserve(input.vertices.size() * 3);
    for (const Vector3& v : input.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    const int triangles = static_cast<int>(input.indices.size() / 3);
    // Triangles start unwalkable, and only those facing up within the slope limit get marked. The
    // rest are still rasterised, so a steep wall blocks even though nobody walks on it.
    std::vector<unsigned char> areas(static_cast<size_t>(triangles), RC_NULL_AREA);
    const int vertexCount = static_cast<int>(input.vertices.size());
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertexCount, input.indices.data(), triangles,
                            areas.data());
    return rcRasterizeTriangles(&ctx, verts.data(), vertexCount, input.indices.data(), areas.data(), triangles, hf,
                                cfg.walkableClimb);
}

// Boxes go straight in as solid spans: rasterising their faces would leave their insides hollow.
// mergeClimb: a box whose top ends within this many voxels of a span it joins keeps that span walkable.
bool RasterizeBoxes(BuildContext& ctx, const std::vector<Bounds>& boxes, unsigned char area, int mergeClimb,
                    const rcConfig& cfg, rcHeightfield& hf) {
    for (const Bounds& b : boxes) {
        const Vector3 lo = b.min(), hi = b.max();
        // The cell range includes both ends. With bmin at 0 and cells of 0.25, a box from 1 to 2
        // covers cells 4 to 7, and a neighbour starting at 2 begins at cell 8, so they touch
        // without overlapping. Clamping keeps the columns inside the grid.
        const int x0 = std::max(0, VoxelFloor((lo.x - cfg.bmin[0]) / cfg.cs));
        const int x1 = std::min(cfg.width - 1, VoxelCeil((hi.x - cfg.bmin[0]) / cfg.cs) - 1);
        const int z0 = std::max(0, VoxelFloor((lo.z - cfg.bmin[2]) / cfg.cs));
        const int z1 = std::min(cfg.height - 1, VoxelCeil((hi.z - cfg.bmin[2]) / cfg.cs) - 1);
        const int y0 = std::clamp(VoxelFloor((lo.y - cfg.bmin[1]) / cfg.ch), 0, RC_SPAN_MAX_HEIGHT);
        // A span needs some height: a flat box with both ends at voxel 5 becomes the span 5 to 6.
        const int y1 = std::clamp(VoxelCeil((hi.y - cfg.bmin[1]) / cfg.ch), y0 + 1, RC_SPAN_MAX_HEIGHT);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(y0), static_cast<unsigned short>(y1), area,
                               mergeClimb))
                    return false;
    }
    return true;
}

// Without a logged Recast error the message is just the step, as in "building regions failed".
std::string Failed(const char* step, const BuildContext& ctx) {
    return std::string(step) + " failed" + (ctx.lastError.empty() ? "" : ": " + ctx.lastError);
}

// The links in Detour's layout. An end may lie up to an agent's width from the mesh, so a link placed at the
// very edge of a ledge still reaches the mesh that the agent radius keeps back from it.
struct DetourLinks {
    // Parallel arrays: link i has six floats in verts, start then end, and one entry at index i in
    // each of the others.
    std::vector<float> verts, radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas, directions;
    std::vector<unsigned int> ids;

    DetourLinks(const std::vector<NavMeshLinkInput>& links, const NavMeshBuildSettings& s) {
        // With the default radius of 0.5 the reach is 1. For a radius of 0 it falls back to one
        // cell, so the ends can still connect.
        const float reach = std::max(2.f * s.agentRadius, s.cellSize);
        for (size_t i = 0; i < links.size(); ++i) {
            const NavMeshLinkInput& l = links[i];
            verts.insert(verts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
            radii.push_back(reach);
            // The same flag Build gives ground polygons, so a filter on flags treats both alike
            // and only the area sets a link apart.
            flags.push_back(1);
            areas.push_back(l.area);
            directions.push_back(l.biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
            ids.push_back(static_cast<unsigned int>(i));
        }
    }
};

DetourMesh PackDetour(const rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh, const DetourLinks& links,
                      const NavMeshBuildSettings& s, std::string& error) {
    // These parameters only point into pmesh, dmesh and links. dtCreateNavMeshData copies what it
    // needs into one block, so the three have to live until that call returns and no longer.
    dtNavMeshCreateParams params{};
    params.verts = pmesh.verts;
    params.vertCount = pmesh.nverts;
    params.polys = pmesh.polys;
    params.polyAreas = pmesh.areas;
    params.polyFlags = pmesh.flags;
    params.polyCount = pmesh.npolys;
    params.nvp = pmesh.nvp;
    params.detailMeshes = dmesh.meshes;
    params.detailVerts = dmesh.verts;
    params.detailVertsCount = dmesh.nverts;
    params.detailTris = dmesh.tris;
    params.detailTriCount = dmesh.ntris;
    params.offMeshConVerts = links.verts.data();
    params.offMeshConRad = links.radii.data();
    params.offMeshConFlags = links.flags.data();
    params.offMeshConAreas = links.areas.data();
    params.offMeshConDir = links.directions.data();
    params.offMeshConUserID = links.ids.data();
    params.offMeshConCount = static_cast<int>(links.ids.size());
    // Detour wants these in world units, unlike the voxel counts in rcConfig.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh.bmin);
    rcVcopy(params.bmax, pmesh.bmax);
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "packing the mesh failed (" + std::to_string(pmesh.nverts) +
                " vertices; one tile holds fewer than 65535, raise cellSize)";
        return nullptr;
    }
    DetourMesh mesh(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands data to the mesh once init succeeds, and the mesh then frees it with
    // its tile. Until then it belongs to this function, so the failure branch frees it.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "initialising the Detour mesh failed";
        return nullptr;
    }
    return mesh;
}

}  // namespace

DetourMesh NavMeshBuilder::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                                 std::string& error) {
    // Each validation overwrites error, so text left by an earlier call is gone and a successful
    // build ends with it empty.
    error = settings.Validate();
    if (!error.empty()) return nullptr;
    error = input.Validate();
    if (!error.empty()) return nullptr;
    // Links alone do not count as geometry, as they need a mesh to attach to.
    if (input.empty()) {
        error = "no geometry";
        return nullptr;
    }
    NavMeshBuildSettings used = settings;
    // A climb of 0.4 with a stepHeight of 1 builds with 1. The later steps take used, so that the
    // voxel filters and the Detour tile agree on the climb.
    used.agentClimb = std::max(settings.agentClimb, input.stepHeight);
    float bmin[3], bmax[3];
    InputBounds(input, bmin, bmax);
    const rcConfig cfg = MakeConfig(used, bmin, bmax);
    // Checked before the grid is allocated. At a cellSize of 0.25 the limit is 1024 units per
    // side.
    if (cfg.width > kMaxGridSide || cfg.height > kMaxGridSide) {
        error = "the level spans " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
                " cells, more than " + std::to_string(kMaxGridSide) + " per side; raise cellSize";
        return nullptr;
    }

    BuildContext ctx;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = Failed("creating the heightfield", ctx);
        return nullptr;
    }
    // An obstacle never turns walkable by merging with the floor it stands on, however low it is: its top
    // stays unwalkable even when a one-block climb would reach it.
    if (!RasterizeTriangles(ctx, input, cfg, *solid) ||
        !RasterizeBoxes(ctx, input.walkableBoxes, RC_WALKABLE_AREA, cfg.walkableClimb, cfg, *solid) ||
        !RasterizeBoxes(ctx, input.obstacleBoxes, RC_NULL_AREA, 0, cfg, *solid)) {
        error = Failed("rasterising the geometry", ctx);
        return nullptr;
    }
    // This filter can turn spans walkable, while the next two only take walkability away. It runs
    // first so that they also judge the spans it adds.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    // Erosion comes before the regions, so the polygons keep the agent's centre a radius away from
    // walls and ledges. rcBuildRegions reads the distance field and needs it built first. The 0 is
    // the border size: a single tile has no neighbours to overlap.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = Failed("building regions", ctx);
        return nullptr;
    }
    // The compact field now holds what the remaining steps need, so the larger solid one is
    // dropped early to save memory.
    solid.reset();

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    // The detail mesh samples heights from chf again, so chf must outlive the contours.
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = Failed("building polygons", ctx);
        return nullptr;
    }
    // Recast does not treat an empty result as a failure. It happens when erosion eats everything:
    // a strip 3 cells wide vanishes with a radius of 2 cells.
    if (pmesh->npolys == 0) {
        error = "nothing walkable for an agent of radius " + std::to_string(settings.agentRadius) + " and height " +
                std::to_string(settings.agentHeight);
        return nullptr;
    }
    // Recast leaves its own walkable area value here and no flags. Area 0 gives ground polygons
    // mask bit 1, and Detour's default filter skips polygons whose flags are 0, so both are set
    // before packing.
    for (int i = 0; i < pmesh->npolys; ++i) {
        pmesh->areas[i] = 0;
        pmesh->flags[i] = 1;
    }
    // The temporary DetourLinks lives until this whole expression ends, which covers the packing
    // that reads its arrays.
    return PackDetour(*pmesh, *dmesh, DetourLinks(input.links, used), used, error);
}

}  // namespace engine
