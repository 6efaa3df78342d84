#pragma once
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/types.h"

namespace engine {

// A link between two walkable points the mesh itself does not join.
struct NavMeshLinkInput {
    Vector3 start{0.f};
    Vector3 end{0.f};
    bool biDirectional = true;
    unsigned char area = 0;  // what paths pay for it goes by area, like ground polygons (area 0)
};

// World-space geometry a navigation mesh is built from: walkable triangles plus solid boxes, and links.
// The top of a walkable box is walked on; an obstacle box only blocks.
struct NavMeshBuildInput {
    std::vector<Vector3> vertices;
    std::vector<int> indices;  // three per triangle
    std::vector<Bounds> walkableBoxes;
    std::vector<Bounds> obstacleBoxes;
    std::vector<NavMeshLinkInput> links{};  // the mesh's off-mesh connections, user id = index here
    // The highest step the geometry is made to be climbed; the build climbs at least this, whatever the
    // settings' agentClimb says.
    float stepHeight = 0.f;

    bool empty() const { return indices.empty() && walkableBoxes.empty() && obstacleBoxes.empty(); }
    // Empty when usable; otherwise says which field is bad.
    std::string Validate() const;
};

}  // namespace engine
