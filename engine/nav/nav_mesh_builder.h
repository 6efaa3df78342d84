#pragma once
#include <memory>
#include <string>

#include "engine/nav/nav_mesh_build_input.h"
#include "engine/nav/nav_mesh_build_settings.h"

class dtNavMesh;

namespace engine {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using DetourMesh = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;

// Voxelises the input with Recast and packs the result as a single-tile Detour mesh.
// Every polygon gets area 0 ("walkable", flag bit 0).
class NavMeshBuilder {
public:
    // Null with error set when the input or settings are unusable or nothing walkable remains.
    static DetourMesh Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings, std::string& error);
};

}  // namespace engine
