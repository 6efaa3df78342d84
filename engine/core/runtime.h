#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/invoke_scheduler.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime_module.h"
#include "engine/core/scene.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

struct RuntimeOptions {
    float frameTime = 1.f / 60.f;  // the headless driver's fixed frame time
    unsigned seed = 20261230;      // the random generator's seed
    std::string dataDir;           // persistent data and preferences; empty: a default folder
    std::string contentDir;        // content/ folder; empty: the build's own
};

// One world: clocks, objects, scenes, routines and the engine modules. One runtime is current at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // One frame of the given unscaled length.
    void Frame(float unscaledDelta);
    void RunFrames(int count);
    void RunSeconds(float seconds);
    // Runs frames until pred holds (true) or maxSeconds of unscaled time pass (false).
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds);

    const RuntimeOptions& options() const { return options_; }

    template <class M>
    M& Module() {
        auto it = moduleIndex_.find(typeid(M));
        if (it != moduleIndex_.end()) return *static_cast<M*>(it->second);
        auto owned = std::make_unique<M>();
        M* raw = owned.get();
        AddModule(typeid(M), std::move(owned));
        return *raw;
    }
    template <class M>
    M* FindModule() const {
        auto it = moduleIndex_.find(typeid(M));
        return it == moduleIndex_.end() ? nullptr : static_cast<M*>(it->second);
    }

    // Game and engine classes with static state register a reset; every new runtime runs them all.
    static bool RegisterStaticReset(std::function<void()> reset);

    // Pause and quit reach every behaviour.
    void SetPaused(bool paused);
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }

    // Creation batches: inside one, creation and enable calls wait until the outermost batch ends,
    // then run creation calls of everything in scene order, then enable calls.
    void BeginCreation();
    void EndCreation();

    // Everything live in scene order (scenes in load order, depth first).
    std::vector<GameObject*> AllGameObjects() const;
    std::vector<Scene*> LoadedScenes() const;
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }

    // Clocks (doubles inside so long runs stay exact).
    struct Clock {
        double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0, levelLoadTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
        float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.f / 3.f, timeScale = 1.f;
        double accumulator = 0;
        int frameCount = 0;
        bool inFixedStep = false;
    } clock;

    int physicsStepsLastFrame() const { return lastSteps_; }

    // The immediate-mode GUI module runs its passes through this; without one, OnGUI runs once a frame.
    std::function<void(const std::function<void()>& runPass)> guiDriver;
    void RunGUIPass();

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class Transform;
    friend class SceneManager;
    friend class SceneLoader;

    void AddModule(std::type_index type, std::unique_ptr<RuntimeModule> module);
    // A module made during a pass joins from the next pass, so no module runs twice in one.
    template <class F>
    void EachModule(F&& call) {
        std::vector<RuntimeModule*> snapshot;
        snapshot.reserve(modules_.size());
        for (auto& m : modules_) snapshot.push_back(m.get());
        for (RuntimeModule* m : snapshot) call(*m);
    }

    // Object bookkeeping.
    void Track(Object* object);
    void Untrack(Object* object);
    GameObject* NewGameObject(std::string name, Transform* parent, Scene* scene, std::unique_ptr<Transform> transform);
    void ComponentAdded(Component* component);
    void Activated(GameObject* root);
    void Deactivated(GameObject* root);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void RunCreation(std::vector<Ref<Component>> batch);
    void Awaken(Component* c);
    void Destroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void FreeGameObject(GameObject* go);
    void FreeComponent(Component* c);
    void MarkOrderDirty() { orderDirty_ = true; }
    void MakePersistent(GameObject* root);

    // Frame phases.
    void RunStarts();
    void RunHook(int hookIndex);
    void SortList(int hookIndex);
    void CompactList(int hookIndex);
    void PhysicsSteps();
    void ProcessDestroys();
    void UpdateSceneOrder();
    void List(Behaviour* b);
    void Unlist(Behaviour* b);

    // Scenes.
    Scene* NewScene(const std::string& name, int buildIndex);
    void UnloadScene(Scene* scene);
    void FreeRoots(Scene& scene);

    RuntimeOptions options_;
    std::unordered_map<int, Object*> objects_;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // persistent scene first, then load order
    Scene* persistentScene_ = nullptr;
    Scene* activeScene_ = nullptr;
    int nextSceneHandle_ = 1;

    std::vector<Behaviour*> hookLists_[4];
    bool listSorted_[4] = {true, true, true, true};
    std::vector<Ref<Behaviour>> pendingStarts_;
    int creationDepth_ = 0;
    std::vector<Ref<Component>> pendingCreation_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::multimap<double, Ref<Object>> delayedDestroy_;
    bool orderDirty_ = true;
    int lastSteps_ = 0;
    bool quitRequested_ = false;

    RoutineScheduler routines_;
    InvokeScheduler invokes_;

    std::unordered_map<std::type_index, RuntimeModule*> moduleIndex_;
    std::vector<std::unique_ptr<RuntimeModule>> modules_;
};

}  // namespace engine
