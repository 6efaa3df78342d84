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
#include "game/core/float_range.h"
#include "game/enemies/enemy_burst.h"
#include "game/enemies/shot_receivers.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class Enemy;

// The settings, sound and references of a soldier's gun, and what its bursts keep between frames.
class BaseEnemyWeapon : public engine::Behaviour {
public:
    struct Audio {
        float fireMinPitch = 0.86f;
        engine::Ref<engine::AudioSource> source;
        std::shared_ptr<engine::AudioClip> fireClip;

        // The clip at a random pitch, as loud as 0.9 whatever the source's volume.
        void PlayFire();

        static void Reflect(engine::Reflection<Audio>& r);
    };

    struct Dependencies {
        engine::Template arrow;  // set: the weapon shoots arrows
        engine::Ref<Enemy> enemy;
        engine::Ref<engine::Renderer> muzzleFlash;
        engine::Ref<engine::ParticleEmitter> particleEmitter;  // impact bursts

        static void Reflect(engine::Reflection<Dependencies>& r);
    };

    // Designer settings; the level balance raises damage by its name.
    int32_t burstShots = 0;   // counted shots per burst, the starting shot included
    int32_t randomShots = 0;  // extra shots per burst: 0 up to this, excluded
    int32_t maxBullets = 50;  // a weapon with none never fires; shots do not use them up
    float range = 100.f;
    float fireRate = 0.097f;  // seconds between the shots of a burst
    float force = 20.f;
    float damage = 10.f;      // per shot, before the difficulty
    float flashTime = 0.02f;  // seconds the muzzle flash shows
    FloatRange inaccuracy{-0.5f, 0.5f};  // added to each axis of the aim point
    int32_t bullets = 0;
    EnemyBurst burst;
    float currentDamage = 0.f;  // damage times the difficulty, fixed at start
    float damageResult = 0.f;
    ShotReceivers receivers;
    Audio audio;
    Dependencies dependencies;

    static void Reflect(engine::Reflection<BaseEnemyWeapon>& r);

    engine::Vector3 position() const;
    // A copy of the arrow template flies from the shooter at the point; false when the copy is no arrow.
    static bool LaunchArrow(const engine::Template& arrow, const engine::Transform& shooter, float damage,
                            engine::Vector3 to);
    Enemy* enemy() const { return dependencies.enemy.get(); }
};

}  // namespace game
