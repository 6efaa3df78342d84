#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "game/core/locator.h"

namespace game_test {

inline const std::vector<std::string> kBuildList = {"Splash", "Menu", "LevelSelect", "Tutorial", "WeaponUpgrade",
                                                    "Credits", "UIPointSystem", "Level1", "Level2", "Level3",
                                                    "Level4", "Level5", "Level6"};

// Gives a test class the registered name of a class the game looks up by name, without claiming the name.
template <class T>
void NameAs(const std::string& typeName) {
    engine::TypeRegistry::Info<T>().name = typeName;
}

// A boot object carrying the registry, kept across scene loads.
inline game::Locator* MakeRegistry() {
    return engine::GameObject::Create("Boot")->AddComponent<game::Locator>();
}

// Registers every scene of the build list as empty unless a builder is given, then loads name.
inline void LoadNow(engine::Runtime& rt, const std::string& name) {
    engine::SceneManager::LoadScene(name);
    rt.RunFrames(1);
}

inline void RegisterEmptyScenes() {
    engine::SceneManager::SetBuildList(kBuildList);
    for (const auto& name : kBuildList) engine::SceneManager::RegisterScene(name, [] {});
}

}  // namespace game_test
