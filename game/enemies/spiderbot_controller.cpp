/*
 * Runs a small robot from Update, which calls spiderMotion on every frame or, with minimalCalls,
 * at intervals. Each pass has stateMachine choose idle, chase or attack by distance, then steers
 * the agent if chasing, then hides the model if health has run out. The first attack starts the
 * Explode routine, which runs on its own clock from then on.
 */
#include "game/enemies/spiderbot_controller.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/core/locator.h"
#include "game/level/point_system_manager.h"
#include "game/player/stats.h"
#include "game/weapons/explosive_object.h"

namespace game {

namespace {
constexpr const char* kPlayerTag = "Player";
constexpr const char* kExplode = "Explode";
constexpr int kBaseLayer = 0;
}  // namespace

void SpiderbotController::Reflect(engine::Reflection<SpiderbotController>& r) {
    r.Field("agent", &SpiderbotController::agent)
        .Field("animator", &SpiderbotController::animator)
        .Field("explosiveObject", &SpiderbotController::explosiveObject)
        .Field("stats", &SpiderbotController::stats)
        .Field("minimalCalls", &SpiderbotController::minimalCalls)
        .Field("timeBetweenCalls", &SpiderbotController::timeBetweenCalls)
        .Field("time", &SpiderbotController::time)
        .Field("target", &SpiderbotController::target)
        .Field("spiderState", &SpiderbotController::spiderState, {"Idle", "Chase", "Attack", "Dead"})
        .Field("listenRange", &SpiderbotController::listenRange)
        .Field("attackRange", &SpiderbotController::attackRange)
        .Field("isAttacking", &SpiderbotController::isAttacking)
        .Field("distanceToTarget", &SpiderbotController::distanceToTarget)
        .Field("doItOnce", &SpiderbotController::doItOnce)
        .Method("spiderMotion", &SpiderbotController::spiderMotion)
        .Method("stateMachine", &SpiderbotController::stateMachine);
}

std::string SpiderbotController::Validate() const {
    const std::pair<const char*, float> amounts[] = {
        {"timeBetweenCalls", timeBetweenCalls}, {"listenRange", listenRange}, {"attackRange", attackRange}};
    // Written as a negated comparison so that NaN is refused too. The first bad amount is
    // reported; an empty string means all are fine.
    for (const auto& [name, value] : amounts)
        if (!(value >= 0.f)) return std::string(name) + " must not be negative, got " + engine::NumberText(value);
    return {};
}

void SpiderbotController::Start() {
    // These four lookups replace whatever content had set, whereas a target that is already set is
    // kept.
    agent = GetComponent<engine::NavMeshAgent>();
    animator = GetComponent<engine::Animator>();
    explosiveObject = GetComponent<ExplosiveObject>();
    stats = GetComponent<Stats>();
    if (target) return;
    if (engine::GameObject* player = engine::GameObject::FindWithTag(kPlayerTag)) target = player->transform();
}

void SpiderbotController::Update() {
    if (!minimalCalls) return spiderMotion();
    time += engine::Time::deltaTime();
    if (time < timeBetweenCalls) return;
    // Reset to zero rather than reduced by the interval, so any overshoot is dropped: a pass made
    // at 0.51 seconds is followed by another full 0.5.
    time = 0.f;
    spiderMotion();
}

// Without a target there is nothing to look at, but a robot shot dead still hides.
void SpiderbotController::spiderMotion() {
    if (target) {
        // Goes first because it sets isAttacking, which the next line reads. The destination is
        // therefore refreshed only as often as these passes run.
        stateMachine();
        if (isAttacking && agent) agent->SetDestination(target->position());
    }
    if (stats && stats->Health() <= 0.f) HideModel();
}

void SpiderbotController::stateMachine() {
    if (!target) return;
    // Compared as squares, which avoids a root. With the default ranges the limits are 16 and 4,
    // so a target 3 away gives 9 and is chased.
    const float d2 = engine::VectorMath::SqrMagnitude(target->position() - transform()->position());
    distanceToTarget = d2;
    const float listen2 = listenRange * listenRange;
    // Tested before the attack range, so a target beyond listening range is ignored even if
    // attackRange is larger.
    if (d2 > listen2) return Idle();
    if (d2 <= attackRange * attackRange) return Attack();
    if (d2 < listen2) return Chase();
    // Right on the listening rim: the robot keeps doing what it did.
    switch (spiderState) {
        case SpiderState::Idle: return Idle();
        case SpiderState::Chase: return Chase();
        case SpiderState::Attack: return Attack();
        case SpiderState::Dead: return;
    }
}

void SpiderbotController::Idle() {
    spiderState = SpiderState::Idle;
    // Once the clip is playing, the trigger is not sent again and isAttacking is left alone. Until
    // the animator reports the new state, each pass repeats both.
    if (Playing(StateName::Idle)) return;
    Fire(StateName::Idle);
    isAttacking = false;
}

void SpiderbotController::Chase() {
    spiderState = SpiderState::Chase;
    if (Playing(StateName::Walk)) return;
    Fire(StateName::Walk);
    // Despite its name the flag means following: it is set while chasing and cleared when the
    // robot attacks or idles.
    isAttacking = true;
}

void SpiderbotController::Attack() {
    spiderState = SpiderState::Attack;
    if (Playing(StateName::Jump)) return;
    Fire(StateName::Jump);
    isAttacking = false;
    if (!doItOnce) return;
    // Cleared before the routine starts, so later attacks only jump. Nothing here cancels the fuse
    // if the target walks away.
    doItOnce = false;
    StartRoutine(kExplode, Explode());
}

bool SpiderbotController::Playing(const char* state) {
    return animator && animator->GetCurrentAnimatorStateInfo(kBaseLayer).IsName(state);
}

// A robot without an animator still chases and explodes; it just shows no moves.
void SpiderbotController::Fire(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

engine::Routine SpiderbotController::Explode() {
    const engine::Ref<PointSystemManager> points(Locator::Get<PointSystemManager>());
    co_await engine::WaitForSeconds{kFuseSeconds};
    // Checked after the wait, so a level that ends during the fuse still stops the blast; the
    // model then is not hidden here either.
    if (points && points->levelEndTriggered) co_return;
    if (explosiveObject) explosiveObject->Explode();
    // Counted from the jump, the blast comes at 0.5 seconds and the hiding at 1.
    co_await engine::WaitForSeconds{kFuseSeconds};
    HideModel();
}

void SpiderbotController::HideModel() {
    // Takes the first child to be the model, so the order of children matters. The robot's own
    // object stays active, and repeated calls change nothing more.
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(SpiderbotController);

}  // namespace game
