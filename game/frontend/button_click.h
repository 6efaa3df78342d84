#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// An object with a collider that loads a scene when clicked.
class ButtonClick : public engine::Behaviour {
public:
    std::string ButtonLocation;  // the scene's name

    static void Reflect(engine::Reflection<ButtonClick>& r);

    void OnMouseDown() override;
};

// A button handler for checking a button's wiring.
class TestButtonScript : public engine::Behaviour {
public:
    static void Reflect(engine::Reflection<TestButtonScript>& r);

    void TestButton();
};

}  // namespace game
