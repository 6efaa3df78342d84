#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class ExplosiveObject;
class Stats;

// A small robot on a navigation agent: it idles until the player comes within listening range, walks after
// it, and next to it jumps and sets off its charge once. Its state is looked at every half second.
class SpiderbotController : public engine::Behaviour {
public:
    enum class SpiderState { Idle, Chase, Attack, Dead };  // Dead is for content; the robot never sets it

    struct StateName {
        static constexpr const char* Idle = "Idle";
        static constexpr const char* Walk = "Walk";
        static constexpr const char* Jump = "Jump";
    };
    static constexpr float kFuseSeconds = 0.5f;  // from the jump to the blast, and from the blast to hiding

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<ExplosiveObject> explosiveObject;
    engine::Ref<Stats> stats;
    bool minimalCalls = true;
    float timeBetweenCalls = 0.5f;
    float time = 0.f;
    engine::Ref<engine::Transform> target;  // the object tagged "Player" when unset
    SpiderState spiderState = SpiderState::Idle;
    float listenRange = 4.f;
    float attackRange = 2.f;
    bool isAttacking = false;      // the agent follows the target
    float distanceToTarget = 0.f;  // squared, at the last evaluation
    bool doItOnce = true;          // the explosion has not been started yet

    static void Reflect(engine::Reflection<SpiderbotController>& r);
    std::string Validate() const;

    void spiderMotion();
    void stateMachine();
    // Started as "Explode": the charge goes off after the jump unless the level has already ended.
    engine::Routine Explode();

    void Start() override;
    void Update() override;

private:
    void Idle();
    void Chase();
    void Attack();
    bool Playing(const char* state);
    void Fire(const char* trigger);
    void HideModel();
};

}  // namespace game
