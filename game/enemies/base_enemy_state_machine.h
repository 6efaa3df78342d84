#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/core/timer.h"
#include "game/enemies/base_enemy.h"

namespace game {

class Enemy;

// The handlers of every state of a navigation-mesh enemy: what it does on entering a state, each frame in it,
// when it leaves, and which state comes next. Within a transition handler the tests run in order and the last
// one that holds wins, so death beats everything.
class BaseEnemyStateMachine : public engine::Behaviour {
public:
    using State = BaseEnemy::State;

    static constexpr float kRoamRecheck = 1.f;
    static constexpr float kFollowGiveUp = 10.f;
    static constexpr float kFirstAttackDelay = 0.25f;
    static constexpr float kTooCloseHold = 3.f;
    static constexpr float kFacingHold = 1.5f;
    static constexpr float kFacedAngle = 0.5f;
    static constexpr float kIdleFade = 0.2f;

    bool onSight = false;  // Follow: turned to the player and running now
    bool validDestination = false;
    float angle = 0.f;           // degrees between the enemy's forward and the target direction
    float targetMagnitud = 0.f;  // squared horizontal distance to the target
    float minRotation = 10.f;    // degrees of facing tolerance for running and shooting
    engine::Vector3 roamTarget{0.f};
    engine::Vector3 targetDelta{0.f};  // target minus enemy, y = 0
    Timer timer;           // roam re-check, follow give-up, attack turn pause
    Timer attackTimer;     // until the next attack may start; kept across Follow and Attack
    Timer attakMoveTimer;  // Attack: holds the enemy in place after it came too close
    bool _enter = false;   // the current state's enter handler is still to run
    engine::Ref<Enemy> enemy;

    static void Reflect(engine::Reflection<BaseEnemyStateMachine>& r);

    bool enter() const { return _enter; }
    void SetEnter(bool value) { _enter = value; }
    State state() const;
    void SetState(State value);
    BaseEnemy::BehaviourType behaviourType() const;

    void Init_Enter();
    void Idle_Enter();
    void Idle_Update();
    void Idle_Transition();
    void RoamValidateDestination();
    void Roam_Enter();
    void Roam_Update();
    void Roam_Transition();
    void Roam_Exit();
    void Follow_Enter();
    void Follow_Update();
    void Follow_Transition();
    void Follow_Exit();
    void Attack_Enter();
    void Attack_Update();
    void AttackMovement();
    void AttackRotation();
    void Attack_Transition();
    void Attack_Exit();
    void Dead_Enter();

private:
    bool Alive() const;
    // The moving clip while the agent moves, else "idle".
    void PlayByVelocity(const char* moving, float movingFade);
    void RefreshTarget();
    // A Human attacks with its weapon, re-arming the attack timer when done; a Spider sets off its charge.
    void StartAttack();
    void RearmAttack();
    void MoveTo(engine::Vector3 destination);
    // Drops the agent's path where it stands.
    void Stand();
};

}  // namespace game
