#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/block_world.h"
#include "game/frontend/i_game_play_hud.h"
#include "game/frontend/ui_manager.h"
#include "game/player/camera_kick.h"
#include "game/player/fps_player.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/joystick.h"
#include "game/player/movement.h"
#include "tests/game/core/core_test_support.h"

namespace player_test {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

// The in-game canvas as the player sees it: the health and timer texts, the tap hint and the stick.
struct FakeHud : engine::Behaviour, game::IGamePlayHud {
    engine::Ref<game::Joystick> stick;
    engine::Ref<engine::Image> cross, icon;
    engine::Ref<engine::Text> label, health, timer;
    game::Joystick* joystick() const override { return stick.get(); }
    engine::Image* crosshairs() const override { return cross.get(); }
    engine::Image* tapIcon() const override { return icon.get(); }
    engine::Text* tapLabel() const override { return label.get(); }
    engine::Text* healthText() const override { return health.get(); }
    engine::Text* timerText() const override { return timer.get(); }
};

// A block floor 60 by 60 with its top at height 0, and the player template standing on it.
class PlayerWorld : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::ScriptedInput& in = engine::Input::Scripted();
    engine::BlockWorld* level = nullptr;
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    game::FPSRigidBodyWalker* walker = nullptr;
    game::FPSPlayer* player = nullptr;
    game::Movement* movement = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
    game::UIManager* ui = nullptr;
    FakeHud* hud = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        game_test::MakeRegistry();
        level = GameObject::Create("Level")->AddComponent<engine::BlockWorld>();
        AddBlock(Vector3(0.f, -0.5f, 0.f), Vector3(60.f, 1.f, 60.f));
    }

    void AddBlock(Vector3 center, Vector3 size) {
        level->blocks.push_back({center, size});
        level->Rebuild();
    }

    // A wall in the floor's own collider, as in a block level: the ground probe of a player pressed into it
    // still has to find the floor.
    void AddWall(Vector3 center, Vector3 size) { AddBlock(center, size); }

    // The UI root with its HUD, made before the player so the walker's probe finds the stick.
    void MakeHud() {
        game_test::NameAs<FakeHud>("UIGamePlay");  // the player finds the in-game canvas by its class name
        GameObject* uiRoot = GameObject::Create("UI");
        uiRoot->SetActive(false);
        ui = uiRoot->AddComponent<game::UIManager>();
        hud = GameObject::Create("GamePlay", uiRoot->transform())->AddComponent<FakeHud>();
        GameObject* stick = GameObject::Create("Stick", uiRoot->transform());
        hud->stick = engine::Ref<game::Joystick>(stick->AddComponent<game::Joystick>());
        hud->health = engine::Ref<engine::Text>(GameObject::Create("Health", uiRoot->transform())->AddComponent<engine::Text>());
        hud->timer = engine::Ref<engine::Text>(GameObject::Create("Timer", uiRoot->transform())->AddComponent<engine::Text>());
        ui->gameplay = engine::Ref<engine::Behaviour>(hud);
        uiRoot->SetActive(true);
    }

    // The player template at a spot on the floor, facing +z, settled for a second.
    void SpawnPlayer(Vector3 at = Vector3(0.f, 1.1f, 0.f)) {
        root = engine::Templates::Instantiate("Player", at, engine::QuaternionMath::Identity());
        ASSERT_NE(root, nullptr);
        body = root->transform()->Find("Player")->gameObject();
        walker = body->GetComponent<game::FPSRigidBodyWalker>();
        player = body->GetComponent<game::FPSPlayer>();
        movement = body->GetComponent<game::Movement>();
        rigidbody = body->GetComponent<engine::Rigidbody>();
    }

    void Settle(float seconds = 1.f) { rt.RunSeconds(seconds); }

    // Pushes the on-screen stick to a deflection (x, y) of its range.
    void Stick(float x, float y) {
        // The stick rests at the canvas origin.
        engine::PointerEventData e;
        e.position = engine::Vector2(x, y) * hud->stick->movementRange;
        hud->stick->OnDrag(e);
    }

    void Hold(KeyCode key, float seconds) {
        in.Press(key);
        rt.RunSeconds(seconds);
        in.Release(key);
        // The input hub reads the release after this frame's physics steps, the walker on the next.
        rt.RunFrames(3);
    }

    Vector3 Position() const { return body->transform()->position(); }
};

}  // namespace player_test
