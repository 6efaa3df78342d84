/*
 * Owns the path from build input to moving agents: a Detour mesh is built, a query and a crowd are
 * set up on it, and the agents are put into that crowd. A new mesh, or a crowd that is full, means
 * a new crowd, so agents are detached and attached again. Links and area masks are kept outside
 * Detour in links_ and filterMasks_, from which polygon flags and crowd filters are rewritten.
 * Advance runs EnsureMesh before the agents step, so rebuilds and link changes take effect first.
 */
#include "engine/nav/nav_system.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/off_mesh_link.h"

namespace engine {

namespace {

constexpr int kMaxQueryNodes = 4096;

// Low, medium, good and high quality sampling, in the crowd's avoidance slots 0..3.
void SetAvoidanceQualities(dtCrowd& crowd) {
    struct Quality {
        unsigned char divs, rings, depth;
    };
    const Quality qualities[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        // Slot 0 serves as the template even after it has been rewritten, because the four fields
        // changed here are set again for every slot.
        dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = qualities[i].divs;
        p.adaptiveRings = qualities[i].rings;
        p.adaptiveDepth = qualities[i].depth;
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}

// The link's polygon is walked with flag bit 0 like every other; no flag shuts it.
constexpr unsigned short kOpenFlags = 1;

// A connection polygon joined to the mesh at both ends has two links; Detour leaves out a link whose start
// lies outside the mesh's bounds altogether.
int LinkCount(const dtMeshTile& tile, const dtPoly& poly) {
    int count = 0;
    for (unsigned int i = poly.firstLink; i != DT_NULL_LINK; i = tile.links[i].next) ++count;
    return count;
}

// Areas 1 and up are the scene links' own; a link past the last area costs like ground.
constexpr size_t kLinkAreas = DT_MAX_AREAS - 1;
// With Detour's 64 areas, links 0 to 62 get areas 1 to 63; link 63 and later share area 0 with the
// ground, so their costOverride has no effect.
int LinkArea(size_t index) { return index < kLinkAreas ? static_cast<int>(index) + 1 : 0; }

// A destroyed link, or an override of zero or below, costs 1 like ground.
float LinkCost(const OffMeshLink* link) { return link && link->costOverride > 0.f ? link->costOverride : 1.f; }

}  // namespace

void NavSystem::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
void NavSystem::CrowdDeleter::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

// Slot 0 holds mask -1, which accepts every flag bit; FilterSlot falls back on it, so it must stay
// first.
NavSystem::NavSystem() : filterMasks_{-1} {}

// Members go in reverse: the crowd and the query before the mesh they point into.
NavSystem::~NavSystem() = default;

NavSystem& NavSystem::Get() { return Runtime::Current().Module<NavSystem>(); }

NavSystem* NavSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindModule<NavSystem>() : nullptr;
}

bool NavSystem::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& buildSettings) {
    settings = buildSettings;
    // With no slots left, BindLinks ties none of the explicit input's connections to scene links,
    // and a cleared fromScene_ keeps EnsureMesh from replacing this mesh.
    links_.clear();
    fromScene_ = false;
    sceneDirty_ = false;
    std::string error;
    DetourMesh mesh = NavMeshBuilder::Build(input, settings, error);
    if (!mesh) Debug::LogError("NavMesh.Build: " + error);
    SetMesh(std::move(mesh));
    return mesh_ != nullptr;
}

bool NavSystem::BuildFromScene() {
    fromScene_ = true;
    // Cleared even if the build then fails, so a broken scene is not rebuilt and logged again on
    // each step until its geometry changes.
    sceneDirty_ = false;
    NavMeshBuildInput input;
    for (NavMeshSource* source : Object::FindObjectsOfType<NavMeshSource>()) source->Collect(input);
    links_.clear();
    for (OffMeshLink* link : Object::FindObjectsOfType<OffMeshLink>()) {
        if (!link->isActiveAndEnabled() || !link->Collect(input)) continue;
        // Collect has just appended this link, and links_.size() is still its index, so the area
        // must be set before the slot is pushed. Skipped links take no place in either list, which
        // keeps the two in step for BindLinks.
        input.links.back().area = static_cast<unsigned char>(LinkArea(links_.size()));
        links_.push_back({Ref<OffMeshLink>(link)});
    }
    // A scene without navigation geometry is no error: the old mesh goes without a log entry.
    if (input.empty()) {
        SetMesh(nullptr);
        return false;
    }
    std::string error;
    DetourMesh mesh = NavMeshBuilder::Build(input, settings, error);
    if (!mesh) Debug::LogError("NavMesh.BuildFromScene: " + error);
    SetMesh(std::move(mesh));
    return mesh_ != nullptr;
}

bool NavSystem::EnsureMesh() {
    if (sceneDirty_ && fromScene_) BuildFromScene();
    if (!mesh_) return false;
    SyncLinks();
    return true;
}

bool NavSystem::Project(const Vector3& position, const Vector3& halfExtents, int areaMask, Vector3& onMesh,
                        dtPolyRef& polyRef) const {
    if (!query_) return false;
    const dtQueryFilter filter = Filter(areaMask);
    polyRef = 0;
    float nearest[3];
    // Detour reports success with a zero reference when no polygon lies in the search box, so both
    // must be tested. onMesh is written only on success.
    if (dtStatusFailed(query_->findNearestPoly(&position.x, &halfExtents.x, &filter, &polyRef, nearest)) || !polyRef)
        return false;
    onMesh = Vector3(nearest[0], nearest[1], nearest[2]);
    return true;
}

// Crowd and query go before the old mesh is released, as both point into it. Without a new mesh
// the agents stay registered, so a later call attaches them. Links are bound before the crowd
// starts, so its filters get the current costs. Capacity doubles until all registered agents fit:
// 200 agents take 64 to 256.
void NavSystem::SetMesh(DetourMesh mesh) {
    std::vector<NavMeshAgent*> rejoin = TearDownCrowd(true);
    query_.reset();
    mesh_ = std::move(mesh);
    if (!mesh_) return;
    query_.reset(dtAllocNavMeshQuery());
    query_->init(mesh_.get(), kMaxQueryNodes);
    BindLinks();
    int capacity = capacity_;
    while (capacity < static_cast<int>(agents_.size())) capacity *= 2;
    StartCrowd(capacity, rejoin, true);
}

// Whether an agent was placed is read before Detach. The agents stay in agents_; only their places
// in the crowd are lost.
std::vector<NavMeshAgent*> NavSystem::TearDownCrowd(bool all) {
    std::vector<NavMeshAgent*> rejoin;
    for (NavMeshAgent* a : agents_) {
        if (all || a->crowdIndex_ >= 0) rejoin.push_back(a);
        a->Detach();
    }
    crowd_.reset();
    placed_ = 0;
    return rejoin;
}

// Needs a mesh and an already dropped crowd. The largest registered radius sizes the crowd, with
// 0.1 as the least. Filters are copied in before the agents rejoin, since a fresh crowd knows none
// of the masks.
void NavSystem::StartCrowd(int capacity, const std::vector<NavMeshAgent*>& rejoin, bool meshChanged) {
    float radius = settings.agentRadius;
    for (NavMeshAgent* a : agents_) radius = std::max(radius, a->radius);
    capacity_ = capacity;
    crowd_.reset(dtAllocCrowd());
    crowd_->init(capacity_, std::max(radius, 0.1f), mesh_.get());
    SetAvoidanceQualities(*crowd_);
    ApplyFilters();
    for (NavMeshAgent* a : rejoin) a->Attach(meshChanged);
}

void NavSystem::BindLinks() {
    const dtNavMesh& mesh = *mesh_;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile->header) continue;
        for (int i = 0; i < tile->header->offMeshConCount; ++i) {
            const dtOffMeshConnection& con = tile->offMeshCons[i];
            // The connection's userId is used as the index into links_. A polygon's reference is
            // its tile's base reference combined with its index in the tile.
            if (con.userId < links_.size() && LinkCount(*tile, tile->polys[con.poly]) == 2)
                links_[con.userId].poly = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(con.poly);
        }
    }
    for (const LinkSlot& slot : links_)
        if (!slot.poly)
            Debug::LogWarning("OffMeshLink on '" + slot.link->transform()->GetPath() +
                                  "': an end is not on the navigation mesh, so no agent uses it",
                              slot.link->gameObject());
    SyncLinks();
}

// Runs on every EnsureMesh, so flags and filters are written only on a change. A destroyed link
// counts as closed.
void NavSystem::SyncLinks() {
    bool costsChanged = false;
    for (LinkSlot& slot : links_) {
        const float cost = LinkCost(slot.link.get());
        costsChanged = costsChanged || cost != slot.cost;
        slot.cost = cost;
        const bool open = slot.link && slot.link->activated;
        if (open == slot.open || !slot.poly) continue;
        slot.open = open;
        // Flags of 0 match no include mask, so every filter rejects the polygon while the mesh
        // itself stays as built.
        mesh_->setPolyFlags(slot.poly, open ? kOpenFlags : 0);
    }
    if (costsChanged) ApplyFilters();
}

dtQueryFilter NavSystem::Filter(int areaMask) const {
    dtQueryFilter filter;
    // Masks are tested against polygon flags, which have 16 bits: -1 becomes 0xffff.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    for (size_t i = 0; i < std::min(links_.size(), kLinkAreas); ++i) filter.setAreaCost(LinkArea(i), links_[i].cost);
    return filter;
}

// A filter's slot in the crowd equals its mask's index in filterMasks_. With no crowd yet,
// StartCrowd calls this later.
void NavSystem::ApplyFilters() {
    if (!crowd_) return;
    for (size_t i = 0; i < filterMasks_.size(); ++i)
        *crowd_->getEditableFilter(static_cast<int>(i)) = Filter(filterMasks_[i]);
}

// Registering twice has no effect, and it does not place the agent in the crowd.
void NavSystem::Register(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavSystem::Unregister(NavMeshAgent* agent) { std::erase(agents_, agent); }

int NavSystem::AddToCrowd(const Vector3& position, const dtCrowdAgentParams& params) {
    if (!crowd_) return -1;
    // A Detour crowd has a fixed size, so a full one is replaced by one of twice the capacity, 64
    // to 128. Only placed agents are moved over, and indices from the old crowd no longer hold.
    if (placed_ >= capacity_) StartCrowd(capacity_ * 2, TearDownCrowd(false), false);
    const int index = crowd_->addAgent(&position.x, &params);
    if (index >= 0) ++placed_;
    return index;
}

// The index must belong to an agent still placed, because placed_ drops without a further check.
void NavSystem::RemoveFromCrowd(int index) {
    if (!crowd_ || index < 0) return;
    crowd_->removeAgent(index);
    --placed_;
}

// Equal masks share a slot, and slots are not given back, so the limit counts every distinct mask
// seen so far. Past it the error is logged once and slot 0 is returned.
int NavSystem::FilterSlot(int areaMask) {
    auto it = std::find(filterMasks_.begin(), filterMasks_.end(), areaMask);
    if (it != filterMasks_.end()) return static_cast<int>(it - filterMasks_.begin());
    if (filterMasks_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        if (filterOverflowLogged_) return 0;
        filterOverflowLogged_ = true;
        Debug::LogError("NavMeshAgent: more than " + std::to_string(DT_CROWD_MAX_QUERY_FILTER_TYPE) +
                        " different area masks in use; area mask " + std::to_string(areaMask) +
                        " falls back to all areas");
        return 0;
    }
    filterMasks_.push_back(areaMask);
    const int slot = static_cast<int>(filterMasks_.size() - 1);
    if (crowd_) *crowd_->getEditableFilter(slot) = Filter(areaMask);
    return slot;
}

// Needs a live crowd.
const dtQueryFilter& NavSystem::FilterFor(int slot) const { return *crowd_->getFilter(slot); }

void NavSystem::Advance(float dt) {
    if (!EnsureMesh()) return;
    for (NavMeshAgent* a : agents_) a->BeforeStep();
    // A zero dt skips the crowd update, yet agents still get both calls.
    if (dt > 0.f) crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) a->AfterStep(dt);
}

}  // namespace engine
