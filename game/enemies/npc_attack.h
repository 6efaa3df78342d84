#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/content/template.h"
#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/enemies/enemy_burst.h"
#include "game/enemies/shot_receivers.h"

namespace engine {
class ParticleEmitter;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

// The way-point soldier's gun: its brain sends "Fire" and it shoots bursts along the soldier's eye line at
// where the brain last saw the player. Every shot sounds and counts, hit or miss.
class NPCAttack : public engine::Behaviour {
public:
    float range = 100.f;
    float inaccuracy = 0.5f;  // half-width of the error on each axis
    float fireRate = 0.097f;
    int32_t burstShots = 0;
    int32_t randomShots = 0;
    float force = 20.f;
    float damage = 10.f;  // scaled by the difficulty from start on
    int32_t bulletsPerClip = 50;
    int32_t ammo = 150;
    float reloadTime = 1.75f;
    float flashTime = 0.02f;
    float fireSndRandPitch = 0.86f;
    int32_t bulletsLeft = 0;
    float damageAmt = 0.f;
    EnemyBurst burst;
    ShotReceivers receivers;
    engine::Ref<engine::Component> AIComponent;  // the brain on the same object, found by its class name "AI"
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::ParticleEmitter> hitParticles;
    engine::Ref<engine::Renderer> muzzleFlash;
    engine::Template ArrowObj;  // set: a hit sends an arrow instead of the bullet's damage
    std::shared_ptr<engine::AudioClip> firesnd, reloadsnd, noammosnd;

    static void Reflect(engine::Reflection<NPCAttack>& r);

    // The brain's message: starts a shot or the next one of a burst.
    void Fire();
    // Keeps the share of damage while it follows the new difficulty.
    void RecalculateDifficulty();
    int32_t GetBulletsLeft() const { return bulletsLeft; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void FireOneShot();
    void PlayFire();
};

}  // namespace game
