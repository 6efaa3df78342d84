/*
 * Moves a flying object by changing its transform directly, partly in Update and partly in
 * routines. Update works through the request flags in a fixed order, and the Start...State methods
 * switch behaviour by rewriting those flags. Turning and flying hand over to each other:
 * RotateToPoint sets the flag for forward flight once aligned, and reaching a point sets the flag
 * for the next turn. Height changes for take-off, landing and obstacles run in TakeOff, FlyUp and
 * Descend beside the flag-driven steps. Start has to record the original position first, since
 * take-off and landing are measured from it.
 */
#include "game/vehicles/flying_movement_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "engine/physics/physics.h"
#include "game/vehicles/flying_object_states_controller.h"

namespace game {

using engine::QuaternionMath;
using engine::Time;
using engine::Vector3;
using engine::VectorMath;

namespace {
constexpr float kAlignedDegrees = 0.5f;   // a turn this close counts as done
constexpr float kEightEntryReach = 5.f;   // the entry point of the figure-eight is reached this close
constexpr float kPassingLookAhead = 10.f; // how much farther the ray looks for a second obstacle

// Returns null for an index outside the list and for an empty slot. Update then skips the turn and
// Reached answers false, so an empty patrol list leaves the object flying straight on.
engine::Transform* PointAt(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) return nullptr;
    return list[index]->transform();
}

// Wraps to the beginning: with 3 points, 1 is followed by 2 and 2 by 0. The test for an empty list
// avoids a modulo by zero.
int Next(int counter, size_t count) { return count == 0 ? 0 : (counter + 1) % static_cast<int>(count); }
}  // namespace

// The four state names are listed in the order of the AvoidingState enumerators; keep both in step
// when one changes.
void FlyingMovementController::Reflect(engine::Reflection<FlyingMovementController>& r) {
    r.Field("takeOffSpeed", &FlyingMovementController::takeOffSpeed)
        .Field("takeOffDistanceLimit", &FlyingMovementController::takeOffDistanceLimit)
        .Field("landingSpeed", &FlyingMovementController::landingSpeed)
        .Field("movementSpeed", &FlyingMovementController::movementSpeed)
        .Field("rotationSpeed", &FlyingMovementController::rotationSpeed)
        .Field("waypointsList", &FlyingMovementController::waypointsList)
        .Field("searchingWaypointsList", &FlyingMovementController::searchingWaypointsList)
        .Field("searchingWaypointsParent", &FlyingMovementController::searchingWaypointsParent)
        .Field("distanceToWaypoint", &FlyingMovementController::distanceToWaypoint)
        .Field("searchingWaypointsPositionsArray", &FlyingMovementController::searchingWaypointsPositionsArray)
        .Field("pointToStartDetection", &FlyingMovementController::pointToStartDetection)
        .Field("rangeToDetect", &FlyingMovementController::rangeToDetect)
        .Field("obstaclesLayerMask", &FlyingMovementController::obstaclesLayerMask)
        .Field("playerTransform", &FlyingMovementController::playerTransform)
        .Field("size", &FlyingMovementController::size)
        .Field("eightMovementSpeed", &FlyingMovementController::eightMovementSpeed)
        .Field("followObject", &FlyingMovementController::followObject)
        .Field("_trfollowObj", &FlyingMovementController::_trfollowObj)
        .Field("offsetFollow", &FlyingMovementController::offsetFollow)
        .Field("minorXValueForShoot", &FlyingMovementController::minorXValueForShoot)
        .Field("maximumXValueForShoot", &FlyingMovementController::maximumXValueForShoot)
        .Field("_tr", &FlyingMovementController::_tr)
        .Field("t", &FlyingMovementController::t)
        .Field("heigth", &FlyingMovementController::heigth)
        .Field("flyingObjectStatesController", &FlyingMovementController::flyingObjectStatesController)
        .Field("originalPosition", &FlyingMovementController::originalPosition)
        .Field("flyingPosition", &FlyingMovementController::flyingPosition)
        .Field("waypointCounter", &FlyingMovementController::waypointCounter)
        .Field("searchingWaypointCounter", &FlyingMovementController::searchingWaypointCounter)
        .Field("avoidingState", &FlyingMovementController::avoidingState,
               {"startChecking", "foundObstacle", "passingObstacle", "aboveObject"})
        .Field("firstPositionToEight", &FlyingMovementController::firstPositionToEight)
        .Field("startTakingOff", &FlyingMovementController::startTakingOff)
        .Field("startLanding", &FlyingMovementController::startLanding)
        .Field("startMoving", &FlyingMovementController::startMoving)
        .Field("startRotatingToPoint", &FlyingMovementController::startRotatingToPoint)
        .Field("startCheckingObstacles", &FlyingMovementController::startCheckingObstacles)
        .Field("startChasingPlayer", &FlyingMovementController::startChasingPlayer)
        .Field("startSearching", &FlyingMovementController::startSearching)
        .Field("startRotatingToSearchPoint", &FlyingMovementController::startRotatingToSearchPoint)
        .Field("setParent", &FlyingMovementController::setParent)
        .Field("startEightMovement", &FlyingMovementController::startEightMovement)
        .Field("startAttacking", &FlyingMovementController::startAttacking)
        .Field("firstMovementToEight", &FlyingMovementController::firstMovementToEight)
        .Field("getFirstPositionTiEight", &FlyingMovementController::getFirstPositionTiEight)
        .Field("canShoot", &FlyingMovementController::canShoot)
        .Field("attackType", &FlyingMovementController::attackType)
        .Field("xValue", &FlyingMovementController::xValue)
        .Method("StartAttackState", &FlyingMovementController::StartAttackState)
        .Method("StartFlightState", &FlyingMovementController::StartFlightState)
        .Method("StartChaseState", &FlyingMovementController::StartChaseState)
        .Method("StartSearchState", &FlyingMovementController::StartSearchState)
        .Method("StopEverything", &FlyingMovementController::StopEverything)
        .Method("SetParentToSearchingWaypoints", &FlyingMovementController::SetParentToSearchingWaypoints)
        .Method("SetSearchingWaypointsToOriginalParent",
                &FlyingMovementController::SetSearchingWaypointsToOriginalParent)
        .Method("SetCanShoot", &FlyingMovementController::SetCanShoot);
}

std::string FlyingMovementController::Validate() const {
    const struct {
        const char* name;
        float value;
    } speeds[] = {{"takeOffSpeed", takeOffSpeed},   {"landingSpeed", landingSpeed},
                  {"movementSpeed", movementSpeed}, {"rotationSpeed", rotationSpeed},
                  {"rangeToDetect", rangeToDetect}, {"takeOffDistanceLimit", takeOffDistanceLimit}};
    // Zero passes, as it is the default of all six values. The negated test rejects NaN along with
    // negative numbers.
    for (const auto& s : speeds)
        if (!(s.value >= 0.f)) return std::string(s.name) + " must not be negative, got " + std::to_string(s.value);
    if (!(distanceToWaypoint > 0.f))
        return "distanceToWaypoint must be above 0, got " + std::to_string(distanceToWaypoint);
    return {};
}

void FlyingMovementController::Start() {
    originalPosition = transform()->position();
    flyingObjectStatesController = GetComponent<FlyingObjectStatesController>();
    searchingWaypointsPositionsArray.clear();
    // Has to run while the search points are still children of this object, because the local
    // positions are what SetSearchingWaypointsToOriginalParent restores. An empty slot still gets
    // an entry, so both lists share their indices.
    for (const auto& point : searchingWaypointsList)
        searchingWaypointsPositionsArray.push_back(point ? point->transform()->localPosition() : Vector3(0.f));
    xValue = 0.f;
}

// A flag set by an earlier step is seen by the later ones in the same frame.
void FlyingMovementController::Update() {
    // One-shot request: the flag is cleared before the routine starts, so the next frame does not
    // start a second take-off.
    if (startTakingOff) {
        startTakingOff = false;
        StartRoutine("TakeOff", TakeOff());
    }
    if (startLanding) {
        startLanding = false;
        StartRoutine("Landing", Descend(originalPosition.y));
    }
    // Runs before the turn below. A waypoint reached in this call therefore starts its turn in the
    // same frame, while a turn completed below starts the forward flight one frame later.
    if (startMoving) MoveTowardsWaypoint();
    if (startRotatingToPoint)
        if (engine::Transform* waypoint = PointAt(waypointsList, waypointCounter))
            RotateToPoint(waypoint->position(), false, false);
    if (startCheckingObstacles) AvoidObstacles();
    if (startChasingPlayer) ChasePlayer();
    if (startSearching) SearchPlayer();
    if (startRotatingToSearchPoint)
        if (engine::Transform* point = PointAt(searchingWaypointsList, searchingWaypointCounter))
            RotateToPoint(point->position(), false, true);
    if (setParent) {
        setParent = false;
        SetParentToSearchingWaypoints();
    }
    if (startEightMovement) EightMovement();
    if (startAttacking) StartAttacking();
}

// Both figure-eight flags are raised again, so each attack of type 1 picks a new entry point and
// flies to it before following the curve. Obstacle checks are left as they were.
void FlyingMovementController::StartAttackState(int type) {
    startMoving = startRotatingToPoint = startChasingPlayer = startRotatingToSearchPoint = startSearching = false;
    attackType = type;
    startAttacking = true;
    firstMovementToEight = getFirstPositionTiEight = true;
}

// Flight begins with a turn toward the current waypoint; RotateToPoint sets startMoving when that
// turn is done. The waypoint counter is kept, so the patrol resumes where it was interrupted.
void FlyingMovementController::StartFlightState() {
    startChasingPlayer = startRotatingToSearchPoint = startSearching = false;
    startRotatingToPoint = true;
    startAttacking = false;
}

void FlyingMovementController::StartChaseState() {
    startMoving = startRotatingToPoint = startRotatingToSearchPoint = false;
    startChasingPlayer = true;
    startSearching = startAttacking = false;
}

// Only the turn is requested here. RotateToPoint sets startSearching once the object faces the
// current search point.
void FlyingMovementController::StartSearchState() {
    startMoving = startRotatingToPoint = false;
    startRotatingToSearchPoint = true;
    startAttacking = false;
}

// Leaves the flags for take-off, landing, reparenting and the direct figure-eight untouched, so a
// landing requested in the same frame still starts.
void FlyingMovementController::StopEverything() {
    startAttacking = startSearching = startRotatingToSearchPoint = startMoving = startRotatingToPoint =
        startCheckingObstacles = startChasingPlayer = false;
    SetSearchingWaypointsToOriginalParent();
}

// As children, the search points would travel along with this object and it could never close in
// on them. Detaching them holds the pattern still while it is flown.
void FlyingMovementController::SetParentToSearchingWaypoints() {
    engine::Debug::Log("PARENTS", this);
    for (const auto& point : searchingWaypointsList)
        if (point) point->transform()->SetParent(searchingWaypointsParent.get(), true);
}

void FlyingMovementController::SetSearchingWaypointsToOriginalParent() {
    // Bounded by both lists, since the positions are captured once in Start and the list of points
    // may have a different length by now.
    for (size_t i = 0; i < searchingWaypointsList.size() && i < searchingWaypointsPositionsArray.size(); ++i) {
        if (!searchingWaypointsList[i]) continue;
        engine::Transform* point = searchingWaypointsList[i]->transform();
        point->SetParent(transform(), true);
        // Comes after SetParent because a local position is relative to the parent the point has
        // at that moment.
        point->SetLocalPosition(searchingWaypointsPositionsArray[i]);
    }
}

void FlyingMovementController::RotateToPoint(Vector3 point, bool chasing, bool searching) {
    Vector3 direction = point - transform()->position();
    // A chase turns only about the vertical, so the object stays level whatever the player's
    // height. Patrol and search keep the height difference and pitch toward their point.
    if (chasing) direction.y = 0.f;
    const engine::Quaternion look = QuaternionMath::LookRotation(direction);
    // Covers a fraction of the remaining angle, not a fixed number of degrees. With a
    // rotationSpeed of 2 and frames of 0.02 s that is 4 percent, so 90 degrees shrink to 86.4 and
    // then to about 82.9.
    transform()->SetRotation(QuaternionMath::Slerp(transform()->rotation(), look, rotationSpeed * Time::deltaTime()));
    // The turn slows down as it closes in and would hardly ever match exactly, hence the
    // tolerance. Until it is met, no flag changes and the turn goes on next frame.
    if (QuaternionMath::Angle(transform()->rotation(), look) >= kAlignedDegrees) return;
    if (searching) {
        startSearching = true;
        startRotatingToSearchPoint = false;
        startMoving = false;
    } else {
        startRotatingToPoint = false;
        startMoving = true;
    }
}

// Moves along the object's own forward axis, so a nose pitched up or down by RotateToPoint also
// changes the height.
void FlyingMovementController::MoveForward() {
    transform()->Translate(Vector3(0.f, 0.f, movementSpeed * Time::deltaTime()));
}

// Compares squares to spare the root: a distance of 10 is tested as 100. Height counts too, so
// passing far above a point does not reach it.
bool FlyingMovementController::Reached(const engine::Transform* point) const {
    return point && VectorMath::SqrMagnitude(point->position() - transform()->position()) <=
                        distanceToWaypoint * distanceToWaypoint;
}

// Stops at each waypoint to turn toward the next one on the spot.
void FlyingMovementController::MoveTowardsWaypoint() {
    MoveForward();
    if (!Reached(PointAt(waypointsList, waypointCounter))) return;
    // Advanced before the turn is requested, so that the turn already aims at the next waypoint.
    waypointCounter = Next(waypointCounter, waypointsList.size());
    startMoving = false;
    startRotatingToPoint = true;
}

// Lined up on the player, the turn sets the patrol's forward step as well: a well-aimed chase flies twice as fast.
void FlyingMovementController::ChasePlayer() {
    // Flies forward even without a player; only the turning depends on one.
    MoveForward();
    if (playerTransform) RotateToPoint(playerTransform->position(), true, false);
}

void FlyingMovementController::SearchPlayer() {
    if (searchingWaypointsList.empty()) return;
    // The first point stands for the whole list. If it still hangs on this object, the frame is
    // spent on detaching all points and the flight begins with the next one.
    if (searchingWaypointsList[0] && searchingWaypointsList[0]->transform()->parent() == transform()) {
        SetParentToSearchingWaypoints();
        return;
    }
    MoveForward();
    if (!Reached(PointAt(searchingWaypointsList, searchingWaypointCounter))) return;
    searchingWaypointCounter = Next(searchingWaypointCounter, searchingWaypointsList.size());
    startMoving = false;
    // startSearching stays set, so unlike on patrol the object keeps flying while it turns and
    // reaches the next search point in an arc.
    startRotatingToSearchPoint = true;
}

// Relies on AvoidObstacles having tested pointToStartDetection. Only layers in obstaclesLayerMask
// count, here and in GroundBelow.
bool FlyingMovementController::ObstacleAhead(float range) const {
    return engine::Physics::Raycast(pointToStartDetection->position(), pointToStartDetection->forward(), range,
                                    obstaclesLayerMask);
}

bool FlyingMovementController::GroundBelow() const {
    return engine::Physics::Raycast(pointToStartDetection->position(), -pointToStartDetection->up(), rangeToDetect,
                                    obstaclesLayerMask);
}

// Climbs while the forward ray hits, flies on over the obstacle and comes down to the cruising height beyond it.
void FlyingMovementController::AvoidObstacles() {
    if (!pointToStartDetection) return;
    switch (avoidingState) {
        case AvoidingState::startChecking:
            if (!ObstacleAhead(rangeToDetect)) break;
            avoidingState = AvoidingState::foundObstacle;
            // Halts the patrol's forward step during the climb. It is set again below, once the
            // ray ahead is clear.
            startMoving = false;
            StartRoutine("FlyUp", FlyUp());
            break;
        case AvoidingState::foundObstacle:
            if (ObstacleAhead(rangeToDetect)) break;
            // FlyUp loops without an end of its own, so this stop is what finishes the climb. The
            // name has to match the one used to start it.
            StopRoutine("FlyUp");
            avoidingState = AvoidingState::passingObstacle;
            startMoving = true;
            break;
        case AvoidingState::passingObstacle:
            // Tested before the ground ray, so a second obstacle takes precedence. With a
            // rangeToDetect of 20 the ray reaches 30 here, and startChecking then waits until the
            // obstacle is within 20 before climbing again.
            if (ObstacleAhead(rangeToDetect + kPassingLookAhead)) avoidingState = AvoidingState::startChecking;
            else if (GroundBelow()) avoidingState = AvoidingState::aboveObject;
            break;
        case AvoidingState::aboveObject:
            engine::Debug::Log("ABove object", this);
            // While the downward ray still hits, the object is over the obstacle and must not sink
            // yet.
            if (GroundBelow()) break;
            // TakeOff records flyingPosition just before it enables these checks, so the cruising
            // height is known by now.
            StartRoutine("FlyDown", Descend(flyingPosition.y));
            avoidingState = AvoidingState::startChecking;
            break;
    }
}

void FlyingMovementController::StartAttacking() {
    if (!playerTransform) return;
    const Vector3 player = playerTransform->position();
    // Type 0 turns level toward the player on the spot, type 1 flies the figure-eight, and other
    // values do nothing.
    if (attackType == 0) {
        Vector3 bearing = player - transform()->position();
        bearing.y = 0.f;
        transform()->SetRotation(QuaternionMath::Slerp(transform()->rotation(), QuaternionMath::LookRotation(bearing),
                                                       rotationSpeed * Time::deltaTime()));
    } else if (attackType == 1) {
        if (getFirstPositionTiEight) {
            getFirstPositionTiEight = false;
            // Taken once per attack, at the present phase and height. The entry point stays put
            // even if the player moves during the approach.
            firstPositionToEight = EightPoint(t, transform()->position().y);
        }
        EightMovement();
    }
}

// Both callers test playerTransform first. The x offset reaches half of size and the z offset all
// of it: with size 10, a phase of pi/4 gives 5 and about 7.1, and phase 0 lies right over the
// player.
Vector3 FlyingMovementController::EightPoint(float p, float height) const {
    const Vector3 player = playerTransform->position();
    return Vector3(std::sin(p) * std::cos(p) * size + player.x, height, std::sin(p) * size + player.z);
}

void FlyingMovementController::EightMovement() {
    if (!playerTransform) return;
    heigth = transform()->position().y;
    if (firstMovementToEight) {
        transform()->LookAt(firstPositionToEight);
        MoveForward();
        // Once within reach, the next call places the object directly on the curve, so the rest of
        // the gap is closed in one step.
        if (VectorMath::Distance(transform()->position(), firstPositionToEight) <= kEightEntryReach)
            firstMovementToEight = false;
        return;
    }
    // At the default speed of 1 a full figure takes 2 pi, about 6.3 seconds. The curve is centred
    // on the player's current position and moves along with it.
    t += eightMovementSpeed * Time::deltaTime();
    _trfollowObj = EightPoint(t + offsetFollow, heigth);
    if (followObject) followObject->SetPosition(_trfollowObj);
    _tr = EightPoint(t, heigth);
    const float x = std::sin(t) * std::cos(t);
    // Comparing with the previous x lets only the rising pass through the window fire. For a
    // window from 0.1 to 0.3, going from 0.08 to 0.12 fires, while falling from 0.14 to 0.12 does
    // not. As x stays within -0.5 and 0.5, limits have to be chosen in that range.
    if (minorXValueForShoot < x && xValue < x && x < maximumXValueForShoot && canShoot) {
        // Allows one trigger until SetCanShoot arms it again.
        canShoot = false;
        if (flyingObjectStatesController) flyingObjectStatesController->canShoot = true;
    }
    // Stored only after the test above, which needs the value of the previous frame.
    xValue = x;
    transform()->SetPosition(_tr);
    // Follows the move, since the direction to the look-ahead point depends on where the object
    // now is.
    transform()->LookAt(_trfollowObj);
}

void FlyingMovementController::Climb(float speed) {
    transform()->Translate(Vector3(0.f, speed * Time::deltaTime(), 0.f));
}

engine::Routine FlyingMovementController::TakeOff() {
    for (bool first = true;; first = false) {
        // The height is not tested on the first pass, so at least one climbing step comes before
        // it. Starting at y 5 with a limit of 20, the take-off is done when a later pass finds y
        // at 25 or more.
        const bool done = !first && transform()->position().y >= originalPosition.y + takeOffDistanceLimit;
        if (done) {
            // Recorded before the last climbing step, so the object ends up one step above the
            // cruising height it remembers.
            flyingPosition = transform()->position();
            startCheckingObstacles = true;
            if (flyingObjectStatesController) flyingObjectStatesController->startStates = true;
        }
        Climb(takeOffSpeed);
        if (done) co_return;
        co_await engine::EndOfFrame{};
    }
}

engine::Routine FlyingMovementController::FlyUp() {
    for (;;) {
        Climb(takeOffSpeed);
        // Yields once per frame; without it the loop would never return control.
        co_await engine::EndOfFrame{};
    }
}

engine::Routine FlyingMovementController::Descend(float height) {
    for (bool first = true;; first = false) {
        // For a level object at y 5.1, a target of 5 and 0.04 per step, the passes give 5.06, 5.02
        // and 4.98. The fourth finds the target met, sinks once more to 4.94 and ends.
        const bool done = !first && transform()->position().y <= height;
        Climb(-landingSpeed);
        if (done) co_return;
        co_await engine::EndOfFrame{};
    }
}

ENGINE_REGISTER_COMPONENT(FlyingMovementController);

}  // namespace game
