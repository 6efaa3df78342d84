#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/nav/nav_mesh_build_input.h"

namespace engine {

// A shortcut of the scene's navigation mesh between two points the mesh itself does not join: over a gap,
// down a drop, up a ledge. Its ends are where startTransform and endTransform stand when the mesh is built,
// each on (or within an agent's width of) walkable ground. Agents on a path through it are carried over by
// the crowd, in a straight line, while isOnOffMeshLink reads true.
class OffMeshLink : public Behaviour {
public:
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    bool biDirectional = true;  // false: only from start to end
    bool activated = true;      // false: paths avoid it; may change at any time, without a rebuild
    // Above 0: what a metre over the link costs when paths are searched, against 1 for a metre of ground;
    // may change at any time. Otherwise the link costs like ground.
    float costOverride = -1.f;

    static void Reflect(Reflection<OffMeshLink>& r);

    // Adds the link to the input; false (logged, naming this object) when an end is not set.
    bool Collect(NavMeshBuildInput& input) const;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
};

}  // namespace engine
