/*
 * Flies a pattern of points in search of the player until it is seen or time runs out.
 * StartSearching pins the points in place, sends the agent to the current one and starts a timer;
 * Update then moves on from point to point and looks for the player each frame. Both endings only
 * tell the states controller, whose entry into the next state calls StopSearching. That hangs the
 * points back on the helicopter, stops the agent and cancels the timer.
 */
#include "game/vehicles/helicopter_search.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/vehicles/helicopter_attack.h"
#include "game/vehicles/helicopter_chase.h"
#include "game/vehicles/helicopter_route.h"
#include "game/vehicles/helicopter_states_controller.h"

namespace game {

namespace {
std::string Text(engine::Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
}  // namespace

void HelicopterSearch::Reflect(engine::Reflection<HelicopterSearch>& r) {
    r.Field("searchingWaypointsList", &HelicopterSearch::searchingWaypointsList)
        .Field("searchingWaypointsParentTransform", &HelicopterSearch::searchingWaypointsParentTransform)
        .Field("layerMask", &HelicopterSearch::layerMask)
        .Field("secondsToStopSearching", &HelicopterSearch::secondsToStopSearching)
        .Field("helicopterStates", &HelicopterSearch::helicopterStates)
        .Field("navMeshAgent", &HelicopterSearch::navMeshAgent)
        .Field("playerTransform", &HelicopterSearch::playerTransform)
        .Field("turretPointTransform", &HelicopterSearch::turretPointTransform)
        .Field("chaseDistance", &HelicopterSearch::chaseDistance)
        .Field("waypointsCounter", &HelicopterSearch::waypointsCounter)
        .Field("startFlying", &HelicopterSearch::startFlying)
        .Method("StartSearching", &HelicopterSearch::StartSearching)
        .Method("StopSearching", &HelicopterSearch::StopSearching)
        .Method("SetWaypointsAsChildren", &HelicopterSearch::SetWaypointsAsChildren)
        .Method("StartedToFly", &HelicopterSearch::StartedToFly)
        .Method("SetUpHelicopterSearch", &HelicopterSearch::SetUpHelicopterSearch);
}

std::string HelicopterSearch::Validate() const {
    // Negated so that NaN is refused as well.
    if (!(secondsToStopSearching >= 0.f)) return "secondsToStopSearching must not be negative";
    if (waypointsCounter < 0) return "waypointsCounter must not be negative";
    return {};
}

void HelicopterSearch::SetUpHelicopterSearch() {
    FindPoints();
    secondsToStopSearching = 15.f;
}

void HelicopterSearch::FindPoints() {
    static constexpr const char* kParent = "SearchingWaypointsParent";
    // Emptied first, so a second run does not list the points twice.
    searchingWaypointsList.clear();
    searchingWaypointsParentTransform = nullptr;
    for (auto& point :
         HelicopterRoute::Descendants(HelicopterRoute::Named(HelicopterRoute::kAuxObjects), "SearchingWaypoint")) {
        // The parent's own name starts with the text searched for, so it can turn up among the
        // results; it is kept out of the route.
        if (point->gameObject()->name == kParent) searchingWaypointsParentTransform = point;
        else searchingWaypointsList.push_back(point);
    }
}

// A level that placed the helicopter without running its set-up gets the points by name now.
void HelicopterSearch::Start() {
    if (searchingWaypointsList.empty()) FindPoints();
    if (!helicopterStates) helicopterStates = GetComponent<HelicopterStatesController>();
    if (!navMeshAgent) navMeshAgent = GetComponent<engine::NavMeshAgent>();
    // The chase component's player replaces whatever was set, while the turret point is taken only
    // if none was given.
    if (auto* chase = GetComponent<HelicopterChase>()) playerTransform = chase->GetPlayerTransform();
    if (auto* attack = GetComponent<HelicopterAttack>(); attack && !turretPointTransform)
        turretPointTransform = attack->GetTurretPointTransform();
    // Read once: when the controller later holds its ranges at 0 for a while, the sight ray keeps
    // its length.
    if (helicopterStates) chaseDistance = helicopterStates->GetChasingDistance();
}

void HelicopterSearch::StartSearching() {
    // Points still riding with the helicopter would move ahead of it as it flies, so they change
    // parent before the first destination is set. Without a parent transform they stay attached.
    HelicopterRoute::Reparent(searchingWaypointsList, searchingWaypointsParentTransform.get());
    HeadFor(false);
    startFlying = true;
    if (navMeshAgent) navMeshAgent->SetIsStopped(false);
    // StopSearching cancels the timer by this same name, so the two strings must match.
    StartRoutine("StopSearchingByTime", StopSearchingByTime());
}

void HelicopterSearch::StopSearching() {
    // The controller also calls this when no search is running, to clear up before another state.
    // A behaviour that needs the agent moving must start after it.
    SetWaypointsAsChildren();
    if (navMeshAgent) navMeshAgent->SetIsStopped(true);
    startFlying = false;
    StopRoutine("StopSearchingByTime");
}

void HelicopterSearch::SetWaypointsAsChildren() { HelicopterRoute::Reparent(searchingWaypointsList, transform()); }

void HelicopterSearch::Update() {
    if (!startFlying) return;
    // Arrival counts from 10 units away, so the agent turns to the next point before it reaches
    // this one.
    if (navMeshAgent && navMeshAgent->remainingDistance() <= kNextPointDistance) HeadFor(true);
    LookForPlayer();
}

void HelicopterSearch::HeadFor(bool next) {
    if (next) HelicopterRoute::GoToNext(navMeshAgent.get(), searchingWaypointsList, waypointsCounter);
    else HelicopterRoute::GoTo(navMeshAgent.get(), searchingWaypointsList, waypointsCounter);
    if (navMeshAgent) engine::Debug::LogDebug("Destination: " + Text(navMeshAgent->destination()), this);
}

void HelicopterSearch::LookForPlayer() {
    if (!turretPointTransform || !playerTransform) return;
    if (!HelicopterAttack::SightRay(*turretPointTransform, *playerTransform, chaseDistance, layerMask, hit)) return;
    engine::Debug::LogDebug(hit.collider->tag(), this);
    // A hit on a collider with another tag leaves the search running.
    if (hit.collider->CompareTag("Player") && helicopterStates) helicopterStates->FromSearchToChase();
}

engine::Routine HelicopterSearch::StopSearchingByTime() {
    co_await engine::WaitForSeconds{secondsToStopSearching};
    if (helicopterStates) helicopterStates->FromSearchToFly();
}

ENGINE_REGISTER_COMPONENT(HelicopterSearch);

}  // namespace game
