/*
 * Builds a weapon shop in code and plays touches on it. Each ModelSpec becomes a UIWeapon with
 * stats and parts in a carousel, the page holds those models, and the upgrade screen, its slots
 * and the popup are wired to the page and to each other. Shop keeps plain pointers to the pieces,
 * so a test can press a known point with Tap or Drag and then read the labels, buttons and models
 * directly. All wiring happens while the root is switched off.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/finder.h"
#include "game/core/locator.h"
#include "game/frontend/ui_button.h"
#include "game/frontend/ui_swipe.h"
#include "game/frontend/ui_upgrade_slot.h"
#include "game/frontend/ui_upgrade_slot_manager.h"
#include "game/frontend/ui_weapon.h"
#include "game/frontend/ui_weapon_upgrade_popup.h"
#include "game/frontend/ui_weapon_upgrade_screen.h"
#include "game/frontend/weapon_world_space_page.h"
#include "game/weapons/weapon_stats.h"
#include "tests/engine/ui/ui_test_util.h"

namespace shop_test {

using namespace uitest;
using game::WeaponAttachType;
using game::WeaponID;
using Slot = game::WeaponUpgrade::ID;

// A weapon model of the row: a price and three upgrades of 100, 200 and 300 cubes adding 10, 20 and 30 damage,
// a clip, a scope and a muzzle part for them.
struct ModelSpec {
    WeaponID id;
    int cost;
};

// Only the id and the price differ between models. The upgrades are the same for each, so a full
// set costs 100 + 200 + 300 = 600 cubes, and a test can work out balances without looking at the
// model.
inline std::shared_ptr<game::WeaponStats> StatsOf(const ModelSpec& m) {
    return std::make_shared<game::WeaponStats>(
        m.id, m.cost,
        std::vector<game::WeaponUpgrade>{{Slot::Upgrade1, 100, {10, 0.f, 0.f, 0.f}},
                                         {Slot::Upgrade2, 200, {20, 0.f, 0.f, 0.f}},
                                         {Slot::Upgrade3, 300, {30, 0.f, 0.f, 0.f}}});
}

// The name lets a failed comparison show which of the two shop materials was involved.
inline std::shared_ptr<Material> NamedMaterial(const std::string& name) {
    auto material = std::make_shared<Material>();
    material->name = name;
    return material;
}

// The shop as the scene builds it, made in code under one inactive root and switched on at the end, so every
// component wakes with its fields set. Screen points: the swipe area covers the top third of a 1280x720 canvas.
class Shop {
public:
    // Shop has no destructor that removes these objects. The raw pointers here and below refer to
    // objects and components in the scene and are valid only as long as those live.
    GameObject* root = GameObject::Create("Shop");
    std::shared_ptr<Material> diffuse = NamedMaterial("ShopDiffuse");
    std::shared_ptr<Material> transparent = NamedMaterial("ShopTransparent");
    game::WeaponWorldSpacePage* page = nullptr;
    game::UISwipe* swipe = nullptr;
    game::UIWeaponUpgradeScreen* screen = nullptr;
    game::UIWeaponUpgradePopup* popup = nullptr;
    game::UIUpgradeSlotManager* slotManager = nullptr;
    std::vector<game::UIWeapon*> models;
    std::vector<game::UIUpgradeSlot*> slots;
    std::vector<Slider*> bars;
    game::UIButton *buy = nullptr, *freeCubes = nullptr, *buyUpgrade = nullptr, *watchVideo = nullptr;
    Text *name = nullptr, *balance = nullptr, *price = nullptr, *buyUpgradeCost = nullptr;

    // The order matters: the row comes first because MakeScreen writes to page, and the root is
    // switched on only after the popup is wired. An empty row gives a page without weapons.
    explicit Shop(const std::vector<ModelSpec>& row, float scrollTime = 0.25f) {
        // The locator is made only if none exists, so a second Shop built beside the first shares
        // it. It sits outside the inactive root.
        if (!game::Locator::Exists()) GameObject::Create("Boot")->AddComponent<game::Locator>();
        root->SetActive(false);
        root->AddComponent<game::Finder>();
        GameObject* canvas = MakeUI("Canvas", root);
        canvas->AddComponent<Canvas>();
        MakeRow(row, scrollTime);
        MakeScreen(canvas);
        MakePopup(canvas);
        root->SetActive(true);
        // The popup is registered by hand along with the others although its own object is still
        // switched off at this point.
        game::Finder::Add(screen);
        game::Finder::Add(popup);
        game::Finder::Add(page);
    }

    // Slots 0, 1 and 2 are centred on x = 200, 400 and 600. Each is 150 wide, so slot 0 spans 125
    // to 275 and slot 1 starts at 325, which leaves a gap of 50 between neighbours.
    static Vector2 SlotPoint(int i) { return {200.f + 200.f * i, 100.f}; }
    // The right-hand buttons are 80 high and stand 100 apart, so this one covers y from 60 to 140
    // and the next from 160 to 240. A tap on one point can't reach the other button.
    static constexpr Vector2 kBuyPoint{1100.f, 100.f};
    static constexpr Vector2 kBuyUpgradePoint{1100.f, 200.f};
    // The middle of the swipe area, which spans y from 480 to 720, clear of the slots and buttons
    // below it.
    static constexpr Vector2 kSwipeStart{640.f, 600.f};

    game::UIWeapon* Centre() const { return page->Selected(); }
    // Reads the popup's own switch, whereas Shows also needs every parent to be active. The video
    // button is therefore not shown while the popup is closed, even if its own switch is on.
    bool PopupOpen() const { return popup->gameObject()->activeSelf(); }
    bool Shows(game::UIButton* button) const { return button->gameObject()->activeInHierarchy(); }

private:
    // The page gets its weapons in the order of the row, and models keeps the same order, so
    // models[i] matches row[i]. The page component is added after all models exist.
    void MakeRow(const std::vector<ModelSpec>& row, float scrollTime) {
        GameObject* carousel = GameObject::Create("Carousel", root->transform());
        for (const ModelSpec& m : row) {
            GameObject* go = GameObject::Create(game::ToString(m.id), carousel->transform());
            go->AddComponent<MeshRenderer>();
            GameObject::Create("Lock", go->transform())->AddComponent<SpriteRenderer>();
            GameObject::Create("LockIcon", go->transform())->AddComponent<SpriteRenderer>();
            auto* model = go->AddComponent<game::UIWeapon>();
            model->id = m.id;
            model->_stats = StatsOf(m);
            // Each upgrade is tied to one part by its slot: the first to the clip, the second to
            // the scope, the third to the muzzle. These slots must match the ones in StatsOf.
            model->attachmentManager.attachment = {Part(go, Slot::Upgrade1, WeaponAttachType::Clip),
                                                   Part(go, Slot::Upgrade2, WeaponAttachType::Scope),
                                                   Part(go, Slot::Upgrade3, WeaponAttachType::Muzzle)};
            models.push_back(model);
        }
        page = carousel->AddComponent<game::WeaponWorldSpacePage>();
        page->scrollTime = scrollTime;
        page->diffuse = diffuse;
        page->transparent = transparent;
        for (game::UIWeapon* model : models) page->weapon.emplace_back(model);
    }

    // The part is a child of its model and starts switched off, so a test that finds it active
    // knows that something has fitted it.
    static game::WeaponAttachment Part(GameObject* model, Slot slot, WeaponAttachType type) {
        GameObject* part = GameObject::Create(game::ToString(type), model->transform());
        part->SetActive(false);
        return game::WeaponAttachment{slot, type, false, false, part};
    }

    // Needs page from MakeRow, since the swipe area is handed to the page and the page to the
    // screen.
    void MakeScreen(GameObject* canvas) {
        GameObject* area = MakeBox("SwipeArea", canvas, {640.f, 600.f}, {1280.f, 240.f});
        swipe = area->AddComponent<game::UISwipe>();
        page->swipe = swipe;
        screen = canvas->AddComponent<game::UIWeaponUpgradeScreen>();
        // One reward of 250 covers an upgrade of 100 or 200 cubes but not the one of 300.
        screen->rewardedCubes = 250;
        screen->page = page;
        screen->weaponName = name = Label("Name", canvas);
        screen->UICurrency = balance = Label("Balance", canvas);
        screen->UIWeaponCost = price = Label("Price", canvas);
        screen->buyWeaponButton = buy = Button("Buy", canvas, kBuyPoint);
        screen->freeCubesButton = freeCubes = Button("FreeCubes", canvas, {1100.f, 300.f});
        screen->closeButton = Button("Close", canvas, {1100.f, 400.f});
        for (int i = 0; i < 3; ++i) {
            // The cast counts from 1, so i = 0, 1, 2 gives the slot values 1, 2, 3. They have to
            // be the same Upgrade1 to Upgrade3 that StatsOf and MakeRow use, or a slot would find
            // no matching upgrade.
            slots.push_back(MakeSlot(canvas, static_cast<Slot>(i + 1), SlotPoint(i)));
            screen->toggleUpgrade.emplace_back(slots.back());
            bars.push_back(MakeUI("Bar" + std::to_string(i), canvas)->AddComponent<Slider>());
            screen->statsSlider.emplace_back(bars.back());
        }
        slotManager = canvas->AddComponent<game::UIUpgradeSlotManager>();
        // The manager and the screen's toggleUpgrade refer to the same slot components in the same
        // order.
        for (game::UIUpgradeSlot* slot : slots) slotManager->slots.emplace_back(slot);
        slotManager->buyUpgradeButton = buyUpgrade = Button("BuyUpgrade", canvas, kBuyUpgradePoint);
        slotManager->buyUpgradeButtonCostText = buyUpgradeCost = Label("BuyUpgradeCost", canvas);
        screen->upgradeSlotManager = slotManager;
    }

    game::UIUpgradeSlot* MakeSlot(GameObject* canvas, Slot id, Vector2 at) {
        GameObject* go = MakeBox(game::ToString(id), canvas, at, {150.f, 80.f});
        // The engine prefix is needed because the helper function Button of this class hides the
        // engine's type of that name.
        go->AddComponent<engine::Button>();
        auto* slot = go->AddComponent<game::UIUpgradeSlot>();
        slot->_type = id;
        slot->titleLabel = Label("Title", go);
        slot->costLabel = Label("Cost", go);
        slot->infoLabel = Label("Info", go);
        // Takes the Image already on the box, so MakeBox has to have put one there.
        slot->image = go->GetComponent<Image>();
        // A slot carries an icon for each of the three part types, all switched off, so any slot
        // can show the icon of whichever part its upgrade brings.
        for (auto type : {WeaponAttachType::Clip, WeaponAttachType::Scope, WeaponAttachType::Muzzle}) {
            GameObject* icon = MakeUI(game::ToString(type) + "Icon", go);
            icon->SetActive(false);
            slot->icon.push_back({type, icon});
        }
        return slot;
    }

    void MakePopup(GameObject* canvas) {
        GameObject* go = MakeUI("Popup", canvas);
        // Anchors in opposite corners with no extra size stretch the popup over the whole canvas.
        RT(go)->SetAnchorMin(Vector2(0.f));
        RT(go)->SetAnchorMax(Vector2(1.f));
        RT(go)->SetSizeDelta(Vector2(0.f));
        // With its own switch off, the popup stays closed when the constructor switches the root
        // on.
        go->SetActive(false);
        popup = go->AddComponent<game::UIWeaponUpgradePopup>();
        popup->closeButton = Button("PopupClose", go, {400.f, 400.f});
        popup->wacthVideosButton = watchVideo = Button("WatchVideo", go, {800.f, 400.f});
    }

    static Text* Label(const std::string& labelName, GameObject* parent) {
        Text* text = MakeUI(labelName, parent)->AddComponent<Text>();
        // Labels lie on or near buttons, and a label that took part in raycasts could catch the
        // touch meant for the button beneath.
        text->raycastTarget = false;
        return text;
    }

    static game::UIButton* Button(const std::string& buttonName, GameObject* parent, Vector2 at) {
        return MakeBox(buttonName, parent, at, {150.f, 80.f})->AddComponent<game::UIButton>();
    }
};

// Presses and releases one finger, a frame each, moving it to end before the release.
inline void Drag(Runtime& rt, Vector2 start, Vector2 end) {
    // Each step gets its own frame, so the press, the move and the release are handled one after
    // another instead of merging into one input state. The finger jumps from start to end in a
    // single move.
    ScriptedInput& in = Input::Scripted();
    in.TouchDown(1, start);
    rt.RunFrames(1);
    in.TouchMove(1, end);
    rt.RunFrames(1);
    in.TouchUp(1);
    rt.RunFrames(1);
}

// The move goes to the point already touched, so a tap takes three frames, just like a drag.
inline void Tap(Runtime& rt, Vector2 at) { Drag(rt, at, at); }

}  // namespace shop_test
