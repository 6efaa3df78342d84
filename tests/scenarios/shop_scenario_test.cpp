/*
 * Plays a purchase through from the menu to its effect in a level. The fixture saves a balance and
 * waits for the menu; the test then buys a weapon and an upgrade in the shop, returns to the menu,
 * starts the first level and reads the weapon's figures there. The helpers turn slash-separated
 * object paths into screen points for taps and drags. Balance, preferences and equipped weapon
 * carry over between scenes, so the steps depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/data.h"
#include "game/core/finder.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/frontend/ui_weapon_upgrade_screen.h"
#include "game/frontend/weapon_world_space_page.h"
#include "game/level/block_currency.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"
#include "tests/game/frontend/shop_fixture.h"

using namespace engine;

namespace {

// The shipped game from its splash screen, with 500 cubes saved.
struct ShopScenario : ::testing::Test {
    Runtime rt;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Content::Install(error)) << error;
        // Set before the first scene loads, so the shop later opens with this balance.
        game::BlockCurrency::SetBalance(500);
        SceneManager::LoadScene(0);
        ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "Menu"; }, 5.f));
        rt.RunFrames(2);
    }

    // A UI object by its path under the scene object at the path's start.
    static RectTransform* Find(const std::string& path) {
        // Only the part before the first slash is looked up in the scene; the rest is found below
        // it. "UI/MenuCanvas/Play" gives the object "UI" and then "MenuCanvas/Play" under it,
        // while a path with no slash gives the top object itself. A miss at either step returns
        // null.
        const auto slash = path.find('/');
        GameObject* top = GameObject::Find(path.substr(0, slash));
        Transform* t = !top ? nullptr : slash == std::string::npos ? top->transform() : top->transform()->Find(path.substr(slash + 1));
        return t ? static_cast<RectTransform*>(t) : nullptr;
    }

    // A missing or inactive target fails the test without stopping it; a missing one yields the
    // point (-1, -1), so the caller goes on without dereferencing null.
    static Vector2 Middle(const std::string& path) {
        RectTransform* target = Find(path);
        EXPECT_TRUE(target && target->gameObject()->activeInHierarchy()) << path;
        return target ? target->worldRect().center() : Vector2(-1.f);
    }

    void Tap(const std::string& path) { shop_test::Tap(rt, Middle(path)); }

    void SwipeLeft(const std::string& area) {
        // The drag ends 200 units left of the area's middle, and the wait after it lets the page
        // settle before the next check.
        shop_test::Drag(rt, Middle(area), Middle(area) - Vector2(200.f, 0.f));
        rt.RunSeconds(1.5f);
    }

    // Play, the first platform, then Start, as the level select offers them.
    void StartLevelOne() {
        // A failed ASSERT in this helper leaves only the helper, so the test itself still runs on
        // and checks its pointers again.
        Tap("UI/MenuCanvas/Play");
        ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "LevelSelect"; }, 5.f));
        rt.RunFrames(2);
        const Vector3 platform = GameObject::Find("LevelSelect")->transform()->Find("Map/Platform1")->position();
        const Vector3 screen = Camera::main()->WorldToScreenPoint(platform + Vector3(0.f, 0.5f, 0.f));
        // The platforms answer a mouse press on their colliders.
        ScriptedInput& in = Input::Scripted();
        // Move, press and release are separated by a frame each, so the game sees the pointer in
        // place before the button goes down, and down before it comes up.
        in.MoveMouse(Vector2(screen.x, screen.y));
        rt.RunFrames(1);
        in.PressMouse();
        rt.RunFrames(1);
        in.ReleaseMouse();
        rt.RunSeconds(1.f);
        Tap("LevelSelect/Canvas/InfoPanel/Start");
        ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "Level1"; }, 10.f));
        rt.RunSeconds(2.5f);
    }

    std::string TextOf(const std::string& path) { return Find(path)->gameObject()->GetComponent<Text>()->text; }
};

TEST_F(ShopScenario, BuysAWeaponAndAnUpgradeAndCarriesThemIntoALevel) {
    Tap("UI/MenuCanvas/Weapons");
    // The scene name alone is not enough: the shop counts as open once the shared UI root has been
    // switched off as well.
    ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "WeaponUpgrade" &&
                                        !game::UIManager::instance()->gameObject()->activeSelf(); }, 10.f));
    rt.RunFrames(2);
    EXPECT_EQ(TextOf("ShopCanvas/Balance"), "500");

    SwipeLeft("ShopCanvas/SwipeArea");
    EXPECT_EQ(TextOf("ShopCanvas/WeaponName"), "Shotgun");
    Tap("ShopCanvas/BuyWeapon");
    // The weapon costs 300 of the 500, and the upgrade below takes 150 of the remaining 200,
    // leaving 50.
    EXPECT_EQ(TextOf("ShopCanvas/Balance"), "200");
    Tap("ShopCanvas/Slots/Slot1");
    EXPECT_EQ(TextOf("ShopCanvas/Balance"), "50");
    EXPECT_EQ(TextOf("ShopCanvas/Slots/Slot1/Info"), "Equipped");
    EXPECT_EQ(PlayerPrefs::GetInt("Shotgun_Upgrade1_Clip_on"), 1);
    EXPECT_EQ(game::Data::LastWeapon(), game::WeaponID::Shotgun);

    Tap("ShopCanvas/Back");
    ASSERT_TRUE(rt.RunUntil([] { return game::SceneManagement::Name() == "Menu"; }, 10.f));
    // The menu scene can be current while the loading canvas still shows, so its hiding is awaited
    // before the menu is tapped.
    ASSERT_TRUE(rt.RunUntil([] { return !Find("UI/LoadingCanvas")->gameObject()->activeSelf(); }, 10.f));
    EXPECT_TRUE(Find("UI/MenuCanvas")->gameObject()->activeInHierarchy());

    StartLevelOne();
    auto* weapons = game::Locator::Get<game::PlayerWeapons>();
    ASSERT_NE(weapons, nullptr);
    ASSERT_NE(weapons->Item(game::WeaponID::Shotgun), nullptr) << "the bought weapon is in the player's hands";
    // The shotgun is selected by key, and the wait gives the switch time to finish before the
    // active weapon is read.
    Input::Scripted().Tap(KeyCode::Alpha3);
    rt.RunSeconds(1.2f);
    game::Weapon* shotgun = weapons->activeWeapon.get();
    ASSERT_EQ(shotgun->id, game::WeaponID::Shotgun);
    EXPECT_EQ(shotgun->damage(), 12 + 3) << "the bought upgrade adds its damage";
    EXPECT_FLOAT_EQ(shotgun->range(), 60.f);
    EXPECT_EQ(Content::errorCount(), 0);
}

}  // namespace
