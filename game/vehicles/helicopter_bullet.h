#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BulletPooling;
class HelicopterSoundManager;

// A pooled turret bullet or bomb: it flies, hurts the player it hits or is near when it bursts, kills any
// enemy it passes through and shows a pooled explosion. Deactivating it gives it back to the pool.
class HelicopterBullet : public engine::Behaviour {
public:
    int32_t damage = 0;  // a direct hit on the player
    float secondsForDestroy = 5.f;  // lifetime
    float speed = 0.f;  // units a second along its forward
    float radiusForAreaDamage = 0.f;
    float areaDamage = 0.f;
    bool isBomb = false;  // chooses the explosion sound
    bool startMoving = false;
    engine::Ref<BulletPooling> bulletPooling;  // its owner's pool; the owner may be gone
    engine::Ref<engine::GameObject> playerObject;
    engine::Ref<HelicopterSoundManager> helicopterSoundManager;
    engine::Ref<engine::GameObject> helicopterObject;

    static void Reflect(engine::Reflection<HelicopterBullet>& r);
    std::string Validate() const;

    // Hands a pooled shot its owner, puts it at the spawn point facing the same way and lets it go.
    static void Launch(engine::GameObject& shot, const engine::Transform& spawn, BulletPooling& owner);

protected:
    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::GameObject* Player();
    void AreaDamage();
    void HitExplosion();
    engine::Routine DestroyBullet();
};

}  // namespace game
