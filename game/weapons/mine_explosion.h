#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/content/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game {

class WorldRecenter;

// A ground mine. The mine object carries one instance; its child trigger sphere carries a second marked
// isRadiusCollider, which sets the mine off when the player, a soldier, a prop or an apple comes in. The blast
// hurts everything within one and a half radii that has a clear line to the mine, at full damage.
class MineExplosion : public engine::Behaviour {
public:
    float explosionDamage = 200.f;
    float damageDelay = 0.2f;
    float blastForce = 15.f;
    engine::Ref<engine::Transform> explosionEffect;  // children with particle emitters
    std::shared_ptr<engine::AudioClip> explosionFX;
    std::shared_ptr<engine::AudioClip> beepFx;
    float radius = 0.f;  // taken from the trigger sphere
    bool isRadiusCollider = false;
    engine::LayerMask blastMask;
    engine::LayerMask initPosMask;  // the ground it settles on
    engine::Ref<engine::Transform> myTransform;
    bool audioPlayed = false;
    bool triggered = false;
    bool detonated = false;
    engine::Vector3 explodePos{0.f};
    engine::Ref<WorldRecenter> WorldRecenterComponent;

    static void Reflect(engine::Reflection<MineExplosion>& r);

    // Any damage sets the mine off.
    void ApplyDamage(float damage);
    // Another blast reached the mine.
    void ChainReaction();
    void AlignToGround();

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void SetOff();
    engine::Routine Detonate();
    void HurtSurroundings();
    bool SetsOff(const engine::Collider* other) const;
};

}  // namespace game
