/*
 * Holds the shared state of an enemy and the accessors that other enemy code builds on. Settings
 * live in nested structs, each exposed to the engine by its own Reflect, and components are
 * reached through handles in _dependencies. The component getters may return null, while
 * eyePointPosition, velocity and CurrentAnimation supply a fallback when their component is
 * absent.
 */
#include "game/enemies/base_enemy.h"

#include "engine/animation/animation.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/enemy_state_machine.h"
#include "game/enemies/enemy_weapon.h"
#include "game/player/stats.h"
#include "game/weapons/explosive_object.h"

namespace game {

void BaseEnemy::Properties::Reflect(engine::Reflection<Properties>& r) {
    // The list on type names its enum values; keep it in step with the enum when a kind is added.
    r.Field("moveRange", &Properties::moveRange)
        .Field("lookRange", &Properties::lookRange)
        .Field("attackRange", &Properties::attackRange)
        .Field("type", &Properties::type, {"Human", "Spider"})
        .Field("sightMask", &Properties::sightMask);
}

// Inside BaseEnemy the plain name Behaviour means this settings struct, so the engine's class of
// that name needs its qualifier there.
void BaseEnemy::Behaviour::Reflect(engine::Reflection<Behaviour>& r) {
    r.Field("currentWaypoint", &Behaviour::currentWaypoint)
        .Field("attack", &Behaviour::attack)
        .Field("explode", &Behaviour::explode)
        .Field("type", &Behaviour::type, {"Idle", "Roam"});
}

void BaseEnemy::Speed::Reflect(engine::Reflection<Speed>& r) {
    r.Field("walk", &Speed::walk).Field("run", &Speed::run).Field("rotation", &Speed::rotation);
}

void BaseEnemy::Audio::Reflect(engine::Reflection<Audio>& r) { r.Field("deadClip", &Audio::deadClip); }

void BaseEnemy::Distance::Reflect(engine::Reflection<Distance>& r) {
    r.Field("stop", &Distance::stop)
        .Field("attack", &Distance::attack)
        .Field("follow", &Distance::follow)
        .Field("listen", &Distance::listen);
}

void BaseEnemy::Dependencies::Reflect(engine::Reflection<Dependencies>& r) {
    r.Field("eyePoint", &Dependencies::eyePoint)
        .Field("ragdollPrefab", &Dependencies::ragdollPrefab)
        .Field("animation", &Dependencies::animation)
        .Field("navigation", &Dependencies::navigation)
        .Field("stats", &Dependencies::stats)
        .Field("weapon", &Dependencies::weapon)
        .Field("manager", &Dependencies::manager)
        .Field("explosive", &Dependencies::explosive)
        .Field("stateMachine", &Dependencies::stateMachine)
        .Field("renderer", &Dependencies::renderer);
}

// The underscored groups nest, each described by its own Reflect above. targetBounds, which set()
// depends on, is not listed, so code has to fill it in at run time.
void BaseEnemy::Reflect(engine::Reflection<BaseEnemy>& r) {
    r.Field("isFollowing", &BaseEnemy::isFollowing)
        .Field("isAttacking", &BaseEnemy::isAttacking)
        .Field("isRoaming", &BaseEnemy::isRoaming)
        .Field("onFollowRange", &BaseEnemy::onFollowRange)
        .Field("onAttackRange", &BaseEnemy::onAttackRange)
        .Field("target", &BaseEnemy::target)
        .Field("targetPosition", &BaseEnemy::targetPosition)
        .Field("spawnPoint", &BaseEnemy::spawnPoint)
        .Field("_state", &BaseEnemy::_state, {"Init", "Idle", "Roam", "Patrol", "Follow", "Attack", "Dead"})
        .Field("_properties", &BaseEnemy::_properties)
        .Field("_behaviour", &BaseEnemy::_behaviour)
        .Field("_speed", &BaseEnemy::_speed)
        .Field("_audio", &BaseEnemy::_audio)
        .Field("_distance", &BaseEnemy::_distance)
        .Field("_dependencies", &BaseEnemy::_dependencies);
}

// This getter and the five below hand out the raw pointer behind a handle. It is null when the
// dependency isn't there, so test it before use, as velocity() does.
EnemyManager* BaseEnemy::manager() const { return _dependencies.manager.get(); }
engine::Animation* BaseEnemy::animation() const { return _dependencies.animation.get(); }
engine::NavMeshAgent* BaseEnemy::navigation() const { return _dependencies.navigation.get(); }
Stats* BaseEnemy::stats() const { return _dependencies.stats.get(); }
EnemyStateMachine* BaseEnemy::stateMachine() const { return _dependencies.stateMachine.get(); }
engine::Renderer* BaseEnemy::renderer() const { return _dependencies.renderer.get(); }

engine::Vector3 BaseEnemy::eyePointPosition() const {
    // Without an eye point, looking starts from the enemy's own position, which may be at a
    // different height.
    return _dependencies.eyePoint ? _dependencies.eyePoint->position() : position();
}

engine::Vector3 BaseEnemy::position() const { return transform()->position(); }
engine::Quaternion BaseEnemy::rotation() const { return transform()->rotation(); }
void BaseEnemy::SetRotation(engine::Quaternion value) { transform()->SetRotation(value); }

engine::Vector3 BaseEnemy::velocity() const {
    // An enemy without a navigation agent reads as standing still, so callers need no null test of
    // their own.
    return navigation() ? navigation()->velocity() : engine::kVectorZero;
}

bool BaseEnemy::set() const {
    // Bounds with both centre and extents at zero count as not filled in yet. Either one is
    // enough: a target centred on the world origin with extents of 1 still passes.
    const bool hasBounds = targetBounds.center != engine::kVectorZero || targetBounds.extents != engine::kVectorZero;
    // Ready only when the target, its bounds and the manager are all present; losing any one of
    // them turns this false again.
    return target && hasBounds && manager();
}

// Returns the first playing clip in list order. During a cross-fade two clips can play at once,
// and the result is then the one listed earlier, not necessarily the one fading in.
std::string BaseEnemy::CurrentAnimation() const {
    engine::Animation* clips = animation();
    if (!clips) return {};
    // Empty slots in the clip list are skipped, and an empty string is returned when nothing is
    // playing, just as when there is no Animation.
    for (const auto& clip : clips->clips)
        if (clip && clips->IsPlaying(clip->name)) return clip->name;
    return {};
}

}  // namespace game
