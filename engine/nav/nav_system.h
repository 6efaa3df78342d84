#pragma once
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime_module.h"
#include "engine/nav/nav_mesh_build_input.h"
#include "engine/nav/nav_mesh_build_settings.h"
#include "engine/nav/nav_mesh_builder.h"

class dtCrowd;
struct dtCrowdAgentParams;

namespace engine {

class NavMeshAgent;
class OffMeshLink;

// The runtime's navigation state: the mesh, its query object, the crowd every enabled agent walks in and
// the scene's off-mesh links.
// The mesh is built lazily: the first query or agent step after a NavMeshSource was enabled or disabled
// (which covers scene loads and unloads) rebuilds it from the scene, so a load costs one build.
class NavSystem : public RuntimeModule {
public:
    NavSystem();
    ~NavSystem() override;

    static NavSystem& Get();
    // The current runtime's system if one was made.
    static NavSystem* Find();

    NavMeshBuildSettings settings;

    // A mesh built from explicit input stays until the next explicit build or BuildFromScene.
    bool Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& buildSettings);
    bool BuildFromScene();
    void SceneGeometryChanged() { sceneDirty_ = true; }
    // Rebuilds from the scene when its geometry changed and applies links' activated and costOverride as
    // they are now; false when there is no mesh.
    bool EnsureMesh();
    // The mesh is there and no rebuild is waiting.
    bool current() const { return mesh_ && !(sceneDirty_ && fromScene_); }
    dtNavMeshQuery* query() { return query_.get(); }
    // Finds the nearest polygon within halfExtents; false when there is none.
    bool Project(const Vector3& position, const Vector3& halfExtents, int areaMask, Vector3& onMesh,
                 dtPolyRef& polyRef) const;

    // Agents.
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    dtCrowd* crowd() { return crowd_.get(); }
    // -1 when the crowd is missing or cannot take the agent.
    int AddToCrowd(const Vector3& position, const dtCrowdAgentParams& params);
    void RemoveFromCrowd(int index);
    // What searches with an area mask may walk and what each area costs there.
    dtQueryFilter Filter(int areaMask) const;
    // The crowd's filter slot for an area mask.
    int FilterSlot(int areaMask);
    const dtQueryFilter& FilterFor(int slot) const;

    void Advance(float dt) override;

private:
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const;
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* c) const;
    };

    // A scene link and its connection polygon in the mesh; its flags follow the link's activated, the
    // cost of its area (its place in links_ plus one) its costOverride.
    struct LinkSlot {
        Ref<OffMeshLink> link;
        dtPolyRef poly = 0;  // 0: the link missed the mesh
        bool open = true;
        float cost = 1.f;
    };

    void SetMesh(DetourMesh mesh);
    // Finds each scene link's polygon, tells of links that missed the mesh and applies activated.
    void BindLinks();
    void SyncLinks();
    void ApplyFilters();
    // Drops the crowd; gives back the agents to put into the next one (all of them, or the placed ones).
    std::vector<NavMeshAgent*> TearDownCrowd(bool all);
    void StartCrowd(int capacity, const std::vector<NavMeshAgent*>& rejoin, bool meshChanged);

    DetourMesh mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<LinkSlot> links_;  // in the order of the build input's links
    std::vector<int> filterMasks_;
    int capacity_ = 64;
    int placed_ = 0;
    bool sceneDirty_ = true;
    bool fromScene_ = true;
    bool filterOverflowLogged_ = false;
};

}  // namespace engine
