#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/content/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class BoxCollider;
}  // namespace engine

namespace game {

// An exploding projectile: it hurts the player it hits, kills an enemy outright and bursts into an explosion.
class proyectileController : public engine::Behaviour {
public:
    int32_t damage = 15;
    engine::Ref<engine::AudioSource> hitSound;
    std::shared_ptr<engine::AudioClip> sound;
    engine::Template explosionPrefab;

    static void Reflect(engine::Reflection<proyectileController>& r);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void Burst();

    engine::Ref<engine::BoxCollider> box_;
};

}  // namespace game
