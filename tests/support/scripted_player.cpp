/*
 * Plays by feeding the scripted mouse and keyboard, with no direct change to the player's
 * position. Each update chooses a target, then Shoot handles the trigger and Move the walking
 * keys, both working from the target chosen just before. Shoot turns the mouse when an enemy is in
 * sight and Move only when none is, so the two never turn it in the same frame. The held keys, the
 * current path and the stuck timers carry over from frame to frame.
 */
#include "tests/support/scripted_player.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace test_support {

namespace {
using engine::KeyCode;
using engine::Vector3;
using engine::VectorMath;

const Vector3 kUp(0.f, 1.f, 0.f);
constexpr float kPixelsPerDegree = 2.5f;  // the mouse axis's 0.1 times the look's default sensitivity of 4
constexpr int kPathFrames = 15;           // a path is worked out again this often
constexpr float kStuckSeconds = 1.f;
constexpr float kBackOffSeconds = 0.5f;
constexpr float kDrawSeconds = 2.f;
// Just under the sine of 22.5 degrees. A direction 45 degrees to the right has a share of 0.71 on
// both axes and holds W and D; one 10 degrees off has 0.17 sideways and holds W alone.
constexpr float kKeyShare = 0.38f;        // of a direction along a key's axis that holds that key: 8 ways

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.f, v.z); }

float Pitch(Vector3 direction) {
    // Rounding can push y slightly past 1, where asin would give NaN, hence the clamp. The factor
    // turns radians into degrees.
    return std::asin(std::clamp(VectorMath::Normalize(direction).y, -1.f, 1.f)) * 57.29578f;
}

// The enemy's solid collider, or null.
const engine::Collider* Body(const engine::Transform& enemy) {
    const auto* c = enemy.gameObject()->GetComponentInChildren<engine::Collider>();
    return c && !c->isTrigger ? c : nullptr;
}
}  // namespace

Vector3 Place(const engine::Transform& enemy) {
    if (const engine::Collider* body = Body(enemy)) {
        const engine::Bounds bounds = body->bounds();
        return Vector3(bounds.center.x, bounds.min().y, bounds.center.z);
    }
    return enemy.position();
}

Vector3 AimPoint(const engine::Transform& enemy) {
    if (const engine::Collider* body = Body(enemy)) return body->bounds().center;
    return enemy.position() + Vector3(0.f, 1.2f, 0.f);
}

void ClickAt(engine::Runtime& rt, engine::Vector2 point) {
    engine::ScriptedInput& in = engine::Input::Scripted();
    in.MoveMouse(point);
    rt.RunFrames(1);
    in.PressMouse();
    rt.RunFrames(1);
    in.ReleaseMouse();
    rt.RunFrames(1);
}

void ScriptedPlayer::Update() {
    if (eye && pickup) {
        target_ = pickup;
        Move(false);
        return;
    }
    if (!enemies || !eye) return;
    KeepWeaponOut();
    // Reads the previous target_ to decide whether to stay on it, so it has to run before target_
    // is assigned.
    engine::Transform* seen = EnemyToShoot();
    // With nothing in sight, the nearest active enemy still becomes the target, which gives Move
    // somewhere to walk.
    target_ = engine::Ref<engine::Transform>(seen ? seen : NearestEnemy(false));
    Shoot(seen);
    Move(seen != nullptr);
}

void ScriptedPlayer::KeepWeaponOut() {
    sinceDraw_ += engine::Time::deltaTime();
    if (sinceDraw_ < kDrawSeconds) return;
    engine::Input::Scripted().Tap(weaponKey);
    sinceDraw_ = 0.f;
}

void ScriptedPlayer::Shoot(const engine::Transform* seen) {
    // With triggerFrames at 4 the beat is 8 frames: counts 8 to 11 pull and 12 to 15 let go. The
    // count runs on with no enemy in sight. triggerFrames must not be 0, as the remainder would
    // divide by zero.
    const bool pull = ++frame_ % (2 * triggerFrames) < triggerFrames;
    // Aim stands before pull so that the look keeps turning during the frames when the trigger is
    // let go.
    Hold(kFire, seen && Aim(AimPoint(*seen)) <= aimTolerance && pull);
}

// Toward the target while it is out of sight or far, looking where it goes when nothing is in sight; away
// from it while it is in sight and too near.
void ScriptedPlayer::Move(bool targetSeen) {
    const float distance = target_ ? VectorMath::Distance(Place(*target_), transform()->position()) : 0.f;
    if (targetSeen && distance < retreatDistance) {
        // Dropping the path makes the next approach plan from wherever the retreat ended.
        path_.clear();
        Walk(Flat(transform()->position() - Place(*target_)));
        return;
    }
    // With keepDistance at 7, a visible enemy 10 away is approached and one 5 away is shot from a
    // standstill. One out of sight is walked to at any distance.
    const bool far = target_ && (!targetSeen || distance > keepDistance);
    if (!far) {
        path_.clear();
        Walk(Vector3(0.f));
        return;
    }
    const Vector3 corner = NextCorner(*target_);
    // The corner is raised to eye height, which keeps the view level while walking.
    if (!targetSeen) Aim(Vector3(corner.x, eye->position().y, corner.z));
    // Set before Unstick, which backs away from this point.
    lastGoal_ = corner;
    if (!Unstick()) Walk(Flat(corner - Feet()));
}

engine::Transform* ScriptedPlayer::NearestEnemy(bool visibleOnly) const {
    engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < enemies->childCount(); ++i) {
        engine::Transform* enemy = enemies->GetChild(i);
        if (!enemy->gameObject()->activeInHierarchy()) continue;
        const float d = VectorMath::Distance(Place(*enemy), transform()->position());
        // The distance test comes first, so a ray is cast only for an enemy that would become the
        // new best. On a tie the earlier child stays.
        if (d < bestDistance && (!visibleOnly || (d <= fireRange && Visible(*enemy)))) best = enemy, bestDistance = d;
    }
    return best;
}

engine::Transform* ScriptedPlayer::EnemyToShoot() const {
    engine::Transform* nearest = NearestEnemy(true);
    engine::Transform* aimed = target_.get();
    if (switchMargin <= 0.f || !nearest || !aimed || aimed == nearest || !aimed->gameObject()->activeInHierarchy())
        return nearest;
    const Vector3 here = transform()->position();
    const float aimedDistance = VectorMath::Distance(Place(*aimed), here);
    if (aimedDistance > fireRange || !Visible(*aimed)) return nearest;
    // With a switchMargin of 2 and the aimed enemy at 10, one at 9 doesn't take over (11 is not
    // below 10), but one at 7 does. This stops the aim flicking between two enemies at similar
    // distances.
    return VectorMath::Distance(Place(*nearest), here) + switchMargin < aimedDistance ? nearest : aimed;
}

bool ScriptedPlayer::Visible(const engine::Transform& enemy) const {
    const Vector3 from = eye->position(), to = AimPoint(enemy);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, to - from, hit, VectorMath::Distance(from, to), sightMask,
                                  engine::QueryTriggerInteraction::Ignore))
        return true;
    // Something was hit before the aim point; it still counts as a clear view if the collider
    // belongs to the enemy's own hierarchy.
    return hit.collider->transform()->IsChildOf(&enemy);
}

// Takes the body's origin to be one unit above the ground.
Vector3 ScriptedPlayer::Feet() const { return transform()->position() - Vector3(0.f, 1.f, 0.f); }

Vector3 ScriptedPlayer::NextCorner(const engine::Transform& enemy) {
    const Vector3 feet = Feet();
    if (path_.empty() || ++pathAge_ >= kPathFrames) {
        engine::NavMeshPath path;
        path_.clear();
        if (engine::NavMesh::CalculatePath(feet, Place(enemy), engine::NavMesh::AllAreas, path))
            path_ = path.corners();
        // Skips path_[0]. After a failed calculation, or with fewer than two corners, the return
        // below heads straight for the enemy.
        corner_ = 1;
        pathAge_ = 0;
    }
    while (corner_ < path_.size() && VectorMath::Magnitude(Flat(path_[corner_] - feet)) < cornerReached) ++corner_;
    return corner_ < path_.size() ? path_[corner_] : Place(enemy);
}

float ScriptedPlayer::Aim(Vector3 point) {
    const Vector3 want = point - eye->position(), have = eye->forward();
    // Yaw is measured between flattened directions, so looking up or down doesn't disturb it.
    const float yaw = VectorMath::SignedAngle(Flat(have), Flat(want), kUp);
    const float pitch = Pitch(want) - Pitch(have);
    // Turns only a share of the error: 40 degrees of yaw at a turnShare of 0.25 moves the mouse 40
    // * 2.5 * 0.25 = 25 pixels, worth 10 degrees. The angle returned is the error before this
    // turn.
    engine::Input::Scripted().MoveMouseBy(engine::Vector2(yaw, pitch) * (kPixelsPerDegree * turnShare));
    return VectorMath::Angle(have, want);
}

void ScriptedPlayer::Walk(Vector3 direction) {
    const Vector3 ahead = VectorMath::Normalize(Flat(eye->forward()));
    const Vector3 right = VectorMath::Cross(kUp, ahead);
    const float length = VectorMath::Magnitude(direction);
    // Dividing by the length leaves a share from -1 to 1 whatever the distance. A zero direction
    // gives 0 on both axes, which releases all four keys.
    const float forward = length > 0.f ? VectorMath::Dot(direction, ahead) / length : 0.f;
    const float side = length > 0.f ? VectorMath::Dot(direction, right) / length : 0.f;
    Hold(KeyCode::W, forward > kKeyShare);
    Hold(KeyCode::S, forward < -kKeyShare);
    Hold(KeyCode::D, side > kKeyShare);
    Hold(KeyCode::A, side < -kKeyShare);
}

void ScriptedPlayer::Hold(KeyCode key, bool hold) {
    // Callers ask every frame, but input is sent only on a change. firing() reads the same set, so
    // a held key has to go through here.
    if (held_.contains(key) == hold) return;
    if (hold) {
        held_.insert(key);
        engine::Input::Scripted().Press(key);
    } else {
        held_.erase(key);
        engine::Input::Scripted().Release(key);
    }
}

// Walking but not getting anywhere for a while: backs off for a moment, then jumps on, as a person would.
bool ScriptedPlayer::Unstick() {
    const Vector3 here = transform()->position();
    if (backingOff_ > 0.f) {
        backingOff_ -= engine::Time::deltaTime();
        // Heads from the last goal back through the last place of progress, the reverse of the
        // blocked way.
        Walk(Flat(lastPlace_ - lastGoal_));
        if (backingOff_ <= 0.f) {
            engine::Input::Scripted().Tap(KeyCode::Space);
            // Forces a new path from the present spot, and the stuck check starts over from here.
            path_.clear();
            lastPlace_ = here;
        }
        return true;
    }
    // Measured from the last place of progress, not from the previous frame, so slow steps add up.
    // Covering no more than 0.3 within a second of walking counts as stuck.
    if (VectorMath::Magnitude(Flat(here - lastPlace_)) > 0.3f) {
        stillFor_ = 0.f;
        lastPlace_ = here;
        return false;
    }
    stillFor_ += engine::Time::deltaTime();
    if (stillFor_ < kStuckSeconds) return false;
    stillFor_ = 0.f;
    backingOff_ = kBackOffSeconds;
    return true;
}

}  // namespace test_support
