/*
 * Decides each frame what the helicopter does and hands control to the behaviour for it: patrol,
 * chase, attack or search. Update first picks the state from the distance to the player, then
 * StatesMachine runs that state's entry method once, guarded by one flag per state. Each entry
 * method silences the other behaviours before starting its own, since several of them steer the
 * same agent. While attacking, a timer alternates between the main attack and the bombing run.
 * After a failed search both ranges are held at 0 for a time, so the patrol goes on undisturbed.
 */
#include "game/vehicles/helicopter_states_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "game/vehicles/helicopter_animations.h"
#include "game/vehicles/helicopter_attack.h"
#include "game/vehicles/helicopter_chase.h"
#include "game/vehicles/helicopter_damage.h"
#include "game/vehicles/helicopter_movement.h"
#include "game/vehicles/helicopter_search.h"
#include "game/vehicles/helicopter_secondary_attack.h"

namespace game {

namespace {
constexpr const char* kAttackingManager = "AttackingManager";

template <class T>
void FillFromSelf(engine::Ref<T>& ref, engine::GameObject* self) {
    if (!ref) ref = self->GetComponent<T>();
}
}  // namespace

void HelicopterStatesController::Reflect(engine::Reflection<HelicopterStatesController>& r) {
    r.Field("currentState", &HelicopterStatesController::currentState, {"FLYING", "CHASING", "ATTACKING", "SEARCHING"})
        .Field("chaseDistance", &HelicopterStatesController::chaseDistance)
        .Field("attackDistance", &HelicopterStatesController::attackDistance)
        .Field("secondsToStopLooking", &HelicopterStatesController::secondsToStopLooking)
        .Field("secondsToChangeAttackType", &HelicopterStatesController::secondsToChangeAttackType)
        .Field("helicopterMovement", &HelicopterStatesController::helicopterMovement)
        .Field("helicopterChase", &HelicopterStatesController::helicopterChase)
        .Field("helicopterAttack", &HelicopterStatesController::helicopterAttack)
        .Field("helicopterSecondaryAttack", &HelicopterStatesController::helicopterSecondaryAttack)
        .Field("helicopterSearch", &HelicopterStatesController::helicopterSearch)
        .Field("helicopterAnimations", &HelicopterStatesController::helicopterAnimations)
        .Field("helicopterDamage", &HelicopterStatesController::helicopterDamage)
        .Field("toFly", &HelicopterStatesController::toFly)
        .Field("toChase", &HelicopterStatesController::toChase)
        .Field("toAttack", &HelicopterStatesController::toAttack)
        .Field("toSearch", &HelicopterStatesController::toSearch)
        .Field("secondaryAttackActivated", &HelicopterStatesController::secondaryAttackActivated)
        .Field("playerTransform", &HelicopterStatesController::playerTransform)
        .Field("attackType", &HelicopterStatesController::attackType)
        .Method("InitializeObjects", &HelicopterStatesController::InitializeObjects)
        .Method("FromAttackToSearch", &HelicopterStatesController::FromAttackToSearch)
        .Method("FromSearchToChase", &HelicopterStatesController::FromSearchToChase)
        .Method("FromChaseToFly", &HelicopterStatesController::FromChaseToFly)
        .Method("FromSearchToFly", &HelicopterStatesController::FromSearchToFly)
        .Method("StopSecondaryAttack", &HelicopterStatesController::StopSecondaryAttack);
}

std::string HelicopterStatesController::Validate() const {
    if (!(chaseDistance >= 0.f)) return "chaseDistance must not be negative";
    if (!(attackDistance >= 0.f)) return "attackDistance must not be negative";
    if (!(secondsToStopLooking >= 0.f)) return "secondsToStopLooking must not be negative";
    if (!(secondsToChangeAttackType >= 0.f)) return "secondsToChangeAttackType must not be negative";
    return {};
}

void HelicopterStatesController::InitializeObjects() {
    engine::GameObject* self = gameObject();
    FillFromSelf(helicopterMovement, self);
    FillFromSelf(helicopterChase, self);
    FillFromSelf(helicopterAttack, self);
    FillFromSelf(helicopterSecondaryAttack, self);
    FillFromSelf(helicopterSearch, self);
    FillFromSelf(helicopterAnimations, self);
    FillFromSelf(helicopterDamage, self);
}

void HelicopterStatesController::Start() {
    InitializeObjects();
    if (helicopterChase) playerTransform = helicopterChase->GetPlayerTransform();
}

void HelicopterStatesController::Update() {
    // Asked again each frame until there is one; without a player the distance check leaves the
    // state as it is.
    if (!playerTransform && helicopterChase) playerTransform = helicopterChase->GetPlayerTransform();
    StatesController();
    StatesMachine();
}

// Ranges include their bounds. Searching and a bombing run keep the state whatever the distance.
void HelicopterStatesController::StatesController() {
    if (currentState == States::SEARCHING || secondaryAttackActivated || !playerTransform) return;
    // Squares are compared to spare a root. With chaseDistance 30 and attackDistance 10, a player
    // at 10 gives 100 and ATTACKING, at 30 gives 900 and CHASING, at 31 gives 961 and FLYING.
    const float d2 = engine::VectorMath::SqrMagnitude(playerTransform->position() - transform()->position());
    if (d2 <= chaseDistance * chaseDistance && d2 > attackDistance * attackDistance) currentState = States::CHASING;
    else if (d2 <= attackDistance * attackDistance) currentState = States::ATTACKING;
    else currentState = States::FLYING;
}

void HelicopterStatesController::StatesMachine() {
    // The entry methods use these five without further checks, so no state is entered until each
    // is there; animations and damage are not needed.
    if (!helicopterMovement || !helicopterChase || !helicopterAttack || !helicopterSecondaryAttack ||
        !helicopterSearch)
        return;
    switch (currentState) {
        case States::FLYING:
            if (toFly) EnterFlying();
            break;
        case States::CHASING:
            if (toChase) EnterChasing();
            break;
        case States::ATTACKING:
            if (toAttack) EnterAttacking();
            break;
        case States::SEARCHING:
            if (toSearch) EnterSearching();
            break;
    }
}

void HelicopterStatesController::ClearEntryFlag(bool& entered) {
    // Arms the other three states, then disarms the one entered. The parameter refers to one of
    // these four flags, so the order matters: the other way round the entry method would run again
    // every frame.
    toFly = toChase = toAttack = toSearch = true;
    entered = false;
}

void HelicopterStatesController::EnterFlying() {
    ClearEntryFlag(toFly);
    helicopterChase->StopChasing();
    helicopterAttack->StopAttackingMode();
    helicopterSearch->StopSearching();
    StopSecondaryAttack();
    // A timer left running would flip attackType and set toAttack after the attack is over.
    StopRoutine(kAttackingManager);
    // Comes last because StopSearching and StopAttack both stop the agent, and ContinueFlying has
    // to set it moving again.
    helicopterMovement->ContinueFlying();
}

void HelicopterStatesController::EnterChasing() {
    ClearEntryFlag(toChase);
    helicopterMovement->StopFlying();
    helicopterAttack->StopAttackingMode();
    helicopterSearch->StopSearching();
    StopSecondaryAttack();
    StopRoutine(kAttackingManager);
    helicopterChase->StartChasing();
}

// Also runs again without a change of state when AttackingManager sets toAttack, which is how the
// two attacks take turns.
void HelicopterStatesController::EnterAttacking() {
    ClearEntryFlag(toAttack);
    helicopterMovement->StopFlying();
    helicopterChase->StopChasing();
    helicopterSearch->StopSearching();
    RestartAttackingManager();
    // attackType is read as the timer left it. StopSecondaryAttack would set it back to 0, so that
    // call is left out above; with it the bombing run would never come up.
    if (attackType != 0) {
        helicopterAttack->StopAttackingMode();
        secondaryAttackActivated = true;
        helicopterSecondaryAttack->StartAttack();
    } else {
        helicopterSecondaryAttack->StopAttack();
        secondaryAttackActivated = false;
        helicopterAttack->StartAttackingMode();
    }
}

void HelicopterStatesController::EnterSearching() {
    ClearEntryFlag(toSearch);
    helicopterMovement->StopFlying();
    helicopterChase->StopChasing();
    helicopterAttack->StopAttackingMode();
    StopSecondaryAttack();
    StopRoutine(kAttackingManager);
    // Started after the stops, since StopSecondaryAttack halts the agent that the search is about
    // to use.
    helicopterSearch->StartSearching();
}

void HelicopterStatesController::StopSecondaryAttack() {
    if (helicopterSecondaryAttack) helicopterSecondaryAttack->StopAttack();
    // Makes the next attack begin with the main one.
    attackType = 0;
    secondaryAttackActivated = false;
}

void HelicopterStatesController::RestartAttackingManager() {
    // The old timer goes first, so each attack gets its full time.
    StopRoutine(kAttackingManager);
    StartRoutine(kAttackingManager, AttackingManager());
}

engine::Routine HelicopterStatesController::AttackingManager() {
    co_await engine::WaitForSeconds{secondsToChangeAttackType};
    // Flips 0 to 1 and 1 to 0; toAttack then makes StatesMachine run EnterAttacking again, which
    // starts the next timer.
    attackType = attackType == 0 ? 1 : 0;
    toAttack = true;
}

// A second give-up while the first still runs keeps the ranges saved by the first, so they always come back.
void HelicopterStatesController::FromSearchToFly() {
    // Only the state changes here. Entering the search had armed toFly, so the next pass of
    // StatesMachine can run EnterFlying, and that stops the search.
    currentState = States::FLYING;
    if (stopLooking_.running()) {
        // Left alone, the first routine would restore the ranges before the second wait is over.
        StopRoutine(stopLooking_);
    } else {
        // Saving again during a wait would store the zeros: a range of 30 would come back as 0.
        savedChaseDistance_ = chaseDistance;
        savedAttackDistance_ = attackDistance;
    }
    stopLooking_ = StartRoutine("StopCheckingForPlayer", StopCheckingForPlayer());
}

engine::Routine HelicopterStatesController::StopCheckingForPlayer() {
    // With both at 0, a player at any distance above 0 falls through to FLYING.
    chaseDistance = 0.f;
    attackDistance = 0.f;
    co_await engine::WaitForSeconds{secondsToStopLooking};
    chaseDistance = savedChaseDistance_;
    attackDistance = savedAttackDistance_;
}

ENGINE_REGISTER_COMPONENT(HelicopterStatesController);

}  // namespace game
