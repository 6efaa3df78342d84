/*
 * Drives one enemy through its states with handlers that share flags, timers and the target.
 * Update handlers measure, move and raise flags such as onAttackRange; transition handlers turn
 * those flags into the next state, and exit handlers stop what the state had running. The usual
 * path is Init, Idle, perhaps Roam, then Follow and Attack in turns until Dead. Several flags are
 * lowered as a state is left, because a stale one would trigger the same change again.
 */
#include "game/enemies/base_enemy_state_machine.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/enemies/enemy.h"
#include "game/player/stats.h"
#include "game/weapons/explosive_object.h"

namespace game {

namespace {
// Drops the height, so slopes and steps affect neither facing nor range: (3, 2, 4) becomes (3, 0,
// 4), whose squared length is 25.
engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3(v.x, 0.f, v.z); }
}  // namespace

// The strings are the names reflection knows the fields by, odd spellings included. _enter is not
// registered; Enemy::Start raises it at run time.
void BaseEnemyStateMachine::Reflect(engine::Reflection<BaseEnemyStateMachine>& r) {
    r.Field("onSight", &BaseEnemyStateMachine::onSight)
        .Field("validDestination", &BaseEnemyStateMachine::validDestination)
        .Field("angle", &BaseEnemyStateMachine::angle)
        .Field("targetMagnitud", &BaseEnemyStateMachine::targetMagnitud)
        .Field("minRotation", &BaseEnemyStateMachine::minRotation)
        .Field("roamTarget", &BaseEnemyStateMachine::roamTarget)
        .Field("targetDelta", &BaseEnemyStateMachine::targetDelta)
        .Field("timer", &BaseEnemyStateMachine::timer)
        .Field("attackTimer", &BaseEnemyStateMachine::attackTimer)
        .Field("attakMoveTimer", &BaseEnemyStateMachine::attakMoveTimer)
        .Field("enemy", &BaseEnemyStateMachine::enemy);
}

// The state itself lives on the enemy, so Enemy::Start, which writes Init directly, and this
// machine work on one value.
BaseEnemyStateMachine::State BaseEnemyStateMachine::state() const { return enemy->state(); }
void BaseEnemyStateMachine::SetState(State value) { enemy->SetState(value); }
BaseEnemy::BehaviourType BaseEnemyStateMachine::behaviourType() const { return enemy->_behaviour.type; }

// An enemy without Stats counts as alive, so the death tests never fire for it.
bool BaseEnemyStateMachine::Alive() const {
    const Stats* stats = enemy->stats();
    return !stats || stats->Alive();
}

void BaseEnemyStateMachine::PlayByVelocity(const char* moving, float movingFade) {
    if (enemy->velocity() != engine::kVectorZero) enemy->PlayAnimationByType(moving, movingFade);
    else enemy->PlayAnimationByType(Enemy::AnimationName::Idle, kIdleFade);
}

// Needs a target, so both callers return first without one. targetPosition keeps its height for
// navigation; only targetDelta is flattened.
void BaseEnemyStateMachine::RefreshTarget() {
    enemy->targetPosition = enemy->target->position();
    targetDelta = Flat(enemy->targetPosition - enemy->position());
}

void BaseEnemyStateMachine::RearmAttack() { attackTimer.Set(enemy->_properties.attackRange.Get()); }

void BaseEnemyStateMachine::StartAttack() {
    if (enemy->type() == BaseEnemy::Type::Spider) {
        if (ExplosiveObject* charge = enemy->_dependencies.explosive.get()) charge->Explode();
        return;
    }
    // The attack finishes some time later, so the callback holds a Ref and tests it before
    // touching the machine. If an attack is already running, Enemy::Attack ignores the call and
    // this callback is dropped.
    enemy->Attack([self = engine::Ref<BaseEnemyStateMachine>(this)] {
        if (self) self->RearmAttack();
    });
}

void BaseEnemyStateMachine::MoveTo(engine::Vector3 destination) {
    if (engine::NavMeshAgent* agent = enemy->navigation()) agent->SetDestination(destination);
}

// Also run on leaving Roam and Follow, so the next state does not inherit a path from the last
// one.
void BaseEnemyStateMachine::Stand() {
    if (engine::NavMeshAgent* agent = enemy->navigation()) agent->Warp(enemy->position());
}

void BaseEnemyStateMachine::Init_Enter() { SetState(State::Idle); }

void BaseEnemyStateMachine::Idle_Enter() {
    // Detection starts here and goes on through Roam; it ends once isFollowing is set, or when
    // Follow_Enter stops it.
    enemy->StartRoutine("SetFollowByDistance", enemy->SetFollowByDistance());
    enemy->PlayAnimationByType(Enemy::AnimationName::Idle, kIdleFade);
    if (behaviourType() != BaseEnemy::BehaviourType::Idle) timer.Set(enemy->_properties.moveRange.Get());
}

void BaseEnemyStateMachine::Idle_Update() {
    if (!timer.Over() || behaviourType() != BaseEnemy::BehaviourType::Roam) return;
    validDestination = enemy->RandomPoint(roamTarget);
    enemy->isRoaming = true;
}

// If the roam wait ends in the same frame as the player is seen, both flags are up and Follow
// overwrites Roam.
void BaseEnemyStateMachine::Idle_Transition() {
    if (enemy->isRoaming) SetState(State::Roam);
    if (enemy->isFollowing) SetState(State::Follow);
    if (!Alive()) SetState(State::Dead);
}

// The point must be in plain view: a line from the eyes to half the body's height above it hits nothing.
void BaseEnemyStateMachine::RoamValidateDestination() {
    // With a half height of 1 and a point at height 0, the line ends at height 1, clear of the
    // floor. Without a collider it ends at the point itself.
    const float halfHeight = enemy->_collider ? enemy->_collider->bounds().extents.y : 0.f;
    const engine::Vector3 end = roamTarget + engine::kVectorUp * halfHeight;
    validDestination = !engine::Physics::Linecast(enemy->eyePointPosition(), end, engine::Physics::kAllLayers);
}

void BaseEnemyStateMachine::Roam_Enter() {
    RoamValidateDestination();
    // Follow_Enter leaves the agent at running speed, so walking speed has to be set again here.
    if (engine::NavMeshAgent* agent = enemy->navigation()) agent->speed = enemy->_speed.walk;
    timer.Set(kRoamRecheck);
}

void BaseEnemyStateMachine::Roam_Update() {
    PlayByVelocity(Enemy::AnimationName::Walk, 0.f);
    // The view can become blocked on the way, so it is tested again every second; a failed test
    // sends the enemy back to Idle.
    if (timer.Over()) {
        RoamValidateDestination();
        timer.Set(kRoamRecheck);
    }
    // Recomputed each frame because the enemy moves. Rotate returns the angle from before this
    // frame's turn, so walking starts the frame after the turn comes within tolerance.
    targetDelta = Flat(roamTarget - enemy->position());
    angle = enemy->Rotate(targetDelta);
    // It turns on the spot first, then walks.
    if (angle < minRotation && validDestination) MoveTo(roamTarget);
}

void BaseEnemyStateMachine::Roam_Transition() {
    if (!validDestination) {
        // Left up, this flag would make Idle_Transition return to Roam without waiting.
        enemy->isRoaming = false;
        SetState(State::Idle);
    }
    if (enemy->isFollowing) {
        enemy->isRoaming = false;
        SetState(State::Follow);
    }
    if (!Alive()) SetState(State::Dead);
}

void BaseEnemyStateMachine::Roam_Exit() { Stand(); }

void BaseEnemyStateMachine::Follow_Enter() {
    enemy->StopRoutine("SetFollowByDistance");
    // Every chase begins with the turning phase, even when coming back from Attack.
    onSight = false;
    if (engine::NavMeshAgent* agent = enemy->navigation()) agent->speed = enemy->_speed.run;
    // Set once per chase and not renewed in Follow_Update, so a chase that has not reached attack
    // range after 10 seconds is given up.
    timer.Set(kFollowGiveUp);
    // A countdown carried over from Attack is kept; restarting it would let a player who hovers
    // around the range limit postpone every attack.
    if (!attackTimer.set) RearmAttack();
}

void BaseEnemyStateMachine::Follow_Update() {
    if (!enemy->target) return;
    RefreshTarget();
    PlayByVelocity(Enemy::AnimationName::Run, kIdleFade);
    const float pow2Attack = enemy->_distance.pow2Attack();
    // onAttackRange is updated in this branch only, so the enemy does not switch to Attack before
    // it has turned to the player.
    if (onSight) {
        MoveTo(enemy->targetPosition);
        targetMagnitud = engine::VectorMath::SqrMagnitude(targetDelta);
        enemy->onAttackRange = targetMagnitud < pow2Attack;
    } else {
        // It faces the player before it starts to run.
        angle = enemy->Rotate(targetDelta);
        if (angle < minRotation) onSight = true;
    }
    // The turning branch does not measure the distance, so it is taken here for both cases.
    targetMagnitud = engine::VectorMath::SqrMagnitude(targetDelta);
    if (attackTimer.Over() && targetMagnitud < pow2Attack) StartAttack();
}

void BaseEnemyStateMachine::Follow_Transition() {
    if (!enemy->target || timer.Over()) {
        // SetFollowByDistance ends at once while this flag is up, so it must be down before
        // Idle_Enter starts detection again.
        enemy->isFollowing = false;
        SetState(State::Idle);
    }
    // Tested after the give-up case: a player who comes into range just as the timer ends is
    // attacked, not dropped.
    if (enemy->onAttackRange) {
        enemy->isFollowing = false;
        SetState(State::Attack);
    }
    if (!Alive()) SetState(State::Dead);
}

void BaseEnemyStateMachine::Follow_Exit() { Stand(); }

void BaseEnemyStateMachine::Attack_Enter() {
    // The first turn waits for this random pause, which gives the player a moment to step out of
    // the enemy's facing.
    timer.Set(enemy->_properties.lookRange.Get());
    if (!attackTimer.set) attackTimer.Set(kFirstAttackDelay);
}

void BaseEnemyStateMachine::Attack_Update() {
    if (!enemy->target) return;
    RefreshTarget();
    PlayByVelocity(Enemy::AnimationName::Run, kIdleFade);
    // Measured before moving and turning, so the movement test and the shot test judge the same
    // facing.
    angle = engine::VectorMath::Angle(targetDelta, enemy->transform()->forward());
    AttackMovement();
    AttackRotation();
    // While an attack runs the range is not judged anew, so a player backing off then does not
    // raise the flag.
    if (!enemy->isAttacking) {
        targetMagnitud = engine::VectorMath::SqrMagnitude(targetDelta);
        // Leaving takes more distance than entering. With an attack distance of 5, Attack begins
        // below 25 squared and ends above 50, about 7.07 units, which keeps the enemy from
        // flickering between the two states.
        enemy->onFollowRange = targetMagnitud > 2.f * enemy->_distance.pow2Attack();
    }
    // A due attack that finds the enemy turned away is put off by a whole new attackRange
    // interval, not retried next frame.
    if (!attackTimer.Over()) return;
    // No shot while it does not face the player.
    if (angle > minRotation) RearmAttack();
    else StartAttack();
}

void BaseEnemyStateMachine::AttackMovement() {
    if (angle > minRotation || !enemy->target) return;
    targetMagnitud = engine::VectorMath::SqrMagnitude(targetDelta);
    // With a stop distance of 2, a player 1.5 away gives 2.25 against 4 and the enemy halts. Each
    // such frame renews the hold, so it walks again 3 seconds after the last one.
    if (targetMagnitud <= enemy->_distance.pow2Stop()) {
        Stand();
        attakMoveTimer.Set(kTooCloseHold);
    } else if (attakMoveTimer.Over()) {
        MoveTo(enemy->targetPosition);
    }
}

// Once it faces the player it holds that facing for a while before turning again.
void BaseEnemyStateMachine::AttackRotation() {
    if (!timer.Over()) return;
    // Until the angle falls below half a degree the timer stays over, so the enemy turns a little
    // every frame.
    if (enemy->Rotate(targetDelta) < kFacedAngle) timer.Set(kFacingHold);
}

void BaseEnemyStateMachine::Attack_Transition() {
    if (!enemy->target) {
        SetState(State::Idle);
        enemy->onAttackRange = false;
    }
    if (enemy->onFollowRange) {
        SetState(State::Follow);
        // Follow_Transition reads this flag, and Follow_Update does not refresh it during the
        // turning phase, so left up it would send the enemy straight back to Attack.
        enemy->onAttackRange = false;
    }
    if (!Alive()) SetState(State::Dead);
}

void BaseEnemyStateMachine::Attack_Exit() { enemy->isAttacking = false; }

// Leaving the enemy manager's children is how the death reaches the level's kill count.
void BaseEnemyStateMachine::Dead_Enter() {
    if (engine::GameObject* body = enemy->gameObject()) engine::Object::Destroy(body);
}

}  // namespace game
