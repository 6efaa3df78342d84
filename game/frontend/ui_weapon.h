#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/i_weapon_attachment.h"
#include "game/weapons/weapon_attachment_manager.h"
#include "game/weapons/weapon_id.h"

namespace game {

class WeaponStats;

// One weapon model of the shop's carousel: its lock sprites, its attachments and its look.
class UIWeapon : public engine::Behaviour, public IWeaponAttachment {
public:
    WeaponID id = WeaponID::Unarmed;
    bool unlocked = false;  // from the saved state
    // The lock overlay and the lock icon: the model's first two sprite renderers.
    engine::Ref<engine::SpriteRenderer> locked;
    engine::Ref<engine::SpriteRenderer> lockedIcon;
    std::shared_ptr<WeaponStats> _stats;
    WeaponAttachmentManager attachmentManager;
    std::vector<engine::Ref<engine::Renderer>> renderer;  // every renderer of the model, hidden ones too

    static void Reflect(engine::Reflection<UIWeapon>& r);

    WeaponStats* stats() const { return _stats.get(); }
    WeaponAttachmentManager& AttachmentManager() { return attachmentManager; }
    std::vector<WeaponAttachment>& attachment() { return attachmentManager.Attachment(); }

    void Load();
    // Stores and saves the unlock, then shows the lock sprites for it.
    void Set(bool value);
    // Re-reads the unlock; the lock sprites show exactly while locked.
    void ActiveLock();
    void SetAttachment(WeaponUpgrade::ID upgradeID, bool isUnlocked, bool on) override;
    // Collects the renderers and the lock sprites from the model.
    void Set();
    void SetActive(bool value);
    // Every renderer gets the material; the lock sprites only fade with a "Transparent" one.
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
    engine::Vector3 localPosition() const;
    void localPosition(engine::Vector3 value);

protected:
    void Awake() override;
};

}  // namespace game
