#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
class ParticleEmitter;
class Transform;
struct RaycastHit;
}  // namespace engine

namespace game {

class PlayerWeapons;
class Weapon;

// What the player's hits look and sound like: tracers or bubbles from the muzzle, an impact and a sound chosen
// by the surface tag, and a mark left on the surface. The impacts are resident objects moved to each hit.
class WeaponEffects : public engine::Behaviour {
public:
    using Impact = engine::Ref<engine::Transform>;  // children with particle emitters, by name
    using Marks = std::vector<engine::Template>;
    using Sounds = std::vector<std::shared_ptr<engine::AudioClip>>;

    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<Weapon> WeaponBehaviorComponent;  // the current weapon
    engine::Ref<engine::GameObject> weaponObj;
    Impact dirtImpact, metalImpact, woodImpact, waterImpact, glassImpact, fleshImpact, stoneImpact;
    Impact dirtImpactMelee, metalImpactMelee, woodImpactMelee, stoneImpactMelee;
    Impact impactObj;  // chosen for the current hit
    engine::Ref<engine::ParticleEmitter> tracerParticles, bubbleParticles, arrowParticles;
    Marks dirtMarks, metalMarks, woodMarks, glassMarks, stoneMarks, dirtMarksMelee, metalMarksMelee, woodMarksMelee;
    engine::Template markObj;  // chosen for the current hit
    Sounds defaultImpactSounds, metalImpactSounds, woodImpactSounds, waterImpactSounds, glassImpactSounds,
        fleshImpactSounds, stoneImpactSounds;
    Sounds defaultImpactSoundsMelee, metalImpactSoundsMelee, woodImpactSoundsMelee, fleshImpactSoundsMelee,
        stoneImpactSoundsMelee;
    std::shared_ptr<engine::AudioClip> hitSound;  // chosen for the current hit
    float hitVolumeAmt = 1.f;

    static void Reflect(engine::Reflection<WeaponEffects>& r);

    void BulletTracers(engine::Vector3 direction, const engine::Transform* MuzzleFlashTransform, bool submerged);
    void ArrowTracers(engine::Vector3 direction, const engine::Transform* MuzzleFlashTransform, bool submerged);
    void ImpactEffects(const engine::RaycastHit& hit);
    void BulletMarks(const engine::RaycastHit& hit);

    void Start() override;

private:
    struct Surface;
    static const Surface& SurfaceOf(const std::string& tag);
    Weapon* CurrentWeapon();
    bool Melee();
    float ShotVolume();
    void Tracers(engine::ParticleEmitter* trail, engine::Vector3 direction, const engine::Transform* muzzle,
                 bool submerged) const;
    void ShowImpact(const engine::RaycastHit& hit) const;
};

}  // namespace game
