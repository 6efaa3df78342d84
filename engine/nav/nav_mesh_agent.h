#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/types.h"
#include "engine/nav/nav_mesh_path.h"

struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace engine {

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance,
};

// Walks its object over the navigation mesh in the runtime's crowd. Moves in scaled time after LateUpdate.
class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;
    float angularSpeed = 120.f;  // degrees per second
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.f;
    float baseOffset = 0.f;  // the transform sits this far above the mesh
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int avoidancePriority = 50;           // 0 most important .. 99 least: lower numbers keep less distance from others
    // Read by content. The crowd always carries an agent over an off-mesh link by itself; there is no manual
    // traverse, so false behaves like true.
    bool autoTraverseOffMeshLink = true;
    bool autoRepath = true;               // replan on a rebuilt mesh rather than drop the path
    int areaMask = -1;
    bool updatePosition = true;
    bool updateRotation = true;

    static void Reflect(Reflection<NavMeshAgent>& r);
    // Checked once after loading: sizes above 0, speeds and distances not negative, priority 0..99.
    std::string Validate() const;

    // Projects the target onto the mesh and plans a path there; false when either end is off the mesh.
    // Made to be called every frame with a moving target: within a centimetre of the current destination
    // it changes nothing (the path, its progress and an arrival stay); a target that moved a little slides
    // the end of the current path over the mesh; only one that wandered off (two metres from where the
    // path was planned to) or went where the slide cannot follow (behind a wall) is planned afresh.
    bool SetDestination(Vector3 target);
    // The projected destination; the agent's own position without one.
    Vector3 destination() const;
    // Along the whole path; infinity while it is unknown (no path, or still being planned). Exactly 0 on arrival
    // without a stopping distance; with one, about that distance once it has stopped. A partial path adds the
    // straight gap from its end to the destination, so an agent stuck at the end of one never reads as arrived.
    float remainingDistance() const;
    // A path to a first destination is being searched. An agent given a new destination while under way,
    // or whose path the crowd replans, keeps following the path it has: hasPath stays true, nothing pends.
    bool pathPending() const;
    bool hasPath() const;
    // Complete when the path leads to the destination, partial when it ends short of it (the destination
    // cannot be reached, the agent gets as near as it can), invalid without a path.
    NavMeshPathStatus pathStatus() const;
    bool isStopped() const { return isStopped_; }
    // A stopped agent brakes to a halt and keeps its path; at the start of a link it waits there too.
    void SetIsStopped(bool value);
    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    // Teleports onto the mesh near position and drops the path; false when there is no mesh there.
    bool Warp(Vector3 position);
    void ResetPath();
    bool isOnNavMesh() const;
    // Being carried over an OffMeshLink: from reaching its start until it stands at its end.
    bool isOnOffMeshLink() const;
    // Where the simulation has the agent (on the mesh, without baseOffset), also with updatePosition off.
    Vector3 nextPosition() const { return position_; }

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    friend class NavSystem;

    // Driven by NavSystem.
    void Detach() { crowdIndex_ = -1; }
    void Attach(bool meshChanged);
    void BeforeStep();
    void AfterStep(float dt);

    bool Ready() const;
    bool Place(const Vector3& position);
    void Leave();
    // Puts the agent down anew, planning again to its destination when asked to.
    void PlaceAgain(const Vector3& position, bool keepDestination);
    void ForgetPath();
    bool MoveTo(const Vector3& target);
    void CheckArrival();
    void Snap();
    void WriteTransform(float dt);
    float MaxSpeed() const;
    dtCrowdAgentParams Params() const;
    float FullPathLength() const;
    // A path is being searched for (a new destination, or the crowd replanning one).
    static bool Planning(const dtCrowdAgent& agent);
    // The crowd's request is planned and the corridor ends on the destination's polygon.
    static bool Complete(const dtCrowdAgent& agent);
    bool PathKnown() const { return followed_ != NavMeshPathStatus::PathInvalid; }
    NavMeshPathStatus PlannedStatus() const;
    Vector3 MeshPositionFromTransform() const;
    // How far from the mesh an agent may be put down.
    Vector3 PlacementExtents() const;

    int crowdIndex_ = -1;
    bool registered_ = false;
    Vector3 position_{0.f};
    bool hasDestination_ = false;
    Vector3 destination_{0.f};
    Vector3 plannedTo_{0.f};      // where the last path search went
    bool isStopped_ = false;
    bool arrived_ = false;
    // The status of the last path the crowd planned to the destination; invalid before the first one. While
    // it is replanned, the agent has this path.
    NavMeshPathStatus followed_ = NavMeshPathStatus::PathInvalid;
    bool endKnown_ = false;       // the crowd's corners reach the end of the path
    float cornerDistance_ = 0.f;  // distance left through those corners
    bool warnedOffMesh_ = false;
    bool heldStill_ = false;      // the crowd was told a speed of 0 this step
    uint64_t writtenVersion_ = UINT64_MAX;
    Vector3 writtenPosition_{0.f};
};

}  // namespace engine
