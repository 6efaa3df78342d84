#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/reflection_fwd.h"
#include "engine/math/types.h"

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
    bool autoTraverseOffMeshLink = true;  // read by content; built meshes carry no off-mesh links yet
    bool autoRepath = true;               // replan on a rebuilt mesh rather than drop the path
    int areaMask = -1;
    bool updatePosition = true;
    bool updateRotation = true;

    static void Reflect(Reflection<NavMeshAgent>& r);
    // Checked once after loading: sizes above 0, speeds and distances not negative, priority 0..99.
    std::string Validate() const;

    // Projects the target onto the mesh and plans a path there; false when either end is off the mesh.
    bool SetDestination(Vector3 target);
    // The projected destination; the agent's own position without one.
    Vector3 destination() const;
    // Along the whole path; infinity while it is unknown (no path, or still being planned). Exactly 0 on arrival
    // without a stopping distance; with one, about that distance once it has stopped.
    float remainingDistance() const;
    bool pathPending() const;
    bool hasPath() const;
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool value);
    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    // Teleports onto the mesh near position and drops the path; false when there is no mesh there.
    bool Warp(Vector3 position);
    void ResetPath();
    bool isOnNavMesh() const;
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
    void RequestDestination();
    void CheckArrival();
    void Snap();
    void WriteTransform(float dt);
    float MaxSpeed() const;
    dtCrowdAgentParams Params() const;
    float FullPathLength() const;
    Vector3 MeshPositionFromTransform() const;
    // How far from the mesh an agent may be put down.
    Vector3 PlacementExtents() const;

    int crowdIndex_ = -1;
    bool registered_ = false;
    Vector3 position_{0.f};
    bool hasDestination_ = false;
    Vector3 destination_{0.f};
    bool isStopped_ = false;
    bool arrived_ = false;
    bool endKnown_ = false;       // the crowd's corners reach the end of the path
    float cornerDistance_ = 0.f;  // distance left through those corners
    bool warnedOffMesh_ = false;
    uint64_t writtenVersion_ = UINT64_MAX;
    Vector3 writtenPosition_{0.f};
};

}  // namespace engine
