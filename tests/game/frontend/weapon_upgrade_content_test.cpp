/*
 * Loads the shipped WeaponUpgrade scene and drives it with simulated drags and taps, checking the
 * shown texts, models and popup against the shop's data. A test calls Open first: it installs the
 * content, sets the cube balance, loads the scene and fills the screen and page pointers that
 * later steps read. Widgets are found by path under ShopCanvas, and input lands on the centre of
 * their world rectangles.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/finder.h"
#include "game/core/locator.h"
#include "game/frontend/ui_upgrade_slot.h"
#include "game/frontend/ui_weapon.h"
#include "game/frontend/ui_weapon_upgrade_popup.h"
#include "game/frontend/ui_weapon_upgrade_screen.h"
#include "game/frontend/weapon_world_space_page.h"
#include "game/level/block_currency.h"
#include "tests/game/frontend/shop_fixture.h"

namespace {

using engine::GameObject;

// The shipped shop scene on its own.
struct WeaponUpgradeContent : ::testing::Test {
    engine::Runtime rt;
    engine::LogCapture log;
    game::UIWeaponUpgradeScreen* screen = nullptr;
    game::WeaponWorldSpacePage* page = nullptr;

    // The balance is set before the scene loads, so the two frames run afterwards can already show
    // it. Returns void because the ASSERT macros leave the function with a plain return.
    void Open(int cubes) {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        GameObject::Create("Boot")->AddComponent<game::Locator>();
        game::BlockCurrency::SetBalance(cubes);
        engine::SceneManager::LoadScene("WeaponUpgrade");
        rt.RunFrames(2);
        screen = game::Finder::Get<game::UIWeaponUpgradeScreen>();
        page = game::Finder::Get<game::WeaponWorldSpacePage>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(page, nullptr);
    }

    // Gives null for an unknown path. TextAt and Middle dereference the result at once, so their
    // paths must exist in the scene.
    GameObject* At(const char* path) const {
        engine::Transform* t = GameObject::Find("ShopCanvas")->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Counts over the events the audio system has recorded; each match adds a bool, so 1 or 0.
    static int Clicks() {
        int clicks = 0;
        for (const engine::AudioEvent& e : engine::AudioSystem::Current().events())
            clicks += e.kind == engine::AudioEvent::Kind::Play && e.clip == "MenuClick";
        return clicks;
    }
    std::string TextAt(const char* path) const { return At(path)->GetComponent<engine::Text>()->text; }

    // The cast is unchecked, so the path must lead to a UI object whose transform is a
    // RectTransform.
    engine::Vector2 Middle(const char* path) const {
        return static_cast<engine::RectTransform*>(At(path)->transform())->worldRect().center();
    }
    void Tap(const char* path) { shop_test::Tap(rt, Middle(path)); }
};

TEST_F(WeaponUpgradeContent, TheRowOfModelsAndTheFirstWeaponShow) {
    Open(120);
    EXPECT_EQ(engine::Content::errorCount(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    ASSERT_EQ(page->Count(), 3);
    EXPECT_EQ(page->Selected()->id, game::WeaponID::M1911);
    EXPECT_EQ(TextAt("WeaponName"), "M1911");
    EXPECT_EQ(TextAt("Balance"), "120");
    EXPECT_EQ(TextAt("Slots/Slot3/Title"), "Other");
    for (const auto& model : page->WeaponUpgrade()) {
        SCOPED_TRACE(model->gameObject()->name);
        EXPECT_NE(model->stats(), nullptr);
        ASSERT_TRUE(model->locked);
        ASSERT_TRUE(model->lockedIcon);
        EXPECT_NE(model->locked->sprite, nullptr);
        EXPECT_EQ(model->attachment().size(), 3u);
    }
    EXPECT_EQ(page->WeaponUpgrade()[1]->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial(),
              page->transparent);
#ifdef NDEBUG
    EXPECT_FALSE(At("DebugCubes")->activeSelf()) << "the free-cubes button is for debug builds";
#endif
}

TEST_F(WeaponUpgradeContent, SwipingShowsTheShotgunAndItsPrice) {
    Open(120);
    // 200 pixels to the left is well past the swipe threshold, and a swipe to the left brings in
    // the next model.
    shop_test::Drag(rt, Middle("SwipeArea"), Middle("SwipeArea") - engine::Vector2(200.f, 0.f));
    rt.RunSeconds(2.f);
    EXPECT_EQ(page->Selected()->id, game::WeaponID::Shotgun);
    EXPECT_EQ(TextAt("Price"), "300");
    EXPECT_TRUE(At("FreeCubes")->activeSelf());
    EXPECT_EQ(TextAt("Slots/Slot1/Cost"), "150");
    // 120 cubes do not cover the price of 300, so the press opens the popup, and the balance is
    // still 120 at the end.
    Tap("BuyWeapon");
    EXPECT_TRUE(At("Popup")->activeSelf());
    // Exactly one also shows that the drag before it made no click sound.
    EXPECT_EQ(Clicks(), 1) << "a press clicks";
    Tap("Popup/Close");
    EXPECT_FALSE(At("Popup")->activeSelf());
    EXPECT_EQ(game::BlockCurrency::Balance(), 120);
}

}  // namespace
