#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "game/core/locator.h"
#include "tests/game/core/core_test_support.h"

namespace game_test {

// Stands in for the publisher layer's studio settings, found by its class name.
// Stands in for the player's weapon set, found in the registry by its class name.
struct FakeWeaponSet : engine::Behaviour {
    int next = 0, previous = 0;
    void SwitchToNext() { ++next; }
    void SwitchToPrevious() { ++previous; }
    static void Reflect(engine::Reflection<FakeWeaponSet>& r) {
        r.Method("SwitchToNext", &FakeWeaponSet::SwitchToNext)
            .Method("SwitchToPrevious", &FakeWeaponSet::SwitchToPrevious);
    }
};

struct FakeStudioSettings : engine::Behaviour {
    int studio = 0;
    std::string Name;
    std::string ContactEmail;
    static void Reflect(engine::Reflection<FakeStudioSettings>& r) {
        r.Field("studio", &FakeStudioSettings::studio)
            .Field("Name", &FakeStudioSettings::Name)
            .Field("ContactEmail", &FakeStudioSettings::ContactEmail);
    }
};

// A headless run whose frames last seconds each.
inline engine::RuntimeOptions FrameTime(float seconds) {
    engine::RuntimeOptions options;
    options.frameTime = seconds;
    return options;
}

// Makes a registered stand-in for a class of a later subsystem, known by that class's name.
template <class T>
T* MakeService(const std::string& typeName) {
    NameAs<T>(typeName);
    auto* service = engine::GameObject::Create(typeName)->AddComponent<T>();
    game::Locator::Add(service);
    return service;
}

}  // namespace game_test
