/*
 * Sends the navigation agent after the player and keeps the turret point facing them, frame by
 * frame, between StartChasing and StopChasing. GetPlayerTransform finds and keeps the player for
 * this class and for its callers.
 */
#include "game/vehicles/helicopter_chase.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/vehicles/helicopter_attack.h"

namespace game {

void HelicopterChase::Reflect(engine::Reflection<HelicopterChase>& r) {
    r.Field("playerTransform", &HelicopterChase::playerTransform)
        .Field("turretPointTransform", &HelicopterChase::turretPointTransform)
        .Field("navMeshAgent", &HelicopterChase::navMeshAgent)
        .Field("startChasing", &HelicopterChase::startChasing)
        .Method("StartChasing", &HelicopterChase::StartChasing)
        .Method("StopChasing", &HelicopterChase::StopChasing);
}

void HelicopterChase::Start() {
    if (!navMeshAgent) navMeshAgent = GetComponent<engine::NavMeshAgent>();
    // The turret point is shared with HelicopterAttack unless another was assigned.
    if (auto* attack = GetComponent<HelicopterAttack>(); attack && !turretPointTransform)
        turretPointTransform = attack->GetTurretPointTransform();
    // Called for its side effect: it fills playerTransform if the player already exists.
    GetPlayerTransform();
}

engine::Transform* HelicopterChase::GetPlayerTransform() {
    if (!playerTransform)
        if (FPSPlayer* player = Locator::Get<FPSPlayer>()) playerTransform = player->transform();
    return playerTransform.get();
}

void HelicopterChase::Update() {
    // The call also fills playerTransform, which the lines below use without a check.
    if (!startChasing || !GetPlayerTransform()) return;
    if (turretPointTransform) turretPointTransform->LookAt(playerTransform->position());
    if (navMeshAgent) navMeshAgent->SetDestination(playerTransform->position());
}

void HelicopterChase::StartChasing() {
    if (navMeshAgent) {
        // The new destination is set before the agent is released, so it does not set off toward
        // the old one. Without a player it is released all the same, and Update supplies the
        // destination later.
        if (GetPlayerTransform()) navMeshAgent->SetDestination(playerTransform->position());
        navMeshAgent->SetIsStopped(false);
    }
    startChasing = true;
}

void HelicopterChase::StopChasing() {
    startChasing = false;
    if (navMeshAgent) navMeshAgent->SetIsStopped(true);
}

ENGINE_REGISTER_COMPONENT(HelicopterChase);

}  // namespace game
