#pragma once
#include <set>

#include "engine/math/types.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// One explosion of a barrel or a mine: what each thing it reaches takes, chosen by the physics layer of what
// it found. Every receiver takes damage once and every body one push, however many of its colliders the
// blast finds.
class Blast {
public:
    static constexpr int kAppleLayer = 9, kPlayerLayer = 11, kEnemyLayer = 13, kBreakableLayer = 19;
    // Barrels hurt enemies with Stats, mines the way-point soldiers.
    enum class Enemies { Stats, CharacterDamage };

    Blast(engine::Vector3 origin, Enemies enemies) : origin_(origin), enemies_(enemies) {}

    // The receivers sit on the object of the collider the blast found and saw.
    void Damage(engine::Collider* found, float amount);
    // An impulse of force times the body's mass, away from the blast and a little upwards.
    void Push(engine::Collider* found, float force, float radius);

    // Places each child of the effect at the blast, a child named "Shockwave" raised by its own height, turns
    // it and bursts its emitters.
    static void ShowEffect(engine::Transform* effect, engine::Vector3 at, float shockwaveRaise, float otherRaise,
                           engine::Quaternion rotation);
    // The object's own mesh, or when it has none every mesh under it.
    static void HideMeshes(engine::GameObject* go);

private:
    void HandleAppleDamage(engine::Collider* found);
    void HandlePlayerDamage(engine::Collider* found, float amount);
    void HandleEnemyDamage(engine::Collider* found, float amount);
    void HandleBreakableObject(engine::Collider* found, float amount);
    // True the first time a receiver is reached.
    bool First(const void* receiver) { return reached_.insert(receiver).second; }

    engine::Vector3 origin_;
    Enemies enemies_;
    std::set<const void*> reached_;
    std::set<const void*> pushed_;
};

}  // namespace game
