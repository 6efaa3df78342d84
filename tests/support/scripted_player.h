#pragma once
#include <set>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/key_code.h"
#include "engine/math/types.h"

namespace test_support {

// Plays a level through the player's own input, as a person at the keyboard would: it keeps its gun out, and
// every frame it picks the nearest enemy it can see (a ray from the eye), turns the mouse toward it and pulls
// the trigger again and again once the aim is on it. While that enemy is far, or none is in sight, it walks
// the navigation mesh toward the nearest one with the movement keys, and it backs away from one that comes too
// close (when retreatDistance is set), such as a spider about to blow up. It reads where the enemies are and
// nothing else of them. Put it on the player's body.
class ScriptedPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> enemies;  // their parent: each child is one enemy
    engine::Ref<engine::Transform> eye;      // the player's camera
    engine::Ref<engine::Transform> pickup;   // walked over first while it lies there, before any enemy
    float fireRange = 30.f;
    float keepDistance = 7.f;     // walks on toward a visible enemy farther than this
    float retreatDistance = 0.f;  // backs away from a visible enemy nearer than this, still shooting
    float switchMargin = 0.f;     // another enemy in sight must be this much nearer to take over the aim
    float cornerReached = 0.6f;   // how near a corner of the way counts as reached
    float aimTolerance = 3.f;     // degrees off the target that still fire
    float turnShare = 0.25f;     // of the aim error turned each frame; the look smooths on top of it
    int sightMask = ~((1 << 2) | (1 << 11));  // everything but Ignore Raycast and the player's own layer
    engine::KeyCode weaponKey = engine::KeyCode::Alpha2;  // the pistol, tapped now and then in case it is not out
    int triggerFrames = 4;  // the trigger is pulled this many frames, then let go as long, so single shots repeat

    // The enemy aimed at or walked to, or null.
    engine::Transform* target() const { return target_.get(); }
    bool firing() const { return held_.contains(kFire); }

protected:
    void Update() override;

private:
    static constexpr engine::KeyCode kFire = engine::KeyCode::LeftControl;  // the Fire button's second key

    // Taps the weapon key every few seconds: the level ignores it at first, and a drawn gun ignores it.
    void KeepWeaponOut();
    // Aims at the enemy in sight and pulls the trigger in beats while the aim is on it.
    void Shoot(const engine::Transform* seen);
    void Move(bool targetSeen);
    engine::Transform* NearestEnemy(bool visibleOnly) const;
    // The nearest enemy in sight, or the one aimed at while it stays in sight and none is switchMargin nearer.
    engine::Transform* EnemyToShoot() const;
    bool Visible(const engine::Transform& enemy) const;
    engine::Vector3 Feet() const;
    // The next corner of the way to the enemy on the navigation mesh, worked out again every few frames.
    engine::Vector3 NextCorner(const engine::Transform& enemy);
    // Turns the look toward a world point; the angle left to turn, in degrees.
    float Aim(engine::Vector3 point);
    // Holds the movement keys that push along a flat direction as the camera faces; zero lets go of them.
    void Walk(engine::Vector3 direction);
    void Hold(engine::KeyCode key, bool hold);
    // True while it is getting itself free; it holds the keys then.
    bool Unstick();

    engine::Ref<engine::Transform> target_;
    std::vector<engine::Vector3> path_;
    size_t corner_ = 0;
    int pathAge_ = 0;
    int frame_ = 0;
    std::set<engine::KeyCode> held_;
    engine::Vector3 lastPlace_{0.f}, lastGoal_{0.f};
    float stillFor_ = 0.f, backingOff_ = 0.f, sinceDraw_ = 0.f;
};

// Where an enemy stands: the foot of its collider, which moves with its body even where the enemy's own
// object stays behind (a tank's hull drives off its root), else its object's position.
engine::Vector3 Place(const engine::Transform& enemy);

// Where to aim at an enemy: the middle of its collider, else a body height above its feet.
engine::Vector3 AimPoint(const engine::Transform& enemy);

// A click on the menus as a person makes it: the mouse moves there, presses and lets go, a frame each.
void ClickAt(engine::Runtime& rt, engine::Vector2 point);

}  // namespace test_support
