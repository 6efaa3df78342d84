#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "game/weapons/weapon_attach_type.h"
#include "game/weapons/weapon_attachment.h"
#include "game/weapons/weapon_upgrade.h"

namespace game {

// One upgrade slot of the shop: the kind's icon and name, its price, and a switch that buys the upgrade
// first and then turns it on and off.
class UIUpgradeSlot : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    struct Icon {
        WeaponAttachType type = WeaponAttachType::None;
        engine::Ref<engine::GameObject> gameObject;

        static void Reflect(engine::Reflection<Icon>& r) {
            r.Field("type", &Icon::type, {"None", "Clip", "Scope", "Muzzle", "Other"})
                .Field("gameObject", &Icon::gameObject);
        }
    };

    std::vector<Icon> icon;  // one per kind the slot's weapons use
    Icon activeIcon;         // the one showing; icon[0] at first
    engine::Ref<engine::Button> button;
    bool playBuyable = true;
    // The slot and its new switch state, after a press.
    engine::Event<WeaponUpgrade::ID, bool> onToggle;
    WeaponUpgrade::ID _type = WeaponUpgrade::ID::None;
    bool unlocked = false;
    bool on = false;
    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Text> costLabel;
    engine::Ref<engine::Text> infoLabel;
    engine::Ref<engine::Image> cubeIcon;
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Sprite> spriteOn;
    std::shared_ptr<engine::Sprite> spriteOff;

    static void Reflect(engine::Reflection<UIUpgradeSlot>& r);

    bool On() const { return on; }
    bool Unlocked() const { return unlocked; }
    WeaponUpgrade::ID id() const { return _type; }
    std::string TitleLabel() const { return titleLabel ? titleLabel->text : std::string(); }
    std::string CostLabel() const { return costLabel ? costLabel->text : std::string(); }
    bool interactable() const { return button && button->interactable; }
    void interactable(bool value);

    // Shows the attachment's kind and takes its two flags.
    void Set(const WeaponAttachment& attach);
    void SetIcon(WeaponAttachType attType);
    // Null when the slot has no icon of that kind.
    const Icon* GetIcon(WeaponAttachType attType) const;
    void SetInfo();
    void SetSprite();
    void SetCost(const std::string& text);
    void SetCost(int cost);
    void SetActiveCostAndIcon(bool value);
    void Toggle();
    void BuyAndEquip();

    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Awake() override;
};

}  // namespace game
