#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/content/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/types.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class CubePickupManager;

// Hit points of a way-point soldier: scaled by the difficulty, flashing red on a hit, bursting into cubes and
// removed on death. A hit makes its brain notice the player from three times as far.
class CharacterDamage : public engine::Behaviour {
public:
    engine::Ref<CubePickupManager> cubeManager;  // the level's, found at start when unset
    engine::Ref<engine::Component> AIComponent;  // the way-point brain, found by its class name "AI"
    float hitPoints = 100.f;
    engine::Template deadReplacement;  // the ragdoll left where the soldier fell
    std::shared_ptr<engine::AudioClip> dieSound;
    bool notParent = false;  // death removes the parent object, not this one
    engine::Color OriginalColour;
    engine::Ref<engine::SkinnedMeshRenderer> m_SkinnedMeshRenderer;

    static void Reflect(engine::Reflection<CharacterDamage>& r);

    engine::Vector3 position() const;

    void ApplyDamage(float damage, engine::Vector3 attackDir, engine::Vector3 attackerPos);
    void Die();
    // Keeps the share of health left while the full health follows the new difficulty.
    void RecalculateDifficulty();
    // Copies positions and rotations from src onto dst and its children of the same names, all the way down.
    static void CopyTransformsRecurse(const engine::Transform* src, engine::Transform* dst);

    void Start() override;

private:
    engine::Routine FlashDamage();
    void Alert();
    // The ragdoll takes the soldier's pose and goes limp at once; a gun it names as a template drops above.
    void LeaveBody();

    float baseHitPoints_ = 0.f;   // as set in the editor, before the difficulty
    float difficulty_ = 1.f;      // the multiplier the hit points are scaled to now
    bool alerted_ = false;
};

}  // namespace game
