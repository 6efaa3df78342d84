#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load: below 0.9 until activation is allowed, then 1 once done.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float progress_ = 0.f;
    bool isDone_ = false;
};

// Builds a scene's objects into the scene being loaded. Returns false with a message to refuse the scene.
using SceneSource = std::function<bool(const std::string& sceneName, std::string& error)>;

// Scene loading by name or build index. Loads requested during a frame are carried out at its end.
class SceneManager {
public:
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCountInBuildSettings();
    static std::string GetSceneNameByBuildIndex(int index);
    static int GetBuildIndexByName(const std::string& name);

    // The build list, scene names in index order.
    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& buildList();
    // Where scene contents come from (the content loader, or code-built scenes in tests).
    static void SetSceneSource(SceneSource source);
    // A scene built by code, used when the source does not know the name.
    static void RegisterScene(const std::string& name, std::function<void()> build);

    // Raised after the new scene's creation and enable calls, before its Start calls.
    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();

    // Engine-internal: carries out pending loads (end of frame) and advances asynchronous ones.
    static void ProcessPending();
};

}  // namespace engine
