#pragma once
#include <string>

#include "engine/core/reflection_fwd.h"

namespace engine {

// The agent the mesh is carved for and the voxel grid Recast samples the geometry with.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentClimb = 0.4f;  // highest ledge still walked up
    float agentSlope = 45.f;  // steepest walkable slope, degrees
    float cellSize = 0.25f;   // horizontal voxel size
    float cellHeight = 0.1f;  // vertical voxel size

    static void Reflect(Reflection<NavMeshBuildSettings>& r);

    // Empty when usable; otherwise names the first bad field.
    std::string Validate() const;
};

}  // namespace engine
