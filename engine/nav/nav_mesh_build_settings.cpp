/*
 * Exposes the mesh build settings to reflection by field name and checks their ranges before a
 * build uses them.
 */
#include "engine/nav/nav_mesh_build_settings.h"

#include "engine/core/reflection.h"

#include <cmath>

namespace engine {

void NavMeshBuildSettings::Reflect(Reflection<NavMeshBuildSettings>& r) {
    r.Field("agentRadius", &NavMeshBuildSettings::agentRadius)
        .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
        .Field("agentClimb", &NavMeshBuildSettings::agentClimb)
        .Field("agentSlope", &NavMeshBuildSettings::agentSlope)
        .Field("cellSize", &NavMeshBuildSettings::cellSize)
        .Field("cellHeight", &NavMeshBuildSettings::cellHeight);
}

std::string NavMeshBuildSettings::Validate() const {
    struct Check {
        const char* field;
        float value;
        bool ok;
    };
    // The order here decides which field is reported when several are bad. Both cell sizes must be
    // above 0 because the builder divides by them; a radius or climb of 0 is allowed.
    const Check checks[] = {
        {"agentRadius", agentRadius, agentRadius >= 0.f},
        {"agentHeight", agentHeight, agentHeight > 0.f},
        {"agentClimb", agentClimb, agentClimb >= 0.f},
        {"agentSlope", agentSlope, agentSlope >= 0.f && agentSlope < 90.f},
        {"cellSize", cellSize, cellSize > 0.f},
        {"cellHeight", cellHeight, cellHeight > 0.f},
    };
    for (const Check& c : checks) {
        // The finite test is needed on its own: infinity passes a comparison such as cellSize > 0.
        if (!std::isfinite(c.value) || !c.ok)
            return std::string(c.field) + " is out of range (" + std::to_string(c.value) + ")";
    }
    return {};
}

}  // namespace engine
