/*
 * Flies bombing runs round a loop of points hung on a parent that is moved to the player every
 * frame. StartAttack hands the points from the helicopter to that parent, sets the agent going and
 * starts the bomb routine; Update keeps the loop with the player and picks the next point on
 * arrival. StopAttack undoes this and has to be called to end a run, as the bomb routine has no
 * end of its own.
 */
#include "game/vehicles/helicopter_secondary_attack.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/vehicles/helicopter_bullet.h"
#include "game/vehicles/helicopter_chase.h"
#include "game/vehicles/helicopter_route.h"
#include "game/vehicles/helicopter_sound_manager.h"
#include "game/weapons/bullet_pooling.h"

namespace game {

namespace {
constexpr size_t kDroppingSpawners = 2;
}  // namespace

void HelicopterSecondaryAttack::Reflect(engine::Reflection<HelicopterSecondaryAttack>& r) {
    r.Field("eightMovementPoints", &HelicopterSecondaryAttack::eightMovementPoints)
        .Field("auxiliarParentTransform", &HelicopterSecondaryAttack::auxiliarParentTransform)
        .Field("bombInstantiators", &HelicopterSecondaryAttack::bombInstantiators)
        .Field("rateToDropBombs", &HelicopterSecondaryAttack::rateToDropBombs)
        .Field("playerTransform", &HelicopterSecondaryAttack::playerTransform)
        .Field("navMeshAgent", &HelicopterSecondaryAttack::navMeshAgent)
        .Field("bulletPooling", &HelicopterSecondaryAttack::bulletPooling)
        .Field("helicopterSoundManager", &HelicopterSecondaryAttack::helicopterSoundManager)
        .Field("pointsCounter", &HelicopterSecondaryAttack::pointsCounter)
        .Field("startSecondaryAttack", &HelicopterSecondaryAttack::startSecondaryAttack)
        .Method("StartAttack", &HelicopterSecondaryAttack::StartAttack)
        .Method("StopAttack", &HelicopterSecondaryAttack::StopAttack)
        .Method("SetPointsAsChildren", &HelicopterSecondaryAttack::SetPointsAsChildren)
        .Method("StartedToFly", &HelicopterSecondaryAttack::StartedToFly);
}

std::string HelicopterSecondaryAttack::Validate() const {
    // The value is the gap in seconds between rounds, not a frequency: 3 means one round every 3
    // seconds. 0 and NaN are refused, because the endless drop loop waits this long each time.
    if (!(rateToDropBombs > 0.f)) return "rateToDropBombs must be above 0";
    if (pointsCounter < 0) return "pointsCounter must not be negative";
    return {};
}

void HelicopterSecondaryAttack::Start() {
    if (!navMeshAgent) navMeshAgent = GetComponent<engine::NavMeshAgent>();
    if (!bulletPooling) bulletPooling = GetComponent<BulletPooling>();
    if (!helicopterSoundManager) helicopterSoundManager = GetComponent<HelicopterSoundManager>();
    if (auto* chase = GetComponent<HelicopterChase>()) playerTransform = chase->GetPlayerTransform();
}

void HelicopterSecondaryAttack::StartAttack() {
    // The parent must stand at the player before the points are hung on it. In the other order, a
    // parent 20 units away would drag the points 20 units as it jumped to the player.
    FollowPlayer();
    HelicopterRoute::Reparent(eightMovementPoints, auxiliarParentTransform.get());
    // Resumes at the point where the last run left off, as nothing here resets the counter.
    HelicopterRoute::GoTo(navMeshAgent.get(), eightMovementPoints, pointsCounter);
    startSecondaryAttack = true;
    if (navMeshAgent) navMeshAgent->SetIsStopped(false);
    StartRoutine("StartShooting", StartShooting());
}

void HelicopterSecondaryAttack::StopAttack() {
    startSecondaryAttack = false;
    if (navMeshAgent) navMeshAgent->SetIsStopped(true);
    // Back on the helicopter, the points travel with it, and the next run starts from a loop
    // around where it is then.
    SetPointsAsChildren();
    StopRoutine("StartShooting");
}

void HelicopterSecondaryAttack::SetPointsAsChildren() { HelicopterRoute::Reparent(eightMovementPoints, transform()); }

void HelicopterSecondaryAttack::Update() {
    if (!startSecondaryAttack) return;
    // The next point is chosen before FollowPlayer, so the destination is its place as of the last
    // move of the parent.
    if (navMeshAgent && navMeshAgent->remainingDistance() <= kNextPointDistance)
        HelicopterRoute::GoToNext(navMeshAgent.get(), eightMovementPoints, pointsCounter);
    FollowPlayer();
}

// The loop of points keeps the offsets from the player it had when the run started.
void HelicopterSecondaryAttack::FollowPlayer() {
    if (auxiliarParentTransform && playerTransform) auxiliarParentTransform->SetPosition(playerTransform->position());
}

engine::Routine HelicopterSecondaryAttack::StartShooting() {
    for (bool first = true;; first = false) {
        // The first round has no bomb sound of its own to stop.
        if (!first && helicopterSoundManager) helicopterSoundManager->StopFxSound();
        DropBombs();
        if (helicopterSoundManager) helicopterSoundManager->PlayDroppingBombSound();
        co_await engine::WaitForSeconds{rateToDropBombs};
    }
}

// With fewer than two spawners there is no run of bombs to drop.
void HelicopterSecondaryAttack::DropBombs() {
    if (bombInstantiators.size() < kDroppingSpawners || !bulletPooling) return;
    for (size_t i = 0; i < kDroppingSpawners; ++i) {
        engine::GameObject* bomb = bulletPooling->GetBomb();
        // A missing bomb or spawner skips only its own drop; the other spawner still gets its
        // turn.
        if (bomb && bombInstantiators[i]) HelicopterBullet::Launch(*bomb, *bombInstantiators[i], *bulletPooling);
    }
}

ENGINE_REGISTER_COMPONENT(HelicopterSecondaryAttack);

}  // namespace game
