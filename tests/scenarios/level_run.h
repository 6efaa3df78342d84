/*
 * Drives a whole game through its own screens for the level scenarios. Construction installs the
 * content and asks for the first scene; ReachLevelSelect and then StartLevel run the frames and
 * make the clicks that lead into a level. Both return false when a screen does not appear in time,
 * so a caller must check them before going on. Enemies and AddScriptedPlayer are meant for the
 * level that follows.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/player/fps_rigid_body_walker.h"
#include "tests/support/scripted_player.h"

namespace scenario {

// One game from the splash on, in a data folder of its own, worked with the mouse as a person would.
// beforeBoot runs once the runtime stands and before the splash loads (to write saved progress, say).
struct LevelRun {
    explicit LevelRun(const std::string& dataDir, const std::function<void()>& beforeBoot = {})
        : rt(InFolder(dataDir)) {
        std::string error;
        // The non-fatal check is used because the fatal one returns from its function, which a
        // constructor does not allow. After a failure here the run therefore goes on.
        EXPECT_TRUE(engine::Content::Install(error)) << error;
        if (beforeBoot) beforeBoot();
        engine::SceneManager::LoadScene(0);
    }

    // Static, since it is called to build the runtime's options while the object is still under
    // construction.
    static engine::RuntimeOptions InFolder(const std::string& dataDir) {
        engine::RuntimeOptions options;
        options.dataDir = dataDir;
        return options;
    }

    void Click(engine::Transform* ui) {
        // The cast is unchecked: the element must exist and really be a RectTransform. The click
        // lands at the centre of its rectangle.
        test_support::ClickAt(rt, static_cast<engine::RectTransform*>(ui)->worldRect().center());
    }
    static bool In(const std::string& scene) { return game::SceneManagement::Name() == scene; }
    static engine::Transform* Ui(const char* path) { return game::UIManager::instance()->transform()->Find(path); }
    static engine::Transform* LevelSelect(const std::string& path) {
        return engine::GameObject::Find("LevelSelect")->transform()->Find(path);
    }

    // Splash, menu, Play.
    bool ReachLevelSelect() {
        // No click is needed here, as the splash moves on to the menu by itself. The two frames
        // after each arrival let the new scene start before it is used.
        if (!rt.RunUntil([] { return In("Menu"); }, 5.f)) return false;
        rt.RunFrames(2);
        Click(Ui("MenuCanvas/Play"));
        if (!rt.RunUntil([] { return In("LevelSelect"); }, 2.f)) return false;
        rt.RunFrames(2);
        return true;
    }

    // Level n's platform on the map, easy, Start, and through the loading screen.
    bool StartLevel(int n) {
        // The platform is an object in the world, not a UI element, so a point half a unit above
        // its origin is projected through the main camera to find where to click.
        const engine::Vector3 platform =
            LevelSelect("Map/Platform" + std::to_string(n))->position() + engine::Vector3(0.f, 0.5f, 0.f);
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(platform);
        test_support::ClickAt(rt, engine::Vector2(screen.x, screen.y));
        rt.RunSeconds(1.f);
        Click(LevelSelect("Canvas/InfoPanel/Difficulty/Easy"));
        Click(LevelSelect("Canvas/InfoPanel/Start"));
        const std::string name = "Level" + std::to_string(n);
        // Both conditions are needed: the level's name can already be current while the loading
        // canvas still covers it. For n = 1 the name is Level1.
        return rt.RunUntil([&] { return In(name) && !Ui("LoadingCanvas")->gameObject()->activeSelf(); }, 10.f);
    }

    // Gives null when no enemy manager is registered, so callers test the result before using it.
    engine::Transform* Enemies() const {
        engine::Behaviour* manager = game::Locator::GetByTypeName("EnemyManager");
        return manager ? manager->transform() : nullptr;
    }

    // Call it once a level is running, because it needs the walker and the main camera. Weapon key
    // and distances keep their defaults, and the returned pointer lets the caller change them.
    test_support::ScriptedPlayer* AddScriptedPlayer() {
        auto* walker = game::Locator::Get<game::FPSRigidBodyWalker>();
        auto* bot = walker->gameObject()->AddComponent<test_support::ScriptedPlayer>();
        bot->enemies = engine::Ref<engine::Transform>(Enemies());
        bot->eye = engine::Ref<engine::Transform>(engine::Camera::main()->transform());
        return bot;
    }

    engine::Runtime rt;
};

}  // namespace scenario
