/*
 * Runs the drone's state machine: Update first lets AIStates choose a state from the distances and
 * the gun's rays, then Controller acts on it, so a new state is entered in the same frame. Longer
 * waits are routines that share flags with the frame code: waitToSearch, canShoot, isSearching and
 * the chase pair. The routines for changing attack, shooting and searching are stopped by name, so
 * the strings given to StartRoutine and StopRoutine must match. Nothing is decided until
 * startStates is set, and DestroyVehicle clears it again.
 */
#include "game/vehicles/flying_object_states_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "game/level/cube_pickup_manager.h"
#include "game/vehicles/flying_movement_controller.h"
#include "game/vehicles/flying_object_attack.h"
#include "game/vehicles/flying_object_damaged.h"

namespace game {

using engine::Vector3;
using State = FlyingObjectStatesController::ControllerStates;

// The method names are what messages are sent to: FlyingObjectDamaged sends DestroyVehicle by that
// string. The state names stand in the order of the enum's values.
void FlyingObjectStatesController::Reflect(engine::Reflection<FlyingObjectStatesController>& r) {
    r.Field("cubeManager", &FlyingObjectStatesController::cubeManager)
        .Field("numberOfCubes", &FlyingObjectStatesController::numberOfCubes)
        .Field("secondsToWaitForChase", &FlyingObjectStatesController::secondsToWaitForChase)
        .Field("secondsToWaitForSearching", &FlyingObjectStatesController::secondsToWaitForSearching)
        .Field("secondsToStopSearching", &FlyingObjectStatesController::secondsToStopSearching)
        .Field("secondsToChangeAttack", &FlyingObjectStatesController::secondsToChangeAttack)
        .Field("listenerRange", &FlyingObjectStatesController::listenerRange)
        .Field("attackRange", &FlyingObjectStatesController::attackRange)
        .Field("rangeToSearch", &FlyingObjectStatesController::rangeToSearch)
        .Field("attackType", &FlyingObjectStatesController::attackType)
        .Field("startStates", &FlyingObjectStatesController::startStates)
        .Field("fromAttackToChase", &FlyingObjectStatesController::fromAttackToChase)
        .Field("waitToChaseAgain", &FlyingObjectStatesController::waitToChaseAgain)
        .Field("waitToSearch", &FlyingObjectStatesController::waitToSearch)
        .Field("isSearching", &FlyingObjectStatesController::isSearching)
        .Field("startFlightState", &FlyingObjectStatesController::startFlightState)
        .Field("startSearchState", &FlyingObjectStatesController::startSearchState)
        .Field("startAttackState", &FlyingObjectStatesController::startAttackState)
        .Field("startChaseState", &FlyingObjectStatesController::startChaseState)
        .Field("attackChanged", &FlyingObjectStatesController::attackChanged)
        .Field("canShoot", &FlyingObjectStatesController::canShoot)
        .Field("player", &FlyingObjectStatesController::player)
        .Field("controllerStates", &FlyingObjectStatesController::controllerStates,
               {"FLIGHT", "CHASE", "ATTACK", "SEARCH", "EXPLODE"})
        .Field("flyingObjectAttack", &FlyingObjectStatesController::flyingObjectAttack)
        .Field("flyingMovementController", &FlyingObjectStatesController::flyingMovementController)
        .Field("flyingObjectDamaged", &FlyingObjectStatesController::flyingObjectDamaged)
        .Method("DestroyVehicle", &FlyingObjectStatesController::DestroyVehicle)
        .Method("SetStartState", &FlyingObjectStatesController::SetStartState)
        .Method("ReturnWaypointsToParent", &FlyingObjectStatesController::ReturnWaypointsToParent)
        .Method("AttackController", &FlyingObjectStatesController::AttackController);
}

std::string FlyingObjectStatesController::Validate() const {
    if (numberOfCubes < 0) return "numberOfCubes must not be negative, got " + std::to_string(numberOfCubes);
    // Written as a negated comparison so that NaN is refused too. The period paces an endless loop
    // in WaitToChangeAttack, which needs a real wait on each turn.
    if (!(secondsToChangeAttack > 0.f))
        return "secondsToChangeAttack must be above 0, got " + std::to_string(secondsToChangeAttack);
    return {};
}

// Names the first gap only. The two components are checked before their own fields are read.
// FlyingObjectDamaged is not required, as DestroyVehicle copes without it.
std::string FlyingObjectStatesController::MissingReference() const {
    const FlyingObjectAttack* attack = flyingObjectAttack.get();
    const FlyingMovementController* movement = flyingMovementController.get();
    if (!attack) return "no FlyingObjectAttack on the drone";
    if (!movement) return "no FlyingMovementController on the drone";
    if (!movement->playerTransform) return "FlyingMovementController.playerTransform is not set";
    if (!attack->turrenGunTransform) return "FlyingObjectAttack.turrenGunTransform is not set";
    if (!attack->bulletInstantiationTransform) return "FlyingObjectAttack.bulletInstantiationTransform is not set";
    if (!attack->ghostObject) return "FlyingObjectAttack.ghostObject is not set";
    return {};
}

// A drone missing a piece stays where it is rather than fly half-built.
void FlyingObjectStatesController::Start() {
    flyingObjectAttack = GetComponent<FlyingObjectAttack>();
    flyingMovementController = GetComponent<FlyingMovementController>();
    flyingObjectDamaged = GetComponent<FlyingObjectDamaged>();
    const std::string missing = MissingReference();
    if (engine::FailIf(!missing.empty(), this, "Start", missing)) {
        SetEnabled(false);
        // The movement controller may itself be the missing piece, hence the check.
        if (flyingMovementController) flyingMovementController->SetEnabled(false);
        return;
    }
    // The ranges are copied once, so changing them on the attack component later does not reach
    // the choices made in AIStates.
    listenerRange = flyingObjectAttack->GetListenerRange();
    attackRange = flyingObjectAttack->GetAttackRange();
    rangeToSearch = flyingObjectAttack->GetRangeToSearch();
    player = flyingMovementController->GetPlayer();
}

void FlyingObjectStatesController::Update() {
    if (!startStates || !player) return;
    AIStates();
    Controller();
}

// Chooses by d, the full distance, and dh, the distance on the ground plane. Take listenerRange
// 50, attackRange 30 and rangeToSearch 5. A player at d 40 falls in the first branch. A drone 20
// up with the player 3 to the side has d of about 20.2 but dh of 3, so it skips the attack branch
// and ends in the last one. Branches that set nothing leave the previous state running.
void FlyingObjectStatesController::AIStates() {
    const Vector3 drone = transform()->position(), target = player->position();
    const float d = engine::VectorMath::Distance(drone, target);
    const float dh = engine::VectorMath::Distance(Vector3(drone.x, 0.f, drone.z), Vector3(target.x, 0.f, target.z));
    if (d <= listenerRange && d > attackRange && attackType == 0) {
        // While isSearching is set the state stands as it is in this ring, and the sight ray is
        // not cast.
        if (isSearching) return;
        // EnterAttack sets both flags and WaitToChase clears both, so after an attack the sight
        // test is put off for secondsToWaitForChase. The standing state goes on meanwhile, and if
        // that is ATTACK the volleys do too.
        if (fromAttackToChase && waitToChaseAgain) {
            // This is reached on each frame of the delay; the handle keeps it to one running wait.
            if (!waitToChase_.running()) waitToChase_ = StartRoutine("WaitToChase", WaitToChase());
            return;
        }
        controllerStates = flyingObjectAttack->IsInSight(target) ? State::CHASE : State::FLIGHT;
    } else if (d <= attackRange && dh > rangeToSearch && attackType == 0) {
        // The call also pitches the gun, so in this branch it follows the player on each frame,
        // with or without a clear line.
        if (flyingObjectAttack->AimToPlayer(target)) {
            controllerStates = State::ATTACK;
        } else if (waitToSearch) {
            // Cleared before the routine starts, so that further frames without a line of fire do
            // not start another wait. EnterAttack and a switch of attack type arm it again.
            waitToSearch = false;
            StartRoutine("WaitToSearch", WaitToSearch());
        }
    } else if (attackType != 0) {
        // The figure-eight holds the state wherever the player goes.
    } else if (dh > rangeToSearch) {
        // With dh large and neither branch above taken, the player is beyond both listenerRange
        // and attackRange.
        controllerStates = State::FLIGHT;
    } else if (waitToSearch) {
        // Right below the drone the player is out of its aim: it flies on, once.
        waitToSearch = false;
        // The flag is shared with the search wait: if that wait has already used it, the state
        // stays as it is until the flag is armed again.
        controllerStates = State::FLIGHT;
    }
}

void FlyingObjectStatesController::Controller() {
    switch (controllerStates) {
        case State::FLIGHT:
            if (Entering(startFlightState)) LeaveAttack(&FlyingMovementController::StartFlightState);
            break;
        case State::CHASE:
            if (Entering(startChaseState)) LeaveAttack(&FlyingMovementController::StartChaseState);
            break;
        case State::ATTACK:
            // Attack follows in the same frame, so a volley can start as soon as the state is
            // entered.
            if (Entering(startAttackState)) EnterAttack();
            Attack();
            break;
        case State::SEARCH:
            if (Entering(startSearchState)) LeaveAttack(&FlyingMovementController::StartSearchState);
            break;
        // EXPLODE ends up here and does nothing; destruction goes through DestroyVehicle instead.
        default:
            break;
    }
}

// Every frame a state re-arms the other states' entries; its own runs once, until another state has run.
bool FlyingObjectStatesController::Entering(bool& entry) {
    // The parameter refers to one of the four flags set on the next line, so its value must be
    // saved first and the flag cleared last. After a CHASE frame startChaseState is false and the
    // other three true: another CHASE frame returns false, a FLIGHT frame returns true.
    const bool first = entry;
    startFlightState = startSearchState = startAttackState = startChaseState = true;
    entry = false;
    return first;
}

void FlyingObjectStatesController::LeaveAttack(void (FlyingMovementController::*flight)()) {
    // The switching routine loops without end, so it has to be stopped here or attackType would go
    // on changing outside the attack.
    StopRoutine("WaitToChangeAttack");
    (flyingMovementController.get()->*flight)();
}

void FlyingObjectStatesController::EnterAttack() {
    // A pending search would otherwise replace the attack with SEARCH when its wait ran out.
    // Stopping StopSearching also cancels its return of the waypoints, so the next call does that
    // at once.
    StopRoutine("WaitToSearch");
    StopRoutine("StopSearching");
    flyingMovementController->SetSearchingWaypointsToOriginalParent();
    // The first two make a later chase wait; the third lets a lost line of fire lead to a search.
    fromAttackToChase = waitToChaseAgain = waitToSearch = true;
    AttackController();
    // Each attack opens with the hover type and a fresh switching period, whatever type the last
    // one ended on.
    attackType = 0;
    flyingMovementController->StartAttackState(0);
}

void FlyingObjectStatesController::Attack() {
    if (canShoot) {
        // Cleared before the routine starts, which keeps it to one volley at a time. StartShooting
        // sets it again after a hover volley.
        canShoot = false;
        StartRoutine("StartShooting", StartShooting());
    }
    // The routine only raises a flag; the movement controller is told here, once per switch and
    // only while the state is ATTACK. Arming waitToSearch again allows one more search wait for
    // the new type.
    if (attackChanged) {
        attackChanged = false;
        waitToSearch = true;
        flyingMovementController->StartAttackState(attackType);
    }
}

void FlyingObjectStatesController::AttackController() { StartRoutine("WaitToChangeAttack", WaitToChangeAttack()); }

void FlyingObjectStatesController::ReturnWaypointsToParent() {
    if (flyingMovementController) flyingMovementController->SetSearchingWaypointsToOriginalParent();
}

void FlyingObjectStatesController::DestroyVehicle() {
    // Stops further state choices in Update, then the movement, before anything is spawned. The
    // material and position are read while the drone still exists, and Destroy comes last. Without
    // a cubeManager, or with numberOfCubes at 0, the drone goes without cubes.
    startStates = false;
    if (flyingMovementController) flyingMovementController->StopEverything();
    const auto material = flyingObjectDamaged ? flyingObjectDamaged->GetVehicleMaterial() : nullptr;
    if (CubePickupManager* cubes = cubeManager.get())
        for (int i = 0; i < numberOfCubes; ++i) cubes->SpawnBlocks(transform()->position(), material);
    Destroy(gameObject());
}

// With secondsToChangeAttack at 10 the hover type lasts from 0 to 10 seconds, the figure-eight
// from 10 to 20, and so on until the routine is stopped.
engine::Routine FlyingObjectStatesController::WaitToChangeAttack() {
    for (;;) {
        co_await engine::WaitForSeconds{secondsToChangeAttack};
        attackChanged = true;
        if (attackType == 0) {
            attackType = 1;
        } else if (attackType == 1) {
            // A figure-eight volley does not set this controller's canShoot when it ends, so the
            // hover volleys would not start again without this line.
            canShoot = true;
            attackType = 0;
        }
    }
}

// The type is read once: a volley goes on as it began after the attack changes or ends.
engine::Routine FlyingObjectStatesController::StartShooting() {
    FlyingObjectAttack* attack = flyingObjectAttack.get();
    if (attackType == 0) {
        // The bullet wait follows the last bullet too: 5 bullets at a rate of 0.2 and a fire rate
        // of 2 make 5 * 0.2 + 2, or 3 seconds, before the next volley may start.
        for (int i = 0; i < attack->GetNumberOfBulletsPerFire(); ++i) {
            // The player may be gone by the time the routine resumes; the bullet is then skipped
            // but its wait is kept.
            if (player) attack->Shoot(player->position());
            co_await engine::WaitForSeconds{attack->GetBulletRate()};
        }
        co_await engine::WaitForSeconds{attack->GetFireRate()};
        canShoot = true;
    } else if (attackType == 1) {
        for (int i = 0; i < attack->GetNumberOfBulletsPerFireEight(); ++i) {
            attack->Shoot2();
            co_await engine::WaitForSeconds{attack->GetBulletRateForEight()};
        }
        co_await engine::WaitForSeconds{attack->GetFireRateForEight()};
        // Readiness for another figure-eight volley is handed to the movement controller's flag,
        // not to this class's own, so Attack does not start one by itself.
        flyingMovementController->canShoot = true;
    }
}

engine::Routine FlyingObjectStatesController::WaitToChase() {
    co_await engine::WaitForSeconds{secondsToWaitForChase};
    // Both are cleared together, after which AIStates goes back to the sight ray to choose between
    // chase and flight.
    fromAttackToChase = waitToChaseAgain = false;
}

engine::Routine FlyingObjectStatesController::WaitToSearch() {
    // The waypoints are given their search parent before the wait, not after it. EnterAttack or
    // StopSearching puts them back.
    flyingMovementController->SetParentToSearchingWaypoints();
    co_await engine::WaitForSeconds{secondsToWaitForSearching};
    isSearching = true;
    controllerStates = State::SEARCH;
    // StartShooting may be stopped in mid-volley, before it could set canShoot itself; left false,
    // the flag would keep later hover volleys from starting.
    canShoot = true;
    StopRoutine("StartShooting");
    StartRoutine("StopSearching", StopSearching());
}

// No state is chosen here. Clearing isSearching lets AIStates pick one again, and SEARCH stays
// until it does.
engine::Routine FlyingObjectStatesController::StopSearching() {
    co_await engine::WaitForSeconds{secondsToStopSearching};
    isSearching = false;
    flyingMovementController->SetSearchingWaypointsToOriginalParent();
}

ENGINE_REGISTER_COMPONENT(FlyingObjectStatesController);

}  // namespace game
