#pragma once
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
class ParticleEmitter;
struct RaycastHit;
}  // namespace engine

namespace game {

class AppleFall;
class BreakableObject;
class CharacterDamage;
class ExplosiveObject;
class FPSPlayer;
class LeanColliderDamage;
class MineExplosion;

// Where an enemy's shot does its damage, chosen by the physics layer of what it hit: the receivers are looked up
// on the object hit and the last of each kind is kept.
struct ShotReceivers {
    static constexpr int kAppleLayer = 9;
    static constexpr int kPlayerLayer = 11;
    static constexpr int kCharacterLayer = 13;
    static constexpr int kPropLayer = 19;
    static constexpr int kLeanLayer = 20;

    engine::Ref<FPSPlayer> player;
    engine::Ref<LeanColliderDamage> leanColliderDamage;
    engine::Ref<CharacterDamage> characterDamage;
    engine::Ref<AppleFall> appleFall;
    engine::Ref<BreakableObject> breakableObject;
    engine::Ref<ExplosiveObject> explosiveObject;
    engine::Ref<MineExplosion> mineExplosion;

    // A bullet's hit: a push on a loose body (push per shot, spread over a physics step), the impact burst, and
    // the damage. from: where the shot came from, for a character's hit reaction.
    void Strike(const engine::RaycastHit& hit, engine::Vector3 push, float amount, engine::Vector3 from,
                engine::ParticleEmitter* impacts);
    void Deliver(engine::GameObject& hit, float amount, engine::Vector3 from);
    // One burst of the emitter at the hit, turned to its normal; bodies show none.
    static void EmitImpact(engine::ParticleEmitter* emitter, engine::Vector3 at, engine::Vector3 normal, int layer);

private:
    void HandleAppleDamage(engine::GameObject& hit, float amount);
    // One damage per hit: the player when the player was hit, else its lean collider.
    void HandlePlayerDamage(engine::GameObject& hit, float amount);
    void HandleEnemyDamage(engine::GameObject& hit, float amount, engine::Vector3 from);
    void HandleBreakableObject(engine::GameObject& hit, float amount);
};

}  // namespace game
