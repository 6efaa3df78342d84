/*
 * Scene changes asked for during a frame are queued here and carried out later by ProcessPending,
 * so calling code does not lose its scene halfway through a call. A request names a scene;
 * SceneLoader builds it from a registered function or the scene source, swaps it in and raises the
 * loaded event. An asynchronous request also shares an AsyncOperation with its caller and waits in
 * the queue until its progress and the activation flag let it through. Build list, source,
 * builders, queue and events sit in one module of the current Runtime, so they belong to that
 * runtime and not to the process.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
// Frames an asynchronous load spends before it is ready to activate (0.3 of progress each).
constexpr float kAsyncProgressPerFrame = 0.3f;

// One queued load or unload. op is null for a plain LoadScene, which is how ProcessPending knows
// not to make it wait; mode is not read when unload is set.
struct Request {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;
    bool unload = false;
};

struct SceneManagerState : RuntimeModule {
    std::vector<std::string> buildList;
    SceneSource source;
    std::map<std::string, std::function<void()>> registered;
    std::vector<Request> requests;
    Event<Scene&, LoadSceneMode> loaded;
    Event<Scene&> unloaded;
};

SceneManagerState& State() { return Runtime::Current().Module<SceneManagerState>(); }
}  // namespace

class SceneLoader {
public:
    static bool Perform(Runtime& rt, const std::string& name, LoadSceneMode mode);

private:
    static bool Build(SceneManagerState& state, const std::string& name, std::string& error);
};

// A registered builder wins over the source, which is asked only about names without one.
// Exceptions from either become an error text, so Perform gets the chance to take the half-built
// scene down again.
bool SceneLoader::Build(SceneManagerState& state, const std::string& name, std::string& error) {
    try {
        auto builder = state.registered.find(name);
        if (builder == state.registered.end()) return state.source(name, error);
        builder->second();
        return true;
    } catch (const std::exception& e) {
        error = "Scene '" + name + "' couldn't be built: " + e.what();
    } catch (...) {
        error = "Scene '" + name + "' couldn't be built";
    }
    return false;
}

// The new scene is built in a creation batch of its own. Its creation calls wait until the old scenes are
// gone, with the batch set aside meanwhile, so what their destroy calls spawn stays in them and goes with
// them. A refused build leaves the runtime as it was.
bool SceneLoader::Perform(Runtime& rt, const std::string& name, LoadSceneMode mode) {
    SceneManagerState& state = State();
    // Only a name that nothing could build is turned away here. With a source set, a name outside
    // the build list goes on and gets build index -1.
    if (!state.registered.count(name) && !state.source) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not in the build list");
        return false;
    }
    // Listed before NewScene runs, so the Single branch below can unload the whole list without
    // hitting the new scene.
    std::vector<Scene*> previous = rt.LoadedScenes();
    Scene& previousActive = rt.activeScene();
    // A load may start while a creation batch is open. That batch and its depth are put aside so
    // the new scene's objects don't mix with it, and restore puts them back. Since restore moves
    // the batch out, it may run only once on each path.
    auto outerBatch = std::exchange(rt.pendingCreation_, {});
    const int outerDepth = std::exchange(rt.creationDepth_, 0);
    auto restore = [&] {
        rt.pendingCreation_ = std::move(outerBatch);
        rt.creationDepth_ = outerDepth;
    };
    Scene* scene = rt.NewScene(name, SceneManager::GetBuildIndexByName(name));
    // Active during the build so that the objects made by the builder land in this scene.
    rt.activeScene_ = scene;
    rt.BeginCreation();
    std::string error;
    const bool ok = Build(state, name, error);
    // Taken out of the runtime before any old scene is unloaded; the batch runs only at
    // RunCreation below.
    auto built = std::exchange(rt.pendingCreation_, {});
    rt.creationDepth_ = 0;
    rt.activeScene_ = &previousActive;
    if (!ok) {
        // Refused as a whole: what was built goes without a single call.
        rt.UnloadScene(scene);
        restore();
        Debug::LogError(error.empty() ? "Scene '" + name + "' couldn't be loaded" : error);
        return false;
    }
    // Single replaces the loaded scenes, takes over as the active one and restarts the level
    // clock. Additive leaves the old scenes, the active scene and timeSinceLevelLoad as they were.
    if (mode == LoadSceneMode::Single) {
        for (Scene* old : previous) rt.UnloadScene(old);
        rt.activeScene_ = scene;
        rt.clock.levelLoadTime = rt.clock.time;
    }
    rt.RunCreation(std::move(built));
    restore();
    // Listeners run once the outer batch is back in place, so what they create joins that batch.
    state.loaded.Invoke(*scene, mode);
    return true;
}

// The name is not checked here; an unknown one is logged only when ProcessPending reaches it. A
// bad build index is logged at once by the overload below.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    State().requests.push_back({name, mode, nullptr});
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    State().requests.push_back({name, mode, op});
    return op;
}

// Returns null for an index outside the build list, so callers must test the result. The overload
// by name always returns an operation.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    std::string name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return nullptr;
    }
    return LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    State().requests.push_back({name, LoadSceneMode::Additive, op, true});
    return op;
}

void SceneManager::ProcessPending() {
    Runtime& rt = Runtime::Current();
    SceneManagerState& state = State();
    // The queue is emptied first because loading runs scene code that may ask for more scenes.
    // Those requests go into the fresh queue and wait for the next call, and the loop's own list
    // never changes under it.
    auto requests = std::move(state.requests);
    state.requests.clear();
    std::vector<Request> waiting;
    for (Request& r : requests) {
        if (r.unload) {
            // With several loaded scenes of one name the first is unloaded. A name that matches
            // none still completes its operation.
            if (Scene* s = GetSceneByName(r.name)) rt.UnloadScene(s);
            r.op->progress_ = 1.f;
            r.op->isDone_ = true;
            continue;
        }
        // Progress goes 0.3, 0.6, 0.9 over three calls, and the load itself happens in the fourth
        // at the earliest. The cap at 0.9 keeps rounding from pushing it past the value that
        // stands for ready.
        if (r.op && r.op->progress_ < 0.9f) {
            r.op->progress_ = std::min(0.9f, r.op->progress_ + kAsyncProgressPerFrame);
            waiting.push_back(std::move(r));
            continue;
        }
        // Held at 0.9 for as long as the caller keeps the flag off; later requests in the list
        // overtake it.
        if (r.op && !r.op->allowSceneActivation) {
            waiting.push_back(std::move(r));
            continue;
        }
        SceneLoader::Perform(rt, r.name, r.mode);
        // Done means the request was dealt with: a refused scene also ends at 1, with the reason
        // in the log.
        if (r.op) {
            r.op->progress_ = 1.f;
            r.op->isDone_ = true;
        }
    }
    // Waiting requests go back in front of those added during this call, so older ones keep their
    // turn.
    state.requests.insert(state.requests.begin(), std::make_move_iterator(waiting.begin()),
                          std::make_move_iterator(waiting.end()));
}

Scene& SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }

bool SceneManager::SetActiveScene(Scene& scene) {
    Runtime& rt = Runtime::Current();
    if (!scene.isLoaded || &scene == &rt.persistentScene()) return false;
    rt.activeScene_ = &scene;
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(Runtime::Current().LoadedScenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto scenes = Runtime::Current().LoadedScenes();
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[index] : nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* s : Runtime::Current().LoadedScenes())
        if (s->name == name) return s;
    return nullptr;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(State().buildList.size()); }

// An empty result stands for an index out of range, and both overloads by index test for it.
std::string SceneManager::GetSceneNameByBuildIndex(int index) {
    const auto& list = State().buildList;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : std::string();
}

// The first match counts when a name is listed twice; -1 means not listed.
int SceneManager::GetBuildIndexByName(const std::string& name) {
    const auto& list = State().buildList;
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneManager::SetBuildList(std::vector<std::string> names) { State().buildList = std::move(names); }
const std::vector<std::string>& SceneManager::buildList() { return State().buildList; }
void SceneManager::SetSceneSource(SceneSource source) { State().source = std::move(source); }
void SceneManager::RegisterScene(const std::string& name, std::function<void()> build) {
    State().registered[name] = std::move(build);
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return State().loaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return State().unloaded; }

}  // namespace engine
