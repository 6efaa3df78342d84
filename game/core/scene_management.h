#pragma once
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace game {

// The scene names the game loads by name.
namespace scenes {
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kLevelSelect = "LevelSelect";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kWeaponUpgrade = "WeaponUpgrade";
inline constexpr const char* kLevel1 = "Level1";
}  // namespace scenes

// Scene loading and what game code asks about the active scene.
class SceneManagement {
public:
    static std::string Name();
    static int Index();
    static engine::Scene& Active();
    static bool IsLevel();
    static int LevelIndex();
    static bool IsTutorial();
    // Build index of "Menu" while it is loaded, else -1.
    static int MenuIndex();
    static int Count();
    static int SceneCountInBuildSettings();

    // The level-number rule: a level's name has a digit as its sixth character, and that digit is its number.
    static bool IsLevelName(const std::string& sceneName);
    static int LevelNumber(const std::string& sceneName);

    static void Load(const std::string& sceneName);
    static void Load(int sceneBuildIndex);
    static void Load(const std::string& sceneName, engine::LoadSceneMode mode);
    static void Load(int sceneBuildIndex, engine::LoadSceneMode mode);
    static std::shared_ptr<engine::AsyncOperation> LoadAsync(const std::string& sceneName);
    static std::shared_ptr<engine::AsyncOperation> LoadAsync(int sceneBuildIndex);
    static std::shared_ptr<engine::AsyncOperation> LoadAsync(const std::string& sceneName, engine::LoadSceneMode mode);
    static std::shared_ptr<engine::AsyncOperation> LoadAsync(int sceneBuildIndex, engine::LoadSceneMode mode);
};

}  // namespace game
