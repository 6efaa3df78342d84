#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/content/layer_mask.h"
#include "engine/content/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/types.h"
#include "game/core/float_group_range.h"

namespace engine {
class Animation;
class Collider;
class NavMeshAgent;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class Enemy;
class EnemyManager;
class EnemyStateMachine;
class EnemyWeapon;
class ExplosiveObject;
class Stats;

// What every navigation-mesh enemy carries: its state, the designer's records and the references to its other
// components. Enemy adds what it does; EnemyStateMachine decides when.
class BaseEnemy : public engine::Behaviour {
public:
    enum class State : int32_t { Init, Idle, Roam, Patrol, Follow, Attack, Dead };
    enum class Type : int32_t { Human, Spider };
    enum class BehaviourType : int32_t { Idle, Roam };

    struct Properties {
        FloatGroupRange moveRange{{1.f, 2.f, 3.f}};   // seconds an idle roamer waits
        FloatGroupRange lookRange{{1.5f, 2.f}};       // seconds of the first turn pause in Attack
        FloatGroupRange attackRange{{0.5f, 1.f, 2.f}};  // seconds between attacks
        Type type = Type::Human;
        engine::LayerMask sightMask;

        static void Reflect(engine::Reflection<Properties>& r);
    };

    struct Behaviour {
        int32_t currentWaypoint = 0;
        bool attack = true;    // may detect and chase the player at all
        bool explode = false;  // the attack aims but never fires
        BehaviourType type = BehaviourType::Idle;

        static void Reflect(engine::Reflection<Behaviour>& r);
    };

    struct Speed {
        float walk = 1.f;
        float run = 6.f;
        float rotation = 5.f;  // slerp factor per second

        static void Reflect(engine::Reflection<Speed>& r);
    };

    struct Audio {
        std::shared_ptr<engine::AudioClip> deadClip;

        static void Reflect(engine::Reflection<Audio>& r);
    };

    // Every distance test compares squared lengths.
    struct Distance {
        float stop = 2.f;
        float attack = 5.f;
        float follow = 20.f;
        float listen = 30.f;  // detection distance and sight-ray length

        float pow2Stop() const { return stop * stop; }
        float pow2Attack() const { return attack * attack; }
        float pow2Follow() const { return follow * follow; }
        float pow2Listen() const { return listen * listen; }

        static void Reflect(engine::Reflection<Distance>& r);
    };

    struct Dependencies {
        engine::Ref<engine::Transform> eyePoint;
        engine::Template ragdollPrefab;  // its RemoveBody names the gun dropped on death
        engine::Ref<engine::Animation> animation;
        engine::Ref<engine::NavMeshAgent> navigation;
        engine::Ref<Stats> stats;
        engine::Ref<EnemyWeapon> weapon;
        engine::Ref<EnemyManager> manager;
        engine::Ref<ExplosiveObject> explosive;
        engine::Ref<EnemyStateMachine> stateMachine;
        engine::Ref<engine::Renderer> renderer;

        static void Reflect(engine::Reflection<Dependencies>& r);
    };

    bool isFollowing = false;
    bool isAttacking = false;
    bool isRoaming = false;
    bool onFollowRange = false;
    bool onAttackRange = false;
    engine::Ref<engine::Transform> target;
    engine::Vector3 targetPosition{0.f};
    engine::Bounds targetBounds;
    engine::Vector3 spawnPoint{0.f};
    engine::Ref<engine::Collider> _collider;
    std::function<void()> onAttackOver;
    engine::RoutineHandle damageCoroutine;
    State _state = State::Init;
    Properties _properties;
    Behaviour _behaviour;
    Speed _speed;
    Audio _audio;
    Distance _distance;
    Dependencies _dependencies;

    static void Reflect(engine::Reflection<BaseEnemy>& r);

    State state() const { return _state; }
    void SetState(State value) { _state = value; }
    Type type() const { return _properties.type; }
    bool attack() const { return _behaviour.attack; }
    EnemyManager* manager() const;
    engine::Animation* animation() const;
    engine::NavMeshAgent* navigation() const;
    Stats* stats() const;
    EnemyStateMachine* stateMachine() const;
    engine::Renderer* renderer() const;
    // The eye point's position, or the enemy's own without one.
    engine::Vector3 eyePointPosition() const;
    engine::Vector3 position() const;
    engine::Quaternion rotation() const;
    void SetRotation(engine::Quaternion value);
    // The agent's velocity; zero without an agent.
    engine::Vector3 velocity() const;
    // Prepared by its manager: a target, the target's bounds and the manager.
    bool set() const;
    // The first playing clip's name, or "".
    std::string CurrentAnimation() const;
};

}  // namespace game
