/*
 * Runs a soldier or a mine as nested coroutines over a character controller. OnEnable finds the
 * player and starts either Patrol or StandWatch; both await Watch on each pass, which tests sight
 * at intervals and awaits AttackPlayer, so the route stays suspended until the attack gives up.
 * CanSeeTarget is more than a query: it refreshes targetDistance, attackRangeAmt and pursueTarget,
 * which the attack then reads. MoveTowards walks at speedAmt, so the routines set that field
 * before calling it.
 */
#include "game/enemies/ai.h"

#include "engine/animation/animation.h"
#include "engine/content/layer_mask.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/core/locator.h"
#include "game/enemies/auto_way_point.h"
#include "game/player/camera_kick.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"

namespace game {

namespace {
constexpr const char* kFire = "Fire";
constexpr const char* kExplode = "Explode";
constexpr float kIdleFade = 0.3f;
constexpr float kDefaultFade = 0.3f;
constexpr float kArrivedDistance = 0.5f;
constexpr float kTurnOnlyDistance = 0.1f;
constexpr float kTurnInPlaceFactor = 10.f;
constexpr float kSeenDrop = 0.25f;      // the last seen position sits this far below what was seen
constexpr float kShotPauseSpread = 0.75f;
constexpr float kSteepDown = -0.3f;     // moves steeper than this push nothing
constexpr int kPlayerLayer = 11;        // the player's own body is never pushed
constexpr int kPatrolLayer = 9;         // where a soldier that ignores the player lives

// Drops the height without normalizing again, so a steep vector comes out shorter.
engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3(v.x, 0.f, v.z); }
}  // namespace

void AI::Reflect(engine::Reflection<AI>& r) {
    r.Field("playerObj", &AI::playerObj)
        .Field("weaponObj", &AI::weaponObj)
        .Field("FPSWalker", &AI::FPSWalker)
        .Field("PlayerWeaponsComponent", &AI::PlayerWeaponsComponent)
        .Field("WeaponBehaviorComponent", &AI::WeaponBehaviorComponent)
        .Field("controller", &AI::controller)
        .Field("animation", &AI::animation)
        .Field("randomSpawnChance", &AI::randomSpawnChance)
        .Field("runSpeed", &AI::runSpeed)
        .Field("walkSpeed", &AI::walkSpeed)
        .Field("walkAnimSpeed", &AI::walkAnimSpeed)
        .Field("runAnimSpeed", &AI::runAnimSpeed)
        .Field("speedAmt", &AI::speedAmt)
        .Field("pushPower", &AI::pushPower)
        .Field("rotationSpeed", &AI::rotationSpeed)
        .Field("targetPlayer", &AI::targetPlayer)
        .Field("shootRange", &AI::shootRange)
        .Field("attackRange", &AI::attackRange)
        .Field("listenRange", &AI::listenRange)
        .Field("shotDuration", &AI::shotDuration)
        .Field("shootAnimSpeed", &AI::shootAnimSpeed)
        .Field("attackRangeAmt", &AI::attackRangeAmt)
        .Field("sneakRangeMod", &AI::sneakRangeMod)
        .Field("shootAngle", &AI::shootAngle)
        .Field("dontComeCloserRange", &AI::dontComeCloserRange)
        .Field("delayShootTime", &AI::delayShootTime)
        .Field("eyeHeight", &AI::eyeHeight)
        .Field("pickNextWaypointDistance", &AI::pickNextWaypointDistance)
        .Field("target", &AI::target)
        .Field("lastSearchTime", &AI::lastSearchTime)
        .Field("targetDistance", &AI::targetDistance)
        .Field("pursueTarget", &AI::pursueTarget)
        .Field("lastVisiblePlayerPosition", &AI::lastVisiblePlayerPosition)
        .Field("timeout", &AI::timeout)
        .Field("heardPlayer", &AI::heardPlayer)
        .Field("sawPlayer", &AI::sawPlayer)
        .Field("doPatrol", &AI::doPatrol)
        .Field("patrolOnce", &AI::patrolOnce)
        .Field("walkOnPatrol", &AI::walkOnPatrol)
        .Field("curWayPoint", &AI::curWayPoint)
        .Field("firstWayPoint", &AI::firstWayPoint)
        .Field("countBackwards", &AI::countBackwards)
        .Field("Gravity", &AI::Gravity)
        .Field("Mine", &AI::Mine)
        .Field("Exploded", &AI::Exploded);
}

void AI::OnEnable() {
    if (!animation) animation = GetComponentInChildren<engine::Animation>();
    timeout = kSearchSeconds;
    // Drawn again at each enable. With a uniform draw from 0 to 1, a chance of 0.3 keeps about
    // three soldiers in ten. The return keeps the rest of the set-up from running on an object
    // marked for destruction.
    if (engine::Random::value() > randomSpawnChance) {
        Destroy(gameObject());
        return;
    }
    // Has to come before the idle fade below, because it ends by stopping the animation.
    InitializeAnimations();
    FindPlayer();
    controller = GetComponent<engine::CharacterController>();
    attackRangeAmt = attackRange;
    if (!Mine) CrossFade("idle", kIdleFade);
    // An assigned target is kept; the player is only the default. With no target, Watch never
    // reaches the sight test and the soldier just patrols or stands.
    if (!target && playerObj && targetPlayer) target = playerObj->transform();
    // Enabled again without a deactivation, the old routine would still be running.
    StopRoutine("Patrol");
    StopRoutine("StandWatch");
    if (doPatrol) {
        // Each enable restarts the route at its first way point, while countBackwards keeps the
        // value it had. If firstWayPoint is null, Patrol hands over to StandWatch at once.
        curWayPoint = firstWayPoint;
        StartRoutine("Patrol", Patrol());
    } else {
        StartRoutine("StandWatch", StandWatch());
    }
    if (!targetPlayer) gameObject()->layer = kPatrolLayer;
}

// Reaches the player through the main camera's CameraKick. Without a camera or that component,
// playerObj keeps its earlier value and FPSWalker is looked up from it.
void AI::FindPlayer() {
    engine::Camera* camera = engine::Camera::main();
    CameraKick* kick = camera ? camera->GetComponent<CameraKick>() : nullptr;
    if (kick) playerObj = kick->playerObj;
    PlayerWeaponsComponent = Locator::Get<PlayerWeapons>();
    if (playerObj) FPSWalker = playerObj->GetComponent<FPSRigidBodyWalker>();
}

void AI::InitializeAnimations() {
    if (!animation) return;
    animation->wrapMode = engine::WrapMode::Loop;
    // Changes a clip's state only if the animation has that clip, so a model may lack some of the
    // names below.
    auto set = [&](const char* clip, auto change) {
        if (engine::AnimationState* state = (*animation)[clip]) change(*state);
    };
    auto once = [](engine::AnimationState& s) { s.wrapMode = engine::WrapMode::Once; };
    auto under = [](engine::AnimationState& s) { s.layer = -1; };
    set("multiShot", once);
    set("pistolFire", once);
    // A mine's idle plays through once instead of looping; OnEnable and StandWatch also leave out
    // the idle fade for it.
    if (Mine) set("idle", once);
    set("idle", under);
    set("moveForward", under);
    set("runNoWeap", under);
    set("moveForward", [&](engine::AnimationState& s) { s.speed = walkAnimSpeed; });
    set("multiShot", [&](engine::AnimationState& s) { s.speed = shootAnimSpeed; });
    set("runNoWeap", [&](engine::AnimationState& s) { s.speed = runAnimSpeed; });
    animation->Stop();
}

void AI::CrossFade(const char* clip, float fade) {
    if (animation) animation->CrossFade(clip, fade);
}

// Gravity acts as a constant fall speed, not an acceleration: at 8 the body drops 8 units per
// second, however long it has been in the air.
void AI::FixedUpdate() {
    if (controller && !controller->isGrounded())
        controller->Move(engine::Vector3(0.f, -Gravity * engine::Time::deltaTime(), 0.f));
}

void AI::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    engine::Rigidbody* body = hit.rigidbody();
    if (!body || body->isKinematic || hit.gameObject()->layer == kPlayerLayer) return;
    const engine::Vector3 direction = hit.moveDirection();
    // Coming down onto a body shouldn't shove it sideways: a y of -0.5 is refused, while -0.2
    // still pushes.
    if (direction.y < kSteepDown) return;
    // Replaces the body's velocity instead of adding to it, so repeated contact doesn't build up
    // speed. A level direction of length 1 gives exactly pushPower.
    body->SetVelocity(Flat(direction) * pushPower);
}

// The fallback dereferences target, so call this only once target is known to be set, as
// CanSeeTarget and AttackPlayer do.
engine::Vector3 AI::LeanPosition() const {
    if (FPSWalker && FPSWalker->leanObj) return FPSWalker->leanObj->transform()->position();
    return target->position();
}

// Tests distance first and casts the eye ray only when the player is in range. The ray is aimed at
// the lean position, so a player leaning out of cover can be seen while the body stays hidden.
bool AI::CanSeeTarget() {
    if (!target) return false;
    attackRangeAmt = attackRange;
    // With attackRange 30 and sneakRangeMod 0.4, a crouched player is noticed within 12 units and
    // a prone one within 9. Once sawPlayer is set these are tripled below, to 36 and 27.
    if (FPSWalker && FPSWalker->crouched) attackRangeAmt = attackRange * sneakRangeMod;
    else if (FPSWalker && FPSWalker->prone) attackRangeAmt = attackRange * sneakRangeMod * kProneRangeFactor;
    targetDistance = engine::VectorMath::Distance(transform()->position(), target->position());
    // The heardPlayer test lets attackRange be multiplied only once; without it, each look during
    // gunfire would multiply it by six again. attackRangeAmt was worked out above, so the wider
    // range, 180 instead of 30, counts from the next call.
    if (!heardPlayer && targetDistance < listenRange && PlayerWeaponsComponent) {
        WeaponBehaviorComponent = PlayerWeaponsComponent->activeWeapon;
        if (WeaponBehaviorComponent && WeaponBehaviorComponent->shooting && !WeaponBehaviorComponent->silentShots) {
            heardPlayer = true;
            attackRange *= kHeardRangeFactor;
        }
    }
    if (sawPlayer) attackRangeAmt *= kSeenRangeFactor;
    // Returns before the ray, so pursueTarget keeps the value from the last ray that struck
    // something.
    if (attackRangeAmt < targetDistance) return false;

    const engine::Vector3 eye = transform()->position() + engine::Vector3(0.f, eyeHeight, 0.f);
    const int npcs = engine::LayerMask::NameToLayer("NPCs");  // soldiers see past each other
    // A negative index means the layer name is unknown, and shifting by a negative count is
    // undefined, so the ray then tests all layers. Otherwise only the NPC bit is cleared from the
    // mask.
    const int notNpcs = npcs < 0 ? engine::Physics::kAllLayers : ~(1 << npcs);
    engine::RaycastHit hit;
    // A trigger volume hides nobody.
    if (!engine::Physics::Raycast(eye, engine::VectorMath::Normalize(LeanPosition() - eye), hit, attackRangeAmt,
                                  notNpcs, engine::QueryTriggerInteraction::Ignore))
        return false;
    const engine::Transform* struck = hit.transform();
    const bool lean = FPSWalker && FPSWalker->leanObj && struck == FPSWalker->leanObj->transform();
    // True whenever the ray stopped on something other than the target. Combined with a true
    // return, it means that only the lean object was struck, and AttackPlayer then heads for that
    // instead of the body.
    pursueTarget = struck != target.get();
    if (struck != target.get() && !lean) return false;
    sawPlayer = true;
    return true;
}

bool AI::MoveTowards(engine::Vector3 position) {
    const engine::Vector3 direction = Flat(position - transform()->position());
    if (engine::VectorMath::Magnitude(direction) < kArrivedDistance) {
        SetSpeed(0.f);
        return true;
    }
    Face(direction, rotationSpeed * engine::Time::deltaTime());
    const engine::Vector3 forward = transform()->forward();
    // The cosine of the angle still to turn scales the speed: 60 degrees off gives half speed, and
    // 90 or more gives none, so the soldier turns before it walks instead of circling the point.
    const float speedModifier =
        engine::Mathf::Clamp01(engine::VectorMath::Dot(forward, engine::VectorMath::Normalize(direction)));
    if (controller) controller->SimpleMove(forward * speedAmt * speedModifier);
    // The clip follows the reduced speed, so a soldier still turning away from its back shows idle
    // even though speedAmt is high.
    SetSpeed(speedAmt * speedModifier);
    return false;
}

void AI::RotateTowards(engine::Vector3 position) {
    SetSpeed(0.f);
    const engine::Vector3 direction = Flat(position - transform()->position());
    // A point almost straight above or below gives too short a flat direction for a dependable
    // heading, so the facing is left alone.
    if (engine::VectorMath::Magnitude(direction) < kTurnOnlyDistance) return;
    // At rotationSpeed 5 and a 0.02 s frame the slerp factor is 1, a complete turn in one step,
    // against 0.1 while walking.
    Face(direction, rotationSpeed * engine::Time::deltaTime() * kTurnInPlaceFactor);
}

void AI::Face(engine::Vector3 direction, float factor) {
    using engine::QuaternionMath;
    const engine::Quaternion turned =
        QuaternionMath::Slerp(transform()->rotation(), QuaternionMath::LookRotation(direction), factor);
    transform()->SetRotation(QuaternionMath::Euler(0.f, QuaternionMath::EulerAngles(turned).y, 0.f));
}

// Chooses a clip and nothing else; speedAmt isn't touched. A speed equal to walkSpeed still counts
// as walking.
void AI::SetSpeed(float speed) {
    if (speed > walkSpeed) CrossFade("run", kDefaultFade);
    else if (speed > 0.f) CrossFade("moveForward", kDefaultFade);
    else CrossFade("idle", kDefaultFade);
}

// connected includes the point itself, so where the whole route is mutually visible its size
// equals the highest number: point 4 with four connections is the last. The test needs that full
// visibility to hold.
bool AI::LastWayPoint(const AutoWayPoint& point) const {
    return point.waypointNumber == static_cast<int32_t>(point.connected.size());
}

// Goes up and down the numbers: from 1 on a route of four it yields 2, 3, 4, 3, 2, 1, 2. current
// must not be null.
AutoWayPoint* AI::PickNextWaypoint(AutoWayPoint* current) {
    const int32_t number = current->waypointNumber;
    int32_t wanted = 0;
    bool backwardsAfter = countBackwards;
    if (countBackwards) {
        wanted = number == 1 ? 2 : number - 1;
        if (number == 1) backwardsAfter = false;
    } else {
        wanted = LastWayPoint(*current) ? number - 1 : number + 1;
        if (LastWayPoint(*current)) backwardsAfter = true;
    }
    for (auto it = current->connected.rbegin(); it != current->connected.rend(); ++it)
        if (*it && (*it)->waypointNumber == wanted) {
            // The direction changes only once the wanted neighbour is found. If it isn't
            // connected, current is returned with countBackwards as it was, and the next call
            // tries the same number again.
            countBackwards = backwardsAfter;
            return it->get();
        }
    return current;
}

engine::Routine AI::Watch() {
    if (!controller) co_return;
    if (!controller->isGrounded()) {
        // In the air the step goes to getting down, and no sight test is made.
        controller->SimpleMove(-transform()->up());
        co_return;
    }
    if (!target || engine::Time::time() <= lastSearchTime + kSearchPeriod) co_return;
    // Stamped before the attack, so after one that outlasts the search period the next look isn't
    // held back.
    lastSearchTime = engine::Time::time();
    if (CanSeeTarget()) co_await AttackPlayer();
}

engine::Routine AI::Patrol() {
    while (true) {
        if (!curWayPoint) {
            StartRoutine("StandWatch", StandWatch());
            co_return;
        }
        // Read before the next way point may be picked, so on that step the soldier still heads
        // for the old one; the new position is used from the next pass.
        const engine::Vector3 waypointPosition = curWayPoint->transform()->position();
        if (engine::VectorMath::Distance(waypointPosition, transform()->position()) < pickNextWaypointDistance) {
            // With patrolOnce the soldier stops for good at the far end, where it would otherwise
            // turn back.
            if (patrolOnce && LastWayPoint(*curWayPoint)) {
                StartRoutine("StandWatch", StandWatch());
                co_return;
            }
            curWayPoint = PickNextWaypoint(curWayPoint.get());
        }
        co_await Watch();
        // Set after Watch, because an attack leaves its own value in speedAmt.
        speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
        MoveTowards(waypointPosition);
        co_await engine::NextPhysicsStep{};
    }
}

engine::Routine AI::StandWatch() {
    while (true) {
        if (!Mine) CrossFade("idle", kIdleFade);
        co_await Watch();
        co_await engine::NextPhysicsStep{};
    }
}

// Repeats every frame until the player has been lost for good. Each sighting refills timeout, so a
// short loss of sight leads to a search of the last seen place and not back to the patrol.
engine::Routine AI::AttackPlayer() {
    while (true) {
        if (CanSeeTarget()) {
            engine::Vector3 seen = pursueTarget ? LeanPosition() : target->position();
            seen.y -= kSeenDrop;
            lastVisiblePlayerPosition = seen;
            speedAmt = runSpeed;
            timeout = kSearchSeconds;
            if (targetDistance > dontComeCloserRange) MoveTowards(seen);
            else RotateTowards(seen);
            // The direction is flattened, so a height difference doesn't count against shootAngle.
            // By default the soldier fires within 15 units and 3 degrees.
            const float angle =
                engine::VectorMath::Angle(transform()->forward(), Flat(seen - transform()->position()));
            // Awaits the complete shot, so this routine neither moves nor turns the soldier until
            // the pause after it is over.
            if (targetDistance < shootRange && angle < shootAngle) co_await Shoot();
        } else if (timeout > 0.f) {
            speedAmt = runSpeed;
            SearchPlayer(lastVisiblePlayerPosition);
        } else if (!CanSeeTarget()) {
            // Reached when the search time is used up and a second look in the same frame also
            // fails; the walking pace is restored for the caller.
            speedAmt = walkSpeed;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void AI::SearchPlayer(engine::Vector3 position) {
    // A sighting leaves timeout alone and skips the move; AttackPlayer takes up the chase on its
    // next frame.
    if (timeout <= 0.f || CanSeeTarget()) return;
    // Arriving without seeing the player ends the search early, whatever is left of the 3 seconds.
    if (MoveTowards(position)) timeout = 0.f;
    else timeout -= engine::Time::deltaTime();
}

engine::Routine AI::Shoot() {
    CrossFade("pistolAim", kDefaultFade);
    speedAmt = 0.f;
    SetSpeed(0.f);
    co_await engine::WaitForSeconds{delayShootTime};
    if (Mine) {
        if (!Exploded) {
            // Set before the message goes out, so a later pass through here finds it true and
            // sends nothing.
            Exploded = true;
            BroadcastMessage(kExplode);
        }
        co_return;
    }
    BroadcastMessage(kFire);
    float fireLength = 0.f;
    // The clip's state is dereferenced only when Play reports success, which covers a model
    // without that clip.
    if (animation && animation->Play("pistolFire")) fireLength = (*animation)["pistolFire"]->length();
    // The aiming delay is taken off the clip length so that it counts towards the firing cycle: a
    // 1 s clip, a delay of 0.35 and a shotDuration of 0 give a pause between 0.65 and 1.4 s.
    co_await engine::WaitForSeconds{fireLength - delayShootTime +
                                    engine::Random::Range(shotDuration, shotDuration + kShotPauseSpread)};
    CrossFade("pistolAim", kDefaultFade);
}

ENGINE_REGISTER_COMPONENT(AI);

}  // namespace game
