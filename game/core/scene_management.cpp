/*
 * Answers questions about the active scene and forwards loads to the engine's scene manager.
 * Nothing is cached, so each answer follows the scene active at the moment of the call. Whether a
 * scene is a level, and which one, is read from its name alone, so renaming a scene can change
 * both answers.
 */
#include "game/core/scene_management.h"

namespace game {

namespace {
// Zero-based position of the digit, just past the five letters of "Level".
constexpr size_t kLevelDigit = 5;
}

// Returns a copy, which stays valid after the active scene changes.
std::string SceneManagement::Name() { return Active().name; }
int SceneManagement::Index() { return Active().buildIndex; }
engine::Scene& SceneManagement::Active() { return engine::SceneManager::GetActiveScene(); }
bool SceneManagement::IsLevel() { return IsLevelName(Name()); }
int SceneManagement::LevelIndex() { return LevelNumber(Name()); }
bool SceneManagement::IsTutorial() { return Name() == scenes::kTutorial; }

int SceneManagement::MenuIndex() {
    engine::Scene* menu = engine::SceneManager::GetSceneByName(scenes::kMenu);
    return menu ? menu->buildIndex : -1;
}

int SceneManagement::Count() { return engine::SceneManager::sceneCountInBuildSettings(); }
int SceneManagement::SceneCountInBuildSettings() { return engine::SceneManager::sceneCountInBuildSettings(); }

// The length test runs first, so a short name such as "Menu" is never indexed past its end. The
// characters before the digit are not compared: "Arena2" counts as a level too, while "Tutorial"
// has an 'i' there and does not.
bool SceneManagement::IsLevelName(const std::string& sceneName) {
    return sceneName.size() > kLevelDigit && sceneName[kLevelDigit] >= '0' && sceneName[kLevelDigit] <= '9';
}

// Gives 0 to 9, or -1 for a name that is not a level's. One digit is read: "Level7" gives 7, and
// "Level12" gives 1.
int SceneManagement::LevelNumber(const std::string& sceneName) {
    return IsLevelName(sceneName) ? sceneName[kLevelDigit] - '0' : -1;
}

// The overloads without a mode leave that choice to the engine's default.
void SceneManagement::Load(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }
void SceneManagement::Load(int sceneBuildIndex) { engine::SceneManager::LoadScene(sceneBuildIndex); }
void SceneManagement::Load(const std::string& sceneName, engine::LoadSceneMode mode) {
    engine::SceneManager::LoadScene(sceneName, mode);
}
void SceneManagement::Load(int sceneBuildIndex, engine::LoadSceneMode mode) {
    engine::SceneManager::LoadScene(sceneBuildIndex, mode);
}

// The engine's operation handle is passed straight back to the caller.
std::shared_ptr<engine::AsyncOperation> SceneManagement::LoadAsync(const std::string& sceneName) {
    return engine::SceneManager::LoadSceneAsync(sceneName);
}
std::shared_ptr<engine::AsyncOperation> SceneManagement::LoadAsync(int sceneBuildIndex) {
    return engine::SceneManager::LoadSceneAsync(sceneBuildIndex);
}
std::shared_ptr<engine::AsyncOperation> SceneManagement::LoadAsync(const std::string& sceneName,
                                                                   engine::LoadSceneMode mode) {
    return engine::SceneManager::LoadSceneAsync(sceneName, mode);
}
std::shared_ptr<engine::AsyncOperation> SceneManagement::LoadAsync(int sceneBuildIndex, engine::LoadSceneMode mode) {
    return engine::SceneManager::LoadSceneAsync(sceneBuildIndex, mode);
}

}  // namespace game
