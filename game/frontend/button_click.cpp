/*
 * Holds two small click handlers: one loads the scene named in its content, the other writes a log
 * line to show that a button reaches its handler.
 */
#include "game/frontend/button_click.h"

#include "engine/core/log.h"
#include "game/core/scene_management.h"

namespace game {

void ButtonClick::Reflect(engine::Reflection<ButtonClick>& r) { r.Field("ButtonLocation", &ButtonClick::ButtonLocation); }

// Acts on the press itself, without waiting for the release.
void ButtonClick::OnMouseDown() { SceneManagement::Load(ButtonLocation); }

void TestButtonScript::Reflect(engine::Reflection<TestButtonScript>& r) {
    r.Method("TestButton", &TestButtonScript::TestButton);
}

void TestButtonScript::TestButton() { engine::Debug::Log("BUTTON WORKS", this); }

ENGINE_REGISTER_COMPONENT(ButtonClick);
ENGINE_REGISTER_COMPONENT(TestButtonScript);

}  // namespace game
