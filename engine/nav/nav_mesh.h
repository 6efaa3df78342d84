#pragma once

#include "engine/math/types.h"
#include "engine/nav/nav_mesh_build_input.h"
#include "engine/nav/nav_mesh_build_settings.h"
#include "engine/nav/nav_mesh_path.h"

namespace engine {

struct NavMeshHit {
    Vector3 position{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;
    int mask = 0;  // area bit of the polygon found
    bool hit = false;
};

// The current runtime's navigation mesh. Every mesh polygon is area 0, so its mask bit is 1.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // Builds from explicit geometry; that mesh stays until the next build. False (logged) on bad input,
    // which leaves no mesh.
    static bool Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings);
    // Builds from every active NavMeshSource with buildSettings(). False without geometry (no mesh then).
    static bool BuildFromScene();
    static const NavMeshBuildSettings& buildSettings();
    // Used by the next build from the scene.
    static void SetBuildSettings(const NavMeshBuildSettings& settings);
    static bool hasMesh();

    // The nearest mesh point within maxDistance of source; on failure hit.position is infinite.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);
    // Walks the mesh surface from source towards target; true when an edge stops it first. A source off the
    // mesh counts as a hit right there.
    static bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask);
    // True for a complete or partial path; the path then holds its corners.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
};

}  // namespace engine
