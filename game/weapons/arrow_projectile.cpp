/*
 * Fire stores the damage and Launch places, turns and pushes the arrow. Update then ages it and
 * points it along its flight until OnCollisionEnter sets Hit, which ends the steering and makes
 * later collisions count for nothing.
 */
#include "game/weapons/arrow_projectile.h"

#include "engine/content/layer_mask.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/player/fps_player.h"

namespace game {

namespace {
constexpr float kChestHeight = 1.5f;
}

void ArrowProjectile::Reflect(engine::Reflection<ArrowProjectile>& r) {
    r.Field("player", &ArrowProjectile::player)
        .Field("ShotForce", &ArrowProjectile::ShotForce)
        .Field("LifeSpan", &ArrowProjectile::LifeSpan)
        .Field("StickTime", &ArrowProjectile::StickTime)
        .Field("Body", &ArrowProjectile::Body)
        .Field("Damage", &ArrowProjectile::Damage)
        .Field("T", &ArrowProjectile::T)
        .Field("Hit", &ArrowProjectile::Hit);
}

void ArrowProjectile::Fire(const engine::Transform& shooter, int32_t damage, engine::Vector3 target) {
    Damage = damage;
    Launch(shooter, target);
}

void ArrowProjectile::Fire(const engine::Transform& shooter, int32_t damage, const engine::Transform& target) {
    Damage = damage;
    Launch(shooter, target.position() + shooter.up() * kChestHeight);
}

void ArrowProjectile::Launch(const engine::Transform& shooter, engine::Vector3 aim) {
    // The start lies one unit above and one ahead of the shooter. It is set first because the shot
    // is measured from it.
    transform()->SetPosition(shooter.position() + shooter.up() + shooter.forward());
    // Not normalised, so the impulse grows with distance: with a ShotForce of 2, a target 10 units
    // away gets 20.
    const engine::Vector3 shot = (aim - transform()->position()) * ShotForce;
    transform()->SetRotation(engine::QuaternionMath::LookRotation(shot));
    if (Body) Body->AddForce(shot, engine::ForceMode::Impulse);
}

void ArrowProjectile::Update() {
    T += engine::Time::deltaTime();
    // Age counts on after a hit, so an arrow that sticks at 4.8 s with a LifeSpan of 5 goes at 5,
    // before its StickTime is over.
    if (T >= LifeSpan) {
        Destroy(gameObject());
        return;
    }
    if (Hit || !Body) return;
    const engine::Vector3 velocity = Body->velocity();
    // A zero velocity has no direction to look along, so the last rotation stays.
    if (velocity != engine::kVectorZero) transform()->SetRotation(engine::QuaternionMath::LookRotation(velocity));
}

void ArrowProjectile::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    // Returns before Hit is set, so an arrow that touched an NPC can still hurt the player.
    if (Hit || other->layer == engine::LayerMask::NameToLayer("NPCs")) return;
    Hit = true;
    if (other->CompareTag("Player")) {
        if (!player) player = other->GetComponent<FPSPlayer>();
        if (player) player->ApplyDamage(Damage);
        Destroy(gameObject());
        return;
    }
    if (Body) Body->isKinematic = true;
    Destroy(gameObject(), StickTime);
}

ENGINE_REGISTER_COMPONENT(ArrowProjectile);

}  // namespace game
