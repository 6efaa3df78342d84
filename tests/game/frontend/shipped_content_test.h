/*
 * Starts the game from its installed content and lets a test change scenes and press UI elements
 * by their path. SetUp has to succeed first, because Find searches below the UIManager instance,
 * which exists only once the first scene is running. Touch leaves finger 3 down so a test can look
 * at the held state, and Tap adds the release a frame later.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/rect_transform.h"
#include "game/frontend/ui_manager.h"

namespace game_test {

// The shipped content started from the splash, as the game starts, with the UI root it makes there.
class ShippedContentTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::LogCapture log;
    engine::ScriptedInput& in = engine::Input::Scripted();

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        engine::SceneManager::LoadScene(0);
        rt.RunFrames(2);
    }

    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        rt.RunFrames(2);
    }

    // An object under the UI root.
    static engine::GameObject* Find(const std::string& path) {
        engine::Transform* t = game::UIManager::instance()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    void Touch(const std::string& path) {
        // The path must name an existing object whose transform is a RectTransform, as neither is
        // checked here.
        in.TouchDown(3, static_cast<engine::RectTransform*>(Find(path)->transform())->worldRect().center());
        rt.RunFrames(1);
    }

    void Tap(const std::string& path) {
        Touch(path);
        in.TouchUp(3);
        rt.RunFrames(1);
    }
};

}  // namespace game_test
