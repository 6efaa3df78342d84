/*
 * Holds a soldier's health from spawn to death. Start scales it by difficulty, ApplyDamage lowers
 * it and either flashes the model or sends the die message, and Die leaves the blocks, body and
 * gun before removing the object. Full health is baseHitPoints_ times difficulty_, so whatever
 * changes one of them must rescale hitPoints too.
 */
#include "game/weapons/character_damage.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion_math.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/locator.h"
#include "game/core/messages.h"
#include "game/enemies/remove_body.h"
#include "game/level/cube_pickup_manager.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/player/named_fields.h"
#include "game/player/power_up_levels.h"

namespace game {

namespace {
constexpr float kFlashSeconds = 0.5f;
constexpr float kAlertedRangeFactor = 3.f;
constexpr float kGunDropHeight = 2.f;

// With no ladder in the level everything plays at the base difficulty.
float CurrentDifficulty() {
    DynamicDifficultyManager* ladder = Locator::Get<DynamicDifficultyManager>();
    return ladder ? ladder->GetDifficulty() : 1.f;
}
}  // namespace

void CharacterDamage::Reflect(engine::Reflection<CharacterDamage>& r) {
    r.Field("cubeManager", &CharacterDamage::cubeManager)
        .Field("hitPoints", &CharacterDamage::hitPoints)
        .Field("deadReplacement", &CharacterDamage::deadReplacement)
        .Field("dieSound", &CharacterDamage::dieSound)
        .Field("notParent", &CharacterDamage::notParent)
        .Method(messages::kDie, &CharacterDamage::Die)
        .Method(messages::kRecalculateDifficulty, &CharacterDamage::RecalculateDifficulty);
}

engine::Vector3 CharacterDamage::position() const { return transform()->position(); }

void CharacterDamage::Start() {
    AIComponent = NamedFields::Find(gameObject(), "AI");
    if (!cubeManager) cubeManager = Locator::Get<CubePickupManager>();
    // The unscaled value is kept before hitPoints is overwritten; later rescaling starts from it.
    // A base of 100 at difficulty 1.5 starts with 150.
    baseHitPoints_ = hitPoints;
    difficulty_ = CurrentDifficulty();
    hitPoints = baseHitPoints_ * difficulty_;
    m_SkinnedMeshRenderer = GetComponentInChildren<engine::SkinnedMeshRenderer>();
    if (m_SkinnedMeshRenderer && m_SkinnedMeshRenderer->sharedMaterial())
        OriginalColour = m_SkinnedMeshRenderer->sharedMaterial()->color();
}

void CharacterDamage::RecalculateDifficulty() {
    const float current = CurrentDifficulty();
    const float full = baseHitPoints_ * difficulty_;
    // Keeps the share of health left: 40 of 100 at difficulty 1 becomes 60 of 150 at 1.5. The test
    // avoids a division by zero.
    if (full > 0.f) hitPoints = hitPoints / full * baseHitPoints_ * current;
    difficulty_ = current;
}

void CharacterDamage::ApplyDamage(float damage, engine::Vector3, engine::Vector3) {
    // A soldier at zero takes no more hits, so another pellet or blast cannot send the die message
    // a second time.
    if (hitPoints <= 0.f) return;
    hitPoints = std::max(hitPoints - damage * PowerUpLevels::EnemyDamageFactor(), 0.f);
    Alert();
    // Ends an earlier flash, whose timer would otherwise restore the colour in the middle of the
    // new one. Hits at 0 and 0.3 s keep the model red until 0.8 s.
    StopRoutine("FlashDamage");
    if (hitPoints > 0.f) StartRoutine("FlashDamage", FlashDamage());
    else SendMessage(messages::kDie);
}

// Once: a soldier hit again does not see ever farther.
void CharacterDamage::Alert() {
    if (alerted_ || !AIComponent) return;
    alerted_ = true;
    // A missing field falls back to 0, and an attackRange of 20 becomes 60.
    const float range = NamedFields::Get<float>(AIComponent.get(), "attackRange", 0.f);
    NamedFields::Set<float>(AIComponent.get(), "attackRange", range * kAlertedRangeFactor);
}

engine::Routine CharacterDamage::FlashDamage() {
    if (!m_SkinnedMeshRenderer) co_return;
    m_SkinnedMeshRenderer->material()->SetColor(engine::Color::red());
    co_await engine::WaitForSeconds{kFlashSeconds};
    // Tested again because the renderer may have gone during the wait.
    if (m_SkinnedMeshRenderer) m_SkinnedMeshRenderer->material()->SetColor(OriginalColour);
}

void CharacterDamage::Die() {
    // Played at a point in the world and not from a source on this object, which is about to be
    // destroyed.
    if (dieSound) engine::AudioSource::PlayClipAtPoint(dieSound, position());
    if (cubeManager)
        cubeManager->SpawnBlocks(position() + engine::kVectorUp,
                                 m_SkinnedMeshRenderer ? m_SkinnedMeshRenderer->material() : nullptr);
    // The body copies the living model's pose, so it is made before the Destroy below.
    if (deadReplacement) LeaveBody();
    engine::Transform* parent = transform()->parent();
    // With notParent set the parent goes, and this object with it; a soldier without a parent is
    // removed itself.
    Destroy(notParent && parent ? parent->gameObject() : gameObject());
}

void CharacterDamage::LeaveBody() {
    engine::GameObject* body = deadReplacement.Instantiate(position(), transform()->rotation());
    if (!body) return;
    // The pose is copied before the ragdoll is enabled, so the physics starts from the stance the
    // soldier died in.
    CopyTransformsRecurse(transform(), body->transform());
    body->SendMessage(messages::kEnableRagdoll);
    const RemoveBody* remover = body->GetComponent<RemoveBody>();
    // The gun to drop is named by the body's RemoveBody; without that component or its prefab no
    // gun appears.
    if (remover && remover->GunPickup.prefab)
        remover->GunPickup.prefab.Instantiate(position() + engine::kVectorUp * kGunDropHeight,
                                              engine::QuaternionMath::Identity());
}

void CharacterDamage::CopyTransformsRecurse(const engine::Transform* src, engine::Transform* dst) {
    // World values are written from the parent down, because moving a parent afterwards would
    // shift the children already placed.
    dst->SetPosition(src->position());
    dst->SetRotation(src->rotation());
    for (int i = 0; i < dst->childCount(); ++i) {
        engine::Transform* child = dst->GetChild(i);
        for (int j = 0; j < src->childCount(); ++j) {
            const engine::Transform* match = src->GetChild(j);
            // Bones are paired by name among the children of one level, and the first match wins.
            // A child of the body with no namesake gets no pose of its own, nor does anything
            // under it.
            if (match->gameObject()->name != child->gameObject()->name) continue;
            CopyTransformsRecurse(match, child);
            break;
        }
    }
}

ENGINE_REGISTER_COMPONENT(CharacterDamage);

}  // namespace game
