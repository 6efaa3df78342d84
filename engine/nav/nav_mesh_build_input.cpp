/*
 * Checks build geometry before the builder indexes or measures it, and returns the first problem
 * as text naming the field, with the element for a list. Indices go first, then vertices, step
 * height, links and boxes; an empty string means everything passed.
 */
#include "engine/nav/nav_mesh_build_input.h"

#include <cmath>

namespace engine {

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string ValidateBoxes(const std::vector<Bounds>& boxes, const char* field) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Bounds& b = boxes[i];
        // Zero extents pass, so a flat box is valid input.
        if (!Finite(b.center) || !Finite(b.extents) || b.extents.x < 0 || b.extents.y < 0 || b.extents.z < 0)
            return std::string(field) + "[" + std::to_string(i) + "] has a negative or non-finite size";
    }
    return {};
}

}  // namespace

std::string NavMeshBuildInput::Validate() const {
    if (indices.size() % 3 != 0) return "indices: count " + std::to_string(indices.size()) + " is not a multiple of 3";
    for (size_t i = 0; i < indices.size(); ++i) {
        // With 4 vertices, 0 to 3 pass while 4 and -1 are refused. The builder's InputBounds looks
        // vertices up without a check of its own and relies on this.
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size())
            return "indices[" + std::to_string(i) + "]: " + std::to_string(indices[i]) + " is not a vertex index";
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!Finite(vertices[i])) return "vertices[" + std::to_string(i) + "] is not finite";
    }
    if (!std::isfinite(stepHeight) || stepHeight < 0.f)
        return "stepHeight is out of range (" + std::to_string(stepHeight) + ")";
    for (size_t i = 0; i < links.size(); ++i) {
        if (!Finite(links[i].start) || !Finite(links[i].end)) return "links[" + std::to_string(i) + "] is not finite";
    }
    std::string error = ValidateBoxes(walkableBoxes, "walkableBoxes");
    return error.empty() ? ValidateBoxes(obstacleBoxes, "obstacleBoxes") : error;
}

}  // namespace engine
