/*
 * Damage and Push work independently on what an explosion found: each has its own set of addresses
 * already served, so one object can take both. The sets last as long as the Blast, so a second
 * explosion needs a new one. ShowEffect and HideMeshes are static and touch neither set.
 */
#include "game/weapons/blast.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "game/core/locator.h"
#include "game/core/messages.h"
#include "game/player/stats.h"
#include "game/weapons/apple_fall.h"
#include "game/weapons/breakable_object.h"
#include "game/weapons/character_damage.h"
#include "game/weapons/explosive_object.h"
#include "game/weapons/mine_explosion.h"

namespace game {

namespace {
constexpr float kUpwardsModifier = 3.f;
}

void Blast::Damage(engine::Collider* found, float amount) {
    switch (found->gameObject()->layer) {
        case kAppleLayer: HandleAppleDamage(found); break;
        case kPlayerLayer: HandlePlayerDamage(found, amount); break;
        case kEnemyLayer: HandleEnemyDamage(found, amount); break;
        case kBreakableLayer: HandleBreakableObject(found, amount); break;
        default: break;  // only the push
    }
}

void Blast::Push(engine::Collider* found, float force, float radius) {
    engine::Rigidbody* body = found->attachedRigidbody();
    // The insert both tests and records the body, so a second collider of the same body stops
    // here.
    if (!body || !pushed_.insert(body).second) return;
    // The impulse is scaled by mass to cancel the mass again: force 5 on a body of mass 10 gives
    // an impulse of 50, the same speed change as 5 on mass 1, before falloff with distance.
    body->AddExplosionForce(force * body->mass, origin_, radius, kUpwardsModifier, engine::ForceMode::Impulse);
}

void Blast::HandleAppleDamage(engine::Collider* found) {
    // AppleFall ignores the amount, so 0 is enough.
    if (auto* apple = found->GetComponent<AppleFall>(); apple && First(apple)) apple->ApplyDamage(0.f);
}

// The player is one, whichever of its colliders (body or lean collider) the blast found.
void Blast::HandlePlayerDamage(engine::Collider* found, float amount) {
    // Looked up through the Locator and not on the collider, so each player collider leads to the
    // same address for First to compare.
    engine::Behaviour* player = Locator::GetByTypeName("FPSPlayer");
    if (!player || !First(player)) return;
    engine::Debug::Log("<color=green> Handle Player damage -> instance: " + found->gameObject()->name + " </color>");
    engine::Debug::Log("<color=green> Handle Player damage -> damage: " + std::to_string(amount) + " </color>");
    // The cast drops the fraction: 49.9 arrives as 49.
    player->SendMessage(messages::kApplyDamage, static_cast<int>(amount));
}

void Blast::HandleEnemyDamage(engine::Collider* found, float amount) {
    // The mode picks one kind of receiver; an enemy with just the other component takes no damage
    // from this blast.
    if (enemies_ == Enemies::Stats) {
        if (auto* stats = found->GetComponent<Stats>(); stats && First(stats))
            stats->Damage(amount, engine::kVectorZero, origin_);
    } else if (auto* soldier = found->GetComponent<CharacterDamage>(); soldier && First(soldier)) {
        soldier->ApplyDamage(amount, engine::kVectorZero, origin_);
    }
}

void Blast::HandleBreakableObject(engine::Collider* found, float amount) {
    // The three checks are independent. First compares component addresses, so an object with two
    // of these components has both served.
    if (auto* prop = found->GetComponent<BreakableObject>(); prop && First(prop)) prop->ApplyDamage(amount);
    if (auto* barrel = found->GetComponent<ExplosiveObject>(); barrel && First(barrel)) barrel->Damage(amount);
    if (auto* mine = found->GetComponent<MineExplosion>(); mine && First(mine)) mine->ChainReaction();
}

void Blast::ShowEffect(engine::Transform* effect, engine::Vector3 at, float shockwaveRaise, float otherRaise,
                       engine::Quaternion rotation) {
    if (!effect) return;
    for (int i = 0; i < effect->childCount(); ++i) {
        engine::Transform* child = effect->GetChild(i);
        // Chosen by exact name, and for direct children alone. With the blast at height 2 and a
        // shockwaveRaise of 0.5, the "Shockwave" child sits at 2.5.
        const float raise = child->gameObject()->name == "Shockwave" ? shockwaveRaise : otherRaise;
        child->SetPosition(at + engine::Vector3(0.f, raise, 0.f));
        child->SetRotation(rotation);
        for (auto* emitter : child->gameObject()->GetComponents<engine::ParticleEmitter>()) emitter->Emit();
    }
}

void Blast::HideMeshes(engine::GameObject* go) {
    if (auto* own = go->GetComponent<engine::MeshRenderer>()) {
        own->SetEnabled(false);
        // Meshes on child objects stay visible when the object has its own.
        return;
    }
    for (auto* mesh : go->GetComponentsInChildren<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

}  // namespace game
