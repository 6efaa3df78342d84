/*
 * Feeds a link's two end points into the navigation build and marks the scene's mesh as outdated
 * when the link is enabled or disabled. Changes to activated or costOverride need no call here, as
 * NavSystem::SyncLinks reads them from the component.
 */
#include "engine/nav/off_mesh_link.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_system.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(OffMeshLink);

void OffMeshLink::Reflect(Reflection<OffMeshLink>& r) {
    r.Field("startTransform", &OffMeshLink::startTransform)
        .Field("endTransform", &OffMeshLink::endTransform)
        .Field("biDirectional", &OffMeshLink::biDirectional)
        .Field("activated", &OffMeshLink::activated)
        .Field("costOverride", &OffMeshLink::costOverride);
}

bool OffMeshLink::Collect(NavMeshBuildInput& input) const {
    // When both ends are unset, the message names only startTransform.
    if (!startTransform || !endTransform) {
        Debug::LogError("OffMeshLink on '" + transform()->GetPath() + "': " +
                            (startTransform ? "endTransform" : "startTransform") +
                            " is not set; left out of the navigation mesh",
                        gameObject());
        return false;
    }
    // Exactly one entry is added on success; BuildFromScene relies on that when it sets the area
    // on the last one.
    input.links.push_back({startTransform->position(), endTransform->position(), biDirectional});
    return true;
}

void OffMeshLink::OnComponentEnable() { NavSystem::Get().SceneGeometryChanged(); }

void OffMeshLink::OnComponentDisable() {
    if (NavSystem* nav = NavSystem::Find()) nav->SceneGeometryChanged();
}

}  // namespace engine
