#include "engine/nav/nav_mesh_agent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_system.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshAgent);

namespace {

// Crowd steering slows in proportion to the distance left and never quite lands; the last bit is snapped.
constexpr float kSnapDistance = 0.05f;
// An arrived agent pushed this much beyond its stop walks back.
constexpr float kResumeSlack = 0.1f;
// A destination set again this close to the current one is the same destination.
constexpr float kSameDestination = 0.01f;
// A destination that wandered further than this from where the path was last planned to is planned afresh;
// closer ones move the end of the path, which is far cheaper than a search.
constexpr float kReplanDrift = 2.f;
const Vector3 kDestinationExtents(2.f, 4.f, 2.f);
constexpr int kMaxPathCorners = 256;

Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }

float Infinity() { return std::numeric_limits<float>::infinity(); }

const dtCrowdAgent* CrowdAgent(int index) { return NavSystem::Get().crowd()->getAgent(index); }

void SetTarget(dtCrowdAgent& ag, dtPolyRef ref, const Vector3& position) {
    ag.targetRef = ref;
    dtVcopy(ag.targetPos, &position.x);
}

// Slides the end of the agent's corridor over the mesh to the new destination, the way the crowd moves an
// agent. False when a wall or a gap stops it short of a destination the path used to reach: that needs a
// search. A partial path stays partial, its end as near the destination as the slide gets.
bool MovePathEnd(dtCrowdAgent& ag, dtPolyRef ref, const Vector3& position) {
    NavSystem& nav = NavSystem::Get();
    const bool reachedBefore = ag.corridor.getLastPoly() == ag.targetRef;
    if (!ag.corridor.moveTargetPosition(&position.x, nav.query(), &nav.FilterFor(ag.params.queryFilterType)))
        return false;
    const float* end = ag.corridor.getTarget();
    const bool reached = ag.corridor.getLastPoly() == ref && dtVdist2DSqr(end, &position.x) < 1e-6f;
    if (!reached && reachedBefore) return false;
    SetTarget(ag, ref, position);
    return true;
}

}  // namespace

void NavMeshAgent::Reflect(Reflection<NavMeshAgent>& r) {
    r.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType, {"None", "Low", "Medium", "Good", "High"})
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
        .Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink)
        .Field("autoRepath", &NavMeshAgent::autoRepath)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

std::string NavMeshAgent::Validate() const {
    auto number = [](float v) { return std::to_string(v); };
    if (!(radius > 0.f)) return "radius must be above 0, got " + number(radius);
    if (!(height > 0.f)) return "height must be above 0, got " + number(height);
    if (!(speed >= 0.f)) return "speed must not be negative, got " + number(speed);
    if (!(angularSpeed >= 0.f)) return "angularSpeed must not be negative, got " + number(angularSpeed);
    if (!(acceleration >= 0.f)) return "acceleration must not be negative, got " + number(acceleration);
    if (!(stoppingDistance >= 0.f)) return "stoppingDistance must not be negative, got " + number(stoppingDistance);
    if (avoidancePriority < 0 || avoidancePriority > 99)
        return "avoidancePriority must be from 0 to 99, got " + std::to_string(avoidancePriority);
    return {};
}

// ---- lifecycle ----

void NavMeshAgent::OnComponentEnable() {
    NavSystem& nav = NavSystem::Get();
    nav.Register(this);
    registered_ = true;
    ForgetPath();
    warnedOffMesh_ = false;
    position_ = MeshPositionFromTransform();
    // A waiting rebuild places every agent; building here would repeat it for each source still to come.
    if (nav.current()) Place(position_);
}

void NavMeshAgent::OnComponentDisable() {
    NavSystem* nav = NavSystem::Find();
    if (!registered_ || !nav) return;
    Leave();
    nav->Unregister(this);
    registered_ = false;
}

void NavMeshAgent::OnComponentDestroy() { OnComponentDisable(); }

// ---- public ----

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!Ready()) {
        Debug::LogError("NavMeshAgent.SetDestination: '" + gameObject()->name + "' is not on a navigation mesh", this);
        return false;
    }
    return MoveTo(target);
}

Vector3 NavMeshAgent::destination() const { return hasDestination_ ? destination_ : position_; }

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return Infinity();
    if (arrived_ && stoppingDistance <= 0.f) return 0.f;
    const dtCrowdAgent* ag = CrowdAgent(crowdIndex_);
    const float gap = Complete(*ag) ? 0.f : VectorMath::Distance(ToVector(ag->corridor.getTarget()), destination_);
    return FullPathLength() + gap;
}

bool NavMeshAgent::pathPending() const {
    return hasDestination_ && crowdIndex_ >= 0 && !PathKnown() && Planning(*CrowdAgent(crowdIndex_));
}

bool NavMeshAgent::hasPath() const {
    if (!hasDestination_ || crowdIndex_ < 0) return false;
    const dtCrowdAgent* ag = CrowdAgent(crowdIndex_);
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID || (PathKnown() && Planning(*ag));
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    if (!hasPath()) return NavMeshPathStatus::PathInvalid;
    // While a path is replanned the one being followed still tells.
    return Planning(*CrowdAgent(crowdIndex_)) ? followed_ : PlannedStatus();
}

NavMeshPathStatus NavMeshAgent::PlannedStatus() const {
    return Complete(*CrowdAgent(crowdIndex_)) ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
}

bool NavMeshAgent::Planning(const dtCrowdAgent& agent) {
    const unsigned char state = agent.targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::Complete(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_VALID && agent.corridor.getLastPoly() == agent.targetRef;
}

void NavMeshAgent::SetIsStopped(bool value) { isStopped_ = value; }

Vector3 NavMeshAgent::velocity() const {
    return crowdIndex_ < 0 ? kVectorZero : ToVector(CrowdAgent(crowdIndex_)->vel);
}

Vector3 NavMeshAgent::desiredVelocity() const {
    return crowdIndex_ < 0 ? kVectorZero : ToVector(CrowdAgent(crowdIndex_)->dvel);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!registered_) return false;
    NavSystem& nav = NavSystem::Get();
    nav.EnsureMesh();
    Vector3 onMesh;
    dtPolyRef ref = 0;
    // A failed warp leaves the agent where it was.
    if (!nav.Project(position, PlacementExtents(), areaMask, onMesh, ref)) return false;
    Leave();
    ForgetPath();
    return Place(onMesh);
}

void NavMeshAgent::ResetPath() {
    ForgetPath();
    if (crowdIndex_ >= 0) NavSystem::Get().crowd()->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::isOnNavMesh() const { return Ready(); }

bool NavMeshAgent::isOnOffMeshLink() const {
    return crowdIndex_ >= 0 && CrowdAgent(crowdIndex_)->state == DT_CROWDAGENT_STATE_OFFMESH;
}

// ---- crowd bookkeeping ----

bool NavMeshAgent::Ready() const {
    if (!registered_) return false;
    NavSystem::Get().EnsureMesh();
    return crowdIndex_ >= 0;
}

bool NavMeshAgent::Place(const Vector3& position) {
    NavSystem& nav = NavSystem::Get();
    Vector3 onMesh;
    dtPolyRef ref = 0;
    if (!nav.Project(position, PlacementExtents(), areaMask, onMesh, ref)) {
        if (!warnedOffMesh_)
            Debug::LogWarning("NavMeshAgent: '" + gameObject()->name + "' is not close enough to a navigation mesh",
                              this);
        warnedOffMesh_ = true;
        return false;
    }
    crowdIndex_ = nav.AddToCrowd(onMesh, Params());
    if (crowdIndex_ < 0) return false;
    position_ = ToVector(CrowdAgent(crowdIndex_)->npos);
    warnedOffMesh_ = false;
    WriteTransform(0.f);
    return true;
}

void NavMeshAgent::Leave() {
    if (crowdIndex_ < 0) return;
    NavSystem::Get().RemoveFromCrowd(crowdIndex_);
    crowdIndex_ = -1;
}

void NavMeshAgent::Attach(bool meshChanged) {
    PlaceAgain(updatePosition ? MeshPositionFromTransform() : position_, !meshChanged || autoRepath);
}

void NavMeshAgent::PlaceAgain(const Vector3& position, bool keepDestination) {
    const bool replan = hasDestination_ && keepDestination;
    const Vector3 target = destination_;
    ForgetPath();
    if (Place(position) && replan) MoveTo(target);
}

void NavMeshAgent::ForgetPath() {
    hasDestination_ = arrived_ = endKnown_ = false;
    followed_ = NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::MoveTo(const Vector3& target) {
    NavSystem& nav = NavSystem::Get();
    Vector3 onMesh;
    dtPolyRef ref = 0;
    if (!nav.Project(target, kDestinationExtents, areaMask, onMesh, ref)) return false;
    dtCrowdAgent& ag = *nav.crowd()->getEditableAgent(crowdIndex_);
    const bool following = ag.targetState != DT_CROWDAGENT_TARGET_NONE && ag.targetState != DT_CROWDAGENT_TARGET_FAILED;
    if (hasDestination_ && following && VectorMath::Distance(onMesh, destination_) < kSameDestination) return true;
    const bool underWay = hasDestination_ && following;
    if (!underWay) followed_ = NavMeshPathStatus::PathInvalid;
    destination_ = onMesh;
    hasDestination_ = true;
    arrived_ = false;
    // A search under way picks the new end up; a path already there has its end moved when that is enough.
    if (underWay && Planning(ag)) {
        SetTarget(ag, ref, onMesh);
        return true;
    }
    if (underWay && VectorMath::Distance(onMesh, plannedTo_) < kReplanDrift && MovePathEnd(ag, ref, onMesh))
        return true;
    // The agent keeps following its old path (followed_) until the crowd has planned the new one.
    plannedTo_ = onMesh;
    nav.crowd()->requestMoveTarget(crowdIndex_, ref, &onMesh.x);
    return true;
}

Vector3 NavMeshAgent::PlacementExtents() const {
    const float side = std::max(radius * 2.f, 1.f);
    return Vector3(side, std::max(height, 2.f), side);
}

Vector3 NavMeshAgent::MeshPositionFromTransform() const {
    return transform()->position() - Vector3(0.f, baseOffset, 0.f);
}

dtCrowdAgentParams NavMeshAgent::Params() const {
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = height;
    p.maxAcceleration = acceleration;
    p.maxSpeed = MaxSpeed();
    p.collisionQueryRange = radius * 12.f;
    p.pathOptimizationRange = radius * 30.f;
    // Lower priority numbers matter more: they push others aside rather than keep their distance.
    p.separationWeight = 2.f * static_cast<float>(std::clamp(avoidancePriority, 0, 99)) / 50.f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(obstacleAvoidanceType) - 1);
    }
    p.queryFilterType = static_cast<unsigned char>(NavSystem::Get().FilterSlot(areaMask));
    return p;
}

float NavMeshAgent::MaxSpeed() const {
    if (isStopped_ || arrived_) return 0.f;
    if (!autoBraking || !endKnown_) return speed;
    return std::min(speed, std::sqrt(2.f * acceleration * std::max(0.f, cornerDistance_ - stoppingDistance)));
}

// ---- per frame ----

void NavMeshAgent::BeforeStep() {
    Transform* t = transform();
    if (updatePosition && t->version() != writtenVersion_) {
        writtenVersion_ = t->version();
        // Code moved the transform: the agent follows, keeping its destination.
        if (t->position() != writtenPosition_) {
            Leave();
            position_ = MeshPositionFromTransform();
            PlaceAgain(position_, true);
        }
    }
    if (crowdIndex_ < 0) return;
    const dtCrowdAgentParams params = Params();
    heldStill_ = params.maxSpeed <= 0.f;
    NavSystem::Get().crowd()->updateAgentParameters(crowdIndex_, &params);
}

void NavMeshAgent::AfterStep(float dt) {
    if (crowdIndex_ < 0) return;
    position_ = ToVector(CrowdAgent(crowdIndex_)->npos);
    // The crowd starts agents over a link whatever their speed, and one held at speed 0 would never get
    // across: put it back where it stands, still stopped, still going to its destination.
    if (heldStill_ && isOnOffMeshLink()) {
        Leave();
        PlaceAgain(position_, true);
        return;
    }
    if (dt > 0.f) CheckArrival();
    if (hasDestination_ && CrowdAgent(crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID)
        followed_ = PlannedStatus();
    WriteTransform(dt);
}

void NavMeshAgent::CheckArrival() {
    const dtCrowdAgent* ag = CrowdAgent(crowdIndex_);
    endKnown_ = false;
    if (!hasPath()) return;
    float distance = 0.f;
    Vector3 from = position_;
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vector3 corner = ToVector(&ag->cornerVerts[i * 3]);
        distance += VectorMath::Distance(from, corner);
        from = corner;
    }
    // Corners closer than a centimetre are dropped, so none left means the end is right here.
    if (ag->ncorners == 0) distance = VectorMath::Distance(position_, ToVector(ag->corridor.getTarget()));
    endKnown_ = ag->ncorners == 0 || (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!endKnown_) return;
    cornerDistance_ = distance;
    const float threshold = stoppingDistance > 0.f ? stoppingDistance : kSnapDistance;
    // The end of a partial path is only as near as the agent gets; it brakes there but has not arrived.
    if (!arrived_ && distance <= threshold && Complete(*ag)) {
        arrived_ = true;
        if (stoppingDistance <= 0.f) Snap();
    } else if (arrived_ && distance > threshold + kResumeSlack) {
        arrived_ = false;
    }
}

void NavMeshAgent::Snap() {
    NavSystem& nav = NavSystem::Get();
    dtCrowdAgent* ag = nav.crowd()->getEditableAgent(crowdIndex_);
    ag->corridor.movePosition(ag->corridor.getTarget(), nav.query(), &nav.FilterFor(ag->params.queryFilterType));
    dtVcopy(ag->npos, ag->corridor.getPos());
    dtVset(ag->vel, 0.f, 0.f, 0.f);
    dtVset(ag->dvel, 0.f, 0.f, 0.f);
    dtVset(ag->nvel, 0.f, 0.f, 0.f);
    position_ = ToVector(ag->npos);
    cornerDistance_ = 0.f;
}

void NavMeshAgent::WriteTransform(float dt) {
    Transform* t = transform();
    if (updatePosition) {
        const Vector3 p = position_ + Vector3(0.f, baseOffset, 0.f);
        if (p != t->position()) t->SetPosition(p);
    }
    const Vector3 v = velocity();
    const Vector3 flat(v.x, 0.f, v.z);
    // Only a moving agent turns, so a stopped one keeps whatever rotation code gave it.
    if (updateRotation && dt > 0.f && !isStopped_ && !arrived_ && VectorMath::SqrMagnitude(flat) > 1e-4f) {
        const Quaternion facing = QuaternionMath::LookRotation(flat);
        t->SetRotation(QuaternionMath::RotateTowards(t->rotation(), facing, angularSpeed * dt));
    }
    writtenVersion_ = t->version();
    writtenPosition_ = t->position();
}

float NavMeshAgent::FullPathLength() const {
    NavSystem& nav = NavSystem::Get();
    const dtCrowdAgent* ag = CrowdAgent(crowdIndex_);
    float corners[kMaxPathCorners * 3];
    unsigned char flags[kMaxPathCorners];
    dtPolyRef refs[kMaxPathCorners];
    int count = 0;
    const dtStatus status =
        nav.query()->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                      ag->corridor.getPathCount(), corners, flags, refs, &count, kMaxPathCorners);
    if (dtStatusFailed(status) || (status & DT_BUFFER_TOO_SMALL)) return Infinity();
    float distance = 0.f;
    Vector3 from = position_;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = ToVector(&corners[i * 3]);
        distance += VectorMath::Distance(from, corner);
        from = corner;
    }
    return distance;
}

}  // namespace engine
