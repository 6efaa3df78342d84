/*
 * Flies the helicopter by steering a nav mesh agent along a list of waypoints while raising or
 * lowering the agent's base offset. Start fills the references that are still empty, hands both
 * speeds to the agent and launches the take-off routine, whose end sets startMoving. From then on
 * Update patrols while that flag is true, and StopFlying and ContinueFlying switch it off and on
 * together with the agent. Height changes run as routines, one step a frame.
 */
#include "game/vehicles/helicopter_movement.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/vehicles/helicopter_animations.h"
#include "game/vehicles/helicopter_route.h"
#include "game/vehicles/helicopter_search.h"
#include "game/vehicles/helicopter_secondary_attack.h"

namespace game {

void HelicopterMovement::Reflect(engine::Reflection<HelicopterMovement>& r) {
    r.Field("navMeshAgent", &HelicopterMovement::navMeshAgent)
        .Field("takeOffDistanceLimit", &HelicopterMovement::takeOffDistanceLimit)
        .Field("movementSpeed", &HelicopterMovement::movementSpeed)
        .Field("rotationSpeed", &HelicopterMovement::rotationSpeed)
        .Field("waypointsList", &HelicopterMovement::waypointsList)
        .Field("distanceToGoDown", &HelicopterMovement::distanceToGoDown)
        .Field("stopMoving", &HelicopterMovement::stopMoving)
        .Field("startMoving", &HelicopterMovement::startMoving)
        .Field("waypointsCounter", &HelicopterMovement::waypointsCounter)
        .Field("originalPosition", &HelicopterMovement::originalPosition)
        .Field("flyingPosition", &HelicopterMovement::flyingPosition)
        .Field("helicopterAnimations", &HelicopterMovement::helicopterAnimations)
        .Field("helicopterSearch", &HelicopterMovement::helicopterSearch)
        .Field("helicopterSecondaryAttack", &HelicopterMovement::helicopterSecondaryAttack)
        .Method("StopFlying", &HelicopterMovement::StopFlying)
        .Method("ContinueFlying", &HelicopterMovement::ContinueFlying)
        .Method("GoDownToAttack", &HelicopterMovement::GoDownToAttack)
        .Method("GoUpAgain", &HelicopterMovement::GoUpAgain)
        .Method("StartTakingOff", &HelicopterMovement::StartTakingOff)
        .Method("SetupHelicopterMovement", &HelicopterMovement::SetupHelicopterMovement);
}

std::string HelicopterMovement::Validate() const {
    // The speed tests are negated so that NaN, which fails any >= comparison, is refused too; 0
    // passes.
    if (!(movementSpeed >= 0.f)) return "movementSpeed must not be negative";
    if (!(rotationSpeed >= 0.f)) return "rotationSpeed must not be negative";
    if (waypointsCounter < 0) return "waypointsCounter must not be negative";
    return {};
}

void HelicopterMovement::SetupHelicopterMovement() {
    FindWaypoints();
    takeOffDistanceLimit = 24.f;
    movementSpeed = 10.f;
    rotationSpeed = 100.f;
    distanceToGoDown = 18.f;
}

void HelicopterMovement::FindWaypoints() {
    engine::Transform* aux = HelicopterRoute::Named(HelicopterRoute::kAuxObjects);
    // Only the first child of aux holds the patrol. With no aux or no child the list ends up
    // empty, and GoTo then leaves the agent's destination alone.
    waypointsList = aux && aux->childCount() > 0 ? HelicopterRoute::Descendants(aux->GetChild(0))
                                                 : HelicopterRoute::Points{};
}

// A level that placed the helicopter without running its set-up gets the points by name now.
void HelicopterMovement::Start() {
    originalPosition = transform()->position();
    if (waypointsList.empty()) FindWaypoints();
    if (!navMeshAgent) navMeshAgent = GetComponent<engine::NavMeshAgent>();
    if (!helicopterAnimations) helicopterAnimations = GetComponent<HelicopterAnimations>();
    if (!helicopterSearch) helicopterSearch = GetComponent<HelicopterSearch>();
    if (!helicopterSecondaryAttack) helicopterSecondaryAttack = GetComponent<HelicopterSecondaryAttack>();
    if (navMeshAgent) {
        // The agent gets the speeds once, here; a later change to the two fields does not reach it
        // from this class.
        navMeshAgent->speed = movementSpeed;
        navMeshAgent->angularSpeed = rotationSpeed;
    }
    StartTakingOff();
}

void HelicopterMovement::Update() {
    if (startMoving) Patrol();
    if (stopMoving) {
        stopMoving = false;
        StopFlying();
    }
}

void HelicopterMovement::StopFlying() {
    if (navMeshAgent) navMeshAgent->SetIsStopped(true);
    // With the flag down Patrol no longer advances the counter or redirects the agent, which the
    // search and the bombing run can steer as well.
    startMoving = false;
}

void HelicopterMovement::ContinueFlying() {
    // Heads for the point the counter already names, not the one after it: the agent may have been
    // sent elsewhere since StopFlying.
    GoToWaypoint();
    startMoving = true;
    if (navMeshAgent) navMeshAgent->SetIsStopped(false);
}

void HelicopterMovement::GoDownToAttack() { StartRoutine("GoDown", ChangeHeight(-kHeightStep, distanceToGoDown)); }
void HelicopterMovement::GoUpAgain() { StartRoutine("GoUp", ChangeHeight(kHeightStep, takeOffDistanceLimit)); }
void HelicopterMovement::StartTakingOff() { StartRoutine("TakeOff", TakeOff()); }

engine::Routine HelicopterMovement::ChangeHeight(float step, float limit) {
    for (bool first = true;; first = false) {
        while (engine::Time::timeScale() == 0.f) co_await engine::EndOfFrame{};
        if (!navMeshAgent) co_return;
        float& height = navMeshAgent->baseOffset;
        // The sign of step picks the side of the limit that ends the change. Going down from 18.1
        // with a limit of 18, the first pass moves to 17.9 untested; the second finds 17.9 <= 18,
        // moves on to 17.7 and ends.
        const bool reached = !first && (step < 0.f ? height <= limit : height >= limit);
        height += step;
        if (reached) co_return;
        co_await engine::EndOfFrame{};
    }
}

engine::Routine HelicopterMovement::TakeOff() {
    if (helicopterAnimations) helicopterAnimations->StartBackTilt();
    co_await ChangeHeight(kHeightStep, takeOffDistanceLimit);
    // ChangeHeight also returns when the agent is missing. The climb is then unfinished, so the
    // patrol must not begin.
    if (navMeshAgent) EndTakeOff();
}

void HelicopterMovement::EndTakeOff() {
    flyingPosition = transform()->position();
    startMoving = true;
    if (helicopterAnimations) helicopterAnimations->StopTilts();
    // The search and bombing points are hung on the helicopter only now, so the offsets they ride
    // with are those at the end of the climb.
    if (helicopterSearch) helicopterSearch->SetWaypointsAsChildren();
    if (helicopterSecondaryAttack) helicopterSecondaryAttack->SetPointsAsChildren();
    GoToWaypoint();
}

void HelicopterMovement::Patrol() {
    if (navMeshAgent && navMeshAgent->remainingDistance() == 0.f)
        HelicopterRoute::GoToNext(navMeshAgent.get(), waypointsList, waypointsCounter);
}

void HelicopterMovement::GoToWaypoint() { HelicopterRoute::GoTo(navMeshAgent.get(), waypointsList, waypointsCounter); }

ENGINE_REGISTER_COMPONENT(HelicopterMovement);

}  // namespace game
