/*
 * Sends scripted clicks through the whole path from screen point to camera ray to collider, and
 * counts the presses that reach a behaviour on the box.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {
class Pressed : public Behaviour {
public:
    int presses = 0;
    void OnMouseDown() override { ++presses; }
};
}  // namespace

TEST(PointerPicking, AClickThroughTheMainCameraPressesTheColliderUnderIt) {
    Runtime rt;
    rt.Module<PhysicsWorld>();
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetPosition({0, 0, 5});
    box->AddComponent<BoxCollider>();
    auto* pressed = box->AddComponent<Pressed>();
    // Lets the scene run once before the first click.
    rt.RunFrames(1);

    Vector2 centre(Screen::width() / 2.f, Screen::height() / 2.f);
    Input::Scripted().Click(centre);
    // The extra frames also show that one click gives one press, not one per frame.
    rt.RunFrames(3);
    EXPECT_EQ(pressed->presses, 1);

    // Near the screen's corner the ray passes beside the box, so the count must stay at 1.
    Input::Scripted().Click(Vector2(5, 5));
    rt.RunFrames(3);
    EXPECT_EQ(pressed->presses, 1);
}
