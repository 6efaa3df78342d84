/*
 * Carries out what the state machine decides: detection, attacks, turning, roam points and
 * animation, plus the reactions to damage and death. Start and OnEnable hook the enemy to its
 * Stats, whose events then lead to the chase, the red flash and the drops. Detection and attacks
 * run as routines over several frames and report back through isFollowing, isAttacking and the
 * onAttackOver callback. The state machine polls the flags, so these methods do not change the
 * state after Start.
 */
#include "game/enemies/enemy.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content_error.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/enemy_state_machine.h"
#include "game/enemies/enemy_weapon.h"
#include "game/level/balance_central.h"
#include "game/level/cube_pickup_manager.h"
#include "game/level/reflected_fields.h"
#include "game/player/stats.h"

namespace game {

namespace {
// Must equal the name the state machine uses to start and stop this routine, or OnDisable would
// stop nothing.
constexpr const char* kDetection = "SetFollowByDistance";
constexpr const char* kPlayerTag = "Player";
constexpr float kFirstFade = 0.3f;
constexpr float kAimFade = 0.3f;
}  // namespace

void Enemy::Reflect(engine::Reflection<Enemy>& r) {
    r.Base<BaseEnemy>()
        .Field("randomPoint", &Enemy::randomPoint)
        .Method("OriginalSetFollow", &Enemy::OriginalSetFollow)
        .Method("SetFollow", &Enemy::SetFollow)
        .Method("Damage", &Enemy::Damage)
        .Method("Dead", &Enemy::Dead);
}

void Enemy::Awake() {
    _collider = GetComponent<engine::Collider>();
    Initialize_Animations();
    Initialize_Navigation();
}

void Enemy::Initialize_Animations() {
    engine::Animation* clips = animation();
    if (!clips) return;
    clips->wrapMode = engine::WrapMode::Loop;
    // Runs after the loop default is set, so that these two clips override it and play a single
    // time.
    for (const char* once : {AnimationName::Shoot, AnimationName::Fire})
        if (engine::AnimationState* s = (*clips)[once]) s->wrapMode = engine::WrapMode::Once;
    for (const char* base : {AnimationName::Idle, AnimationName::Walk, AnimationName::Run}) {
        engine::AnimationState* s = (*clips)[base];
        if (!s) continue;
        // The lower layer puts the base clips beneath clips on higher layers.
        s->layer = -1;
        if (std::string_view(base) != AnimationName::Idle) s->speed = 1.f;
    }
    if (engine::AnimationState* shoot = (*clips)[AnimationName::Shoot]) shoot->speed = 1.f;
    if ((*clips)[AnimationName::Idle]) clips->CrossFade(AnimationName::Idle, kFirstFade);
    clips->Stop();
}

void Enemy::Initialize_Navigation() {
    if (engine::NavMeshAgent* agent = navigation()) agent->speed = _speed.walk;
}

void Enemy::Start() {
    // RandomPoint picks around this spot, so it has to be stored before the enemy moves.
    spawnPoint = position();
    _state = State::Init;
    // Makes the machine run Init's enter handler, which leads on to Idle.
    if (EnemyStateMachine* machine = stateMachine()) machine->SetEnter(true);
    Stats* health = stats();
    if (!health) return;
    // The listeners capture a Ref, not a bare pointer, because the health may raise an event after
    // the enemy is gone.
    const engine::Ref<Enemy> self(this);
    health->onDamageTaken().AddListener([self] {
        if (self) self->Damage();
    });
    health->onNoMoreHealth().AddListener([self] {
        if (self) self->Dead();
    });
}

void Enemy::OnEnable() {
    Stats* health = stats();
    if (!health) return;
    const engine::Ref<Enemy> self(this);
    // The token lets OnDisable remove exactly this handler; otherwise each disable and enable
    // would add one more.
    onDamageToken_ = health->AddOnDamage([self](float amount, engine::Vector3 direction, engine::Vector3 at) {
        if (self) self->OnDamage(amount, direction, at);
    });
}

void Enemy::OnDisable() {
    StopRoutine(kDetection);
    if (Stats* health = stats()) health->RemoveOnDamage(onDamageToken_);
}

// Within listening distance the enemy sees the player when the first thing its sight ray meets is the player.
bool Enemy::SeesTarget() const {
    const engine::Vector3 at = target->position();
    // The cheap distance test spares the raycast. With a listening distance of 30, a player
    // exactly 30 away gives 900 and is not seen. The caller has to make sure there is a target.
    if (engine::VectorMath::SqrMagnitude(at - position()) >= _distance.pow2Listen()) return false;
    const engine::Vector3 eye = eyePointPosition();
    engine::RaycastHit hit;
    // Only layers in sightMask count, so an object on another layer does not block the view.
    if (!engine::Physics::Raycast(eye, engine::VectorMath::Normalize(at - eye), hit, _distance.listen,
                                  _properties.sightMask))
        return false;
    // The ray reports the nearest hit, so a wall in front of the player fails the tag test.
    return hit.collider && hit.collider->CompareTag(kPlayerTag);
}

engine::Routine Enemy::SetFollowByDistance() {
    if (!_behaviour.attack || !target || isFollowing) co_return;
    // The first look comes before the first wait. The flag can also be raised by SetFollow after a
    // hit, which ends the loop as well.
    while (!isFollowing) {
        OriginalSetFollow();
        co_await engine::WaitForSeconds{kDetectionInterval};
    }
}

// Does not consult _behaviour.attack; SetFollowByDistance does that before its loop. The target is
// tested on every look because it may vanish between two of them.
void Enemy::OriginalSetFollow() {
    if (target && SeesTarget()) isFollowing = true;
}

// Asks for neither distance nor sight, so a hit from far away or from behind starts the chase too.
void Enemy::SetFollow() {
    if (_behaviour.attack && target && !isFollowing) isFollowing = true;
}

void Enemy::OnDamage(float, engine::Vector3, engine::Vector3) { SetFollow(); }

void Enemy::Attack(std::function<void()> onOver) {
    // A call during a running attack changes nothing: the earlier callback stays and the new one
    // is discarded.
    if (isAttacking) return;
    onAttackOver = std::move(onOver);
    StartRoutine("IE_Attack", IE_Attack());
}

// A missing clip counts as 0 seconds, so an enemy without animations still attacks, just without
// the waits.
float Enemy::ClipLength(const char* name) const {
    engine::Animation* clips = animation();
    engine::AnimationState* s = clips ? (*clips)[name] : nullptr;
    return s ? s->length() : 0.f;
}

// Aims for half the aim clip, fires once and waits out the fire clip. A mine-type enemy only aims.
engine::Routine Enemy::IE_Attack() {
    isAttacking = true;
    if (engine::Animation* clips = animation()) clips->CrossFade(AnimationName::Aim, kAimFade);
    // An aim clip of 1 second puts the shot at 0.5 seconds.
    co_await engine::WaitForSeconds{ClipLength(AnimationName::Aim) / 2.f};
    if (!_behaviour.explode) {
        if (EnemyWeapon* gun = _dependencies.weapon.get()) gun->Fire();
        if (engine::Animation* clips = animation()) clips->Play(AnimationName::Fire);
        co_await engine::WaitForSeconds{ClipLength(AnimationName::Fire)};
    }
    // Lowered before the callback, so that the callback could start another attack without being
    // turned away.
    isAttacking = false;
    if (onAttackOver) onAttackOver();
}

void Enemy::Damage() {
    // Without this, the flash of an earlier hit would turn the enemy white in the middle of the
    // new one.
    StopRoutine(damageCoroutine);
    damageCoroutine = StartRoutine("IE_Damage", IE_Damage());
}

engine::Routine Enemy::IE_Damage() {
    if (!renderer()) co_return;
    renderer()->material()->SetColor(engine::Color::red());
    co_await engine::WaitForSeconds{kFlashSeconds};
    // Looked up again because the renderer may have gone during the wait.
    if (renderer()) renderer()->material()->SetColor(engine::Color::white());
}

// The state machine sees the empty health on its next transition and removes the body then.
void Enemy::Dead() {
    // Played at a point in the world, not on the enemy, whose body is soon destroyed. The drops
    // are made now for the same reason: they need its position and material.
    if (_audio.deadClip) engine::AudioSource::PlayClipAtPoint(_audio.deadClip, position());
    DropCubes();
    DropGun();
}

void Enemy::DropCubes() const {
    CubePickupManager* cubes = manager() ? manager()->CubeManager() : nullptr;
    if (!cubes) return;
    // The blocks are given the enemy's own material, or null when it has no renderer.
    cubes->SpawnBlocks(position() + engine::kVectorUp * kCubeHeight, renderer() ? renderer()->material() : nullptr);
}

// The gun comes from the ragdoll template's RemoveBody, as a template of a pickup; its ammunition follows the
// balance's drop percentage and never goes below none.
void Enemy::DropGun() const {
    const engine::Template& ragdoll = _dependencies.ragdollPrefab;
    if (!ragdoll) return;
    const std::optional<engine::Json> body = ragdoll.RootFields("RemoveBody");
    if (!body || !body->contains("GunPickup")) return;
    const std::optional<std::string> name = engine::Template::NameIn((*body)["GunPickup"]);
    if (!name) return;
    engine::GameObject* gun = nullptr;
    // A broken pickup template is reported and the gun left out.
    try {
        gun = engine::Template::Load(*name).Instantiate();
    } catch (const engine::ContentError& e) {
        engine::FailIf(true, this, "Dead", std::string("the gun pickup cannot be made: ") + e.what());
        return;
    }
    if (!gun) return;
    gun->transform()->SetPosition(position() + engine::kVectorUp * kGunHeight);
    const BalanceCentral* balance = BalanceCentral::instance();
    // Without a balance the gun still drops, with the ammunition its template gives it.
    if (!balance) return;
    for (engine::Component* c : gun->GetComponents<engine::Component>()) {
        // The pickup is recognised by its reflected type name, so this code needs no header for
        // it. Each matching component is adjusted; one without a readable number is left as it is.
        if (!ReflectedFields::IsA(*c, "AmmoPickupC17")) continue;
        const std::optional<double> ammo = ReflectedFields::Number(*c, "ammoToAdd");
        if (!ammo) continue;
        const float raised = BalanceCentral::AddPercentTruncated(static_cast<float>(*ammo), balance->AmmoDrops());
        ReflectedFields::SetNumber(*c, "ammoToAdd", std::max(raised, 0.f));
    }
}

void Enemy::Slerp(engine::Quaternion toward, float t) {
    SetRotation(engine::QuaternionMath::Slerp(rotation(), toward, t));
}

float Enemy::Rotate(engine::Vector3 targetDelta) {
    const float angle = engine::VectorMath::Angle(targetDelta, transform()->forward());
    // A zero vector has no direction to look along, so the turn is skipped.
    if (angle != 0.f && targetDelta != engine::kVectorZero)
        Slerp(engine::QuaternionMath::LookRotation(targetDelta), engine::Time::deltaTime() * _speed.rotation);
    return angle;
}

bool Enemy::RandomPoint(engine::Vector3& point) {
    // On failure the caller's point is left at zero, not at its old value.
    point = engine::kVectorZero;
    const engine::NavMeshAgent* agent = navigation();
    if (!agent) return false;
    // Centred on the spawn point, not the present position, so repeated roaming does not drift
    // away through the level.
    const engine::Vector3 source = spawnPoint + engine::Random::insideUnitSphere() * kRoamRadius;
    engine::NavMeshHit hit;
    // The search radius is the agent's height squared: a height of 2 searches within 4 units.
    if (!engine::NavMesh::SamplePosition(source, hit, agent->height * agent->height, engine::NavMesh::AllAreas))
        return false;
    point = randomPoint = hit.position;
    return true;
}

void Enemy::PlayAnimationByType(const char* name, float fade) {
    engine::Animation* clips = animation();
    if (!clips) return;
    // Only a Human blends between clips. A Spider ignores the fade, and its idle is simply no clip
    // playing.
    if (type() == Type::Human) clips->CrossFade(name, fade);
    else if (std::string_view(name) == AnimationName::Idle) clips->Stop();
    else clips->Play(name);
}

ENGINE_REGISTER_COMPONENT(Enemy);

}  // namespace game
