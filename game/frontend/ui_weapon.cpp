/*
 * Keeps a shop weapon's unlock flag in step with the saved data and applies lock state, material
 * and attachments to its model. Awake gathers the renderers, reads the flag and then sets up the
 * attachments for the weapon's id. Later unlocks go through Set(bool), which ends by updating the
 * lock sprites.
 */
#include "game/frontend/ui_weapon.h"

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/core/data.h"
#include "game/weapons/weapon_stats.h"

namespace game {

void UIWeapon::Reflect(engine::Reflection<UIWeapon>& r) {
    r.Field("id", &UIWeapon::id)
        .Field("_stats", &UIWeapon::_stats)
        .Field("attachmentManager", &UIWeapon::attachmentManager)
        .Method("Load", &UIWeapon::Load)
        .Method("ActiveLock", &UIWeapon::ActiveLock);
}

void UIWeapon::Awake() {
    Set();
    Load();
    attachmentManager.Set(id);
    attachmentManager.Initialize();
}

void UIWeapon::Load() { unlocked = Data::WeaponUnlocked(id); }

void UIWeapon::Set(bool value) {
    unlocked = value;
    // Must come before ActiveLock, which loads the flag again and would otherwise bring back the
    // old saved value.
    Data::WeaponUnlocked(id, value);
    ActiveLock();
}

void UIWeapon::ActiveLock() {
    Load();
    if (locked) locked->SetEnabled(!unlocked);
    if (lockedIcon) lockedIcon->SetEnabled(!unlocked);
}

void UIWeapon::SetAttachment(WeaponUpgrade::ID upgradeID, bool isUnlocked, bool on) {
    attachmentManager.SetAttachment(upgradeID, isUnlocked, on);
}

void UIWeapon::Set() {
    // Cleared so that a second call does not list the renderers twice.
    renderer.clear();
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) renderer.emplace_back(r);
    const auto sprites = GetComponentsInChildren<engine::SpriteRenderer>(true);
    // Picked by position in the search result, so a sprite renderer found earlier in the model
    // would take the lock's place.
    locked = sprites.size() > 0 ? sprites[0] : nullptr;
    lockedIcon = sprites.size() > 1 ? sprites[1] : nullptr;
}

void UIWeapon::SetActive(bool value) { gameObject()->SetActive(value); }

void UIWeapon::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    const bool seeThrough = material && material->name.find("Transparent") != std::string::npos;
    for (const auto& r : renderer) {
        if (!r) continue;
        // Sprite renderers keep their own material and change only their tint, to half alpha or
        // back to white.
        if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r.get()))
            sprite->color = seeThrough ? engine::Color(1.f, 1.f, 1.f, 0.5f) : engine::Color::white();
        else r->SetSharedMaterial(material);
    }
}

engine::Vector3 UIWeapon::localPosition() const { return transform()->localPosition(); }

void UIWeapon::localPosition(engine::Vector3 value) { transform()->SetLocalPosition(value); }

ENGINE_REGISTER_COMPONENT(UIWeapon);

}  // namespace game
