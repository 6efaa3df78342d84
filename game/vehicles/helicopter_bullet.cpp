/*
 * Carries a pooled shot from its launch to its return. Launch sets the owner and the place and
 * then activates the object, and OnEnable starts the lifetime and the flight. A solid hit or the
 * end of the lifetime deactivates it again, while an enemy met by the trigger is killed without
 * ending the flight. Sound and explosion come from the helicopter that fired, through the
 * references Launch stored.
 */
#include "game/vehicles/helicopter_bullet.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/player/stats.h"
#include "game/vehicles/helicopter_sound_manager.h"
#include "game/weapons/bullet_pooling.h"
#include "game/weapons/character_damage.h"

namespace game {

namespace {
// Hard difficulty raises health above the maximum, so the larger of the two is dealt.
void Kill(engine::GameObject& enemy) {
    // An enemy may carry either health component, so both are tried. With health 150 and a maximum
    // of 100, 150 is dealt.
    if (auto* stats = enemy.GetComponent<Stats>())
        stats->Damage(std::max(stats->Health(), stats->MaxHealth()), engine::kVectorZero, engine::kVectorZero);
    if (auto* soldier = enemy.GetComponent<CharacterDamage>())
        soldier->ApplyDamage(soldier->hitPoints, engine::kVectorZero, engine::kVectorZero);
}
}  // namespace

void HelicopterBullet::Reflect(engine::Reflection<HelicopterBullet>& r) {
    r.Field("damage", &HelicopterBullet::damage)
        .Field("secondsForDestroy", &HelicopterBullet::secondsForDestroy)
        .Field("speed", &HelicopterBullet::speed)
        .Field("radiusForAreaDamage", &HelicopterBullet::radiusForAreaDamage)
        .Field("areaDamage", &HelicopterBullet::areaDamage)
        .Field("isBomb", &HelicopterBullet::isBomb)
        .Field("startMoving", &HelicopterBullet::startMoving)
        .Field("bulletPooling", &HelicopterBullet::bulletPooling)
        .Field("playerObject", &HelicopterBullet::playerObject)
        .Field("helicopterSoundManager", &HelicopterBullet::helicopterSoundManager)
        .Field("helicopterObject", &HelicopterBullet::helicopterObject);
}

std::string HelicopterBullet::Validate() const {
    if (damage < 0) return "damage must not be negative";
    if (!(secondsForDestroy > 0.f)) return "secondsForDestroy must be above 0";
    if (!(radiusForAreaDamage >= 0.f)) return "radiusForAreaDamage must not be negative";
    return {};
}

void HelicopterBullet::Launch(engine::GameObject& shot, const engine::Transform& spawn, BulletPooling& owner) {
    // A shot without this component is still placed and activated below.
    if (auto* bullet = shot.GetComponent<HelicopterBullet>()) {
        bullet->bulletPooling = &owner;
        bullet->helicopterObject = owner.gameObject();
        bullet->helicopterSoundManager = owner.GetComponent<HelicopterSoundManager>();
    }
    // Place and rotation come before activation, because OnEnable takes the velocity from the
    // transform's forward; the other way round, the shot would leave in the direction of its
    // previous use.
    shot.transform()->SetPositionAndRotation(spawn.position(), spawn.rotation());
    shot.SetActive(true);
}

// Every hand-out: a fresh lifetime, the trigger back on (passing an enemy turns it off) and the launch speed.
void HelicopterBullet::OnEnable() {
    StartRoutine("DestroyBullet", DestroyBullet());
    startMoving = true;
    if (auto* trigger = GetComponent<engine::BoxCollider>()) trigger->SetEnabled(true);
    // Replaces the whole velocity, so nothing is left over from an earlier flight.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(transform()->forward() * speed);
}

engine::Routine HelicopterBullet::DestroyBullet() {
    co_await engine::WaitForSeconds{secondsForDestroy};
    // The object is only switched off, not destroyed, so the pool can hand it out again.
    gameObject()->SetActive(false);
}

engine::GameObject* HelicopterBullet::Player() {
    // The Locator is asked only while the reference is empty; with no player registered the result
    // is null, and callers must check it.
    if (!playerObject)
        if (FPSPlayer* player = Locator::Get<FPSPlayer>()) playerObject = player->gameObject();
    return playerObject.get();
}

// The player takes either the direct damage or the area damage from one impact, not both, and a
// direct hit shows no explosion. Both paths end the flight.
void HelicopterBullet::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other->CompareTag("Player")) {
        if (auto* player = other->GetComponent<FPSPlayer>()) player->ApplyDamage(damage);
    } else {
        AreaDamage();
        HitExplosion();
    }
    gameObject()->SetActive(false);
}

void HelicopterBullet::AreaDamage() {
    engine::GameObject* player = Player();
    if (!player) return;
    const engine::Vector3 offset = player->transform()->position() - transform()->position();
    // Squares are compared to spare the root. With radius 5, an offset of (3, 0, 4) gives 25
    // against 25, which is not greater, so a player exactly on the edge is hurt.
    if (engine::VectorMath::SqrMagnitude(offset) > radiusForAreaDamage * radiusForAreaDamage) return;
    // The damage is the same at any distance within the radius, and the cast drops the fraction:
    // 12.9 deals 12.
    if (auto* health = player->GetComponent<FPSPlayer>()) health->ApplyDamage(static_cast<int>(areaDamage));
}

// The bullet flies on through the enemy, without its trigger from now on. The trigger reaches ahead of the
// solid collider, so the solid one is told to pass the enemy before it gets there.
void HelicopterBullet::OnTriggerEnter(engine::Collider* other) {
    if (!other->CompareTag("Enemy")) return;
    // Comes first, so the enemy dies even when there is no sound manager or pool for the
    // explosion.
    Kill(*other->gameObject());
    HitExplosion();
    for (engine::Collider* own : GetComponents<engine::Collider>())
        if (!own->isTrigger) engine::Physics::IgnoreCollision(own, other);
    if (auto* trigger = GetComponent<engine::BoxCollider>()) trigger->SetEnabled(false);
}

void HelicopterBullet::HitExplosion() {
    // The helicopter may be gone while its shot is still in the air, so the sound and the
    // explosion are each skipped on their own when their source is missing.
    if (helicopterSoundManager) {
        if (isBomb) helicopterSoundManager->PlayHelicopterExplosionSound();
        else helicopterSoundManager->PlaybulletExplosionSound();
    }
    if (!bulletPooling) return;
    if (engine::GameObject* explosion = bulletPooling->GetExplosion()) {
        // Placed before it is activated, so it does not appear where it was last used.
        explosion->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
        explosion->SetActive(true);
    }
}

ENGINE_REGISTER_COMPONENT(HelicopterBullet);

}  // namespace game
