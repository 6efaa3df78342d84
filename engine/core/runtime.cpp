/*
 * Drives one world through its frames and manages the life of its objects. Frame advances the
 * clocks, then runs starts, physics steps, Update, routines, invokes, LateUpdate, rendering and
 * GUI, and leaves queued destruction and scene changes to the end. Components enter through
 * ComponentAdded or Activated, get Awake and OnEnable in RunCreation, wait in pendingStarts_ for
 * RunStarts, and then sit in the hook lists that RunHook walks. Callbacks can destroy or disable
 * objects midway, so queues hold Ref and state flags are set before the callbacks they guard.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/behaviour.h"
#include "engine/core/behaviour_hooks.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/scene_manager.h"
#include "engine/math/random.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;

// A function-local static is built on first use, so static initialisers elsewhere can register
// resets whatever order they run in.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

enum HookList { kUpdateList, kFixedList, kLateList, kGuiList };
// Indexed by HookList, as are hookLists_, listSorted_ and listIndex_, so the order here must match
// the enum.
constexpr uint8_t kHookBits[4] = {Behaviour::kUpdate, Behaviour::kFixedUpdate, Behaviour::kLateUpdate,
                                  Behaviour::kOnGUI};

// Pairs compare by object first, then by place on the object: (3,0) runs before (3,2), and both
// before (4,0).
std::pair<uint64_t, int> OrderKey(const Component* c) { return {c->gameObject()->sceneOrder(), c->componentIndex()}; }

void CallHook(Behaviour* b, int list) {
    switch (list) {
        case kUpdateList: b->Update(); break;
        case kFixedList: b->FixedUpdate(); break;
        case kLateList: b->LateUpdate(); break;
        default: b->OnGUI(); break;
    }
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    if (g_current) {
        std::fprintf(stderr, "engine: a second runtime was created while one is current\n");
        std::abort();
    }
    g_current = this;
    for (auto& reset : Resets()) reset();
    Random::InitState(options_.seed);
    // The persistent scene must be made first: LoadedScenes and UnloadScene take index 0 to be the
    // persistent scene.
    persistentScene_ = NewScene("DontDestroyOnLoad", -1);
    activeScene_ = NewScene("Untitled", -1);
}

Runtime::~Runtime() {
    // Objects go first, newest scene to oldest, while this runtime is still current and its
    // modules and routines still exist for the destroy callbacks to use. Modules then go from the
    // back, the reverse of their order.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) FreeRoots(**it);
    pendingDestroy_.clear();
    delayedDestroy_.clear();
    routines_.Clear();
    while (!modules_.empty()) modules_.pop_back();
    moduleIndex_.clear();
    owned_.clear();
    g_current = nullptr;
}

Runtime& Runtime::Current() {
    if (!g_current) {
        std::fprintf(stderr, "engine: no runtime is current\n");
        std::abort();
    }
    return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

bool Runtime::RegisterStaticReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

// upper_bound places a module after those of equal order, so ties keep creation order: adding
// order 10 to 0, 10, 20 puts it between 10 and 20.
void Runtime::AddModule(std::type_index type, std::unique_ptr<RuntimeModule> module) {
    moduleIndex_[type] = module.get();
    auto pos = std::upper_bound(modules_.begin(), modules_.end(), module->order(),
                                [](int order, const std::unique_ptr<RuntimeModule>& m) { return order < m->order(); });
    modules_.insert(pos, std::move(module));
}

// ---- the frame ----

void Runtime::Frame(float unscaledDelta) {
    Clock& c = clock;
    c.unscaledDeltaTime = unscaledDelta;
    c.unscaledTime += unscaledDelta;
    c.realtime += unscaledDelta;
    // Only scaled time is capped. With the default cap of 1/3 and time scale 1, a 0.5 s frame adds
    // 0.333 to time but 0.5 to unscaledTime and realtime.
    c.deltaTime = std::min(unscaledDelta, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    // The first frame seeds the average; later ones move a fifth of the way to the new value, so
    // 0.020 followed by 0.030 gives 0.022.
    c.smoothDeltaTime = c.frameCount == 0 ? c.deltaTime : c.smoothDeltaTime + (c.deltaTime - c.smoothDeltaTime) * 0.2f;
    ++c.frameCount;

    EachModule([&](RuntimeModule& m) { m.BeginFrame(); });
    RunStarts();
    PhysicsSteps();

    // Physics callbacks may have enabled new behaviours; this gives them Start before their first
    // Update. The call before LateUpdate does the same for those enabled in Update, routines or
    // invokes.
    RunStarts();
    RunHook(kUpdateList);
    EachModule([&](RuntimeModule& m) { m.AfterUpdate(); });
    // This pass also serves the timed and Until waits, as Due compares them in any phase other
    // than PhysicsStep and EndOfFrame.
    routines_.Resume(WaitKind::NextFrame);
    invokes_.RunDue(c.time);
    RunStarts();
    RunHook(kLateList);
    EachModule([&](RuntimeModule& m) { m.Advance(c.deltaTime); });

    EachModule([&](RuntimeModule& m) { m.Render(); });
    if (guiDriver) guiDriver([this] { RunGUIPass(); });
    else RunGUIPass();
    EachModule([&](RuntimeModule& m) { m.GUI(); });

    routines_.Resume(WaitKind::EndOfFrame);
    // Objects destroyed during the frame were still there for rendering and the end-of-frame
    // routines. Collect comes after the destroys and scene changes so that it also drops the tasks
    // they stopped.
    ProcessDestroys();
    SceneManager::ProcessPending();
    routines_.Collect();
    EachModule([&](RuntimeModule& m) { m.EndFrame(); });
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) Frame(options_.frameTime);
}

void Runtime::RunSeconds(float seconds) {
    // The small margin keeps a sum of frame times that lands a hair short of the end from costing
    // one more frame.
    double end = clock.unscaledTime + seconds - 1e-9;
    while (clock.unscaledTime < end && !quitRequested_) Frame(options_.frameTime);
}

bool Runtime::RunUntil(const std::function<bool()>& pred, float maxSeconds) {
    double end = clock.unscaledTime + maxSeconds;
    // pred is tested before the time limit, so success on the last frame still counts, and a pred
    // that already holds runs no frame at all.
    while (!pred()) {
        if (clock.unscaledTime >= end || quitRequested_) return false;
        Frame(options_.frameTime);
    }
    return true;
}

void Runtime::PhysicsSteps() {
    Clock& c = clock;
    // deltaTime was capped before scaling, so a high time scale can push it past the cap again. At
    // time scale 3, a 0.2 s frame has deltaTime 0.6 but adds only 0.333 here, which is 16 steps of
    // 0.02.
    c.accumulator += std::min(c.deltaTime, c.maximumDeltaTime);
    lastSteps_ = 0;
    // The remainder carries over between frames. With 1/60 s frames and 0.02 s steps, frame one
    // makes no step and the next five make one each. The tolerance lets a step run when rounding
    // leaves the sum just short, which can take the accumulator slightly below zero; the line
    // after the loop resets that.
    while (c.accumulator + 1e-7 >= c.fixedDeltaTime) {
        c.accumulator -= c.fixedDeltaTime;
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        RunStarts();
        RunHook(kFixedList);
        EachModule([&](RuntimeModule& m) { m.PhysicsStep(c.fixedDeltaTime); });
        routines_.Resume(WaitKind::PhysicsStep);
        c.inFixedStep = false;
        ++lastSteps_;
    }
    if (c.accumulator < 0) c.accumulator = 0;
}

void Runtime::RunGUIPass() { RunHook(kGuiList); }

void Runtime::RunStarts() {
    if (pendingStarts_.empty()) return;
    UpdateSceneOrder();
    // Taken out whole, so behaviours enabled by a Start call queue for the next RunStarts instead
    // of growing the list being walked.
    auto starts = std::move(pendingStarts_);
    pendingStarts_.clear();
    std::erase_if(starts, [](const Ref<Behaviour>& r) { return !r; });
    std::stable_sort(starts.begin(), starts.end(),
                     [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) { return OrderKey(a.get()) < OrderKey(b.get()); });
    for (auto& r : starts) {
        Behaviour* b = r.get();
        // An entry may be queued twice if its behaviour was disabled and enabled again, and
        // started_ stops the second. An inactive one is dropped here, because EnableBehaviour
        // queues it again when it comes back.
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        // Set before the call, so a behaviour that turns itself off and on inside Start is not
        // queued for another Start.
        b->started_ = true;
        b->Start();
        if (r && b->isActiveAndEnabled()) List(b);
    }
}

void Runtime::RunHook(int hook) {
    UpdateSceneOrder();
    if (!listSorted_[hook]) SortList(hook);
    auto& list = hookLists_[hook];
    // The count is fixed up front, so behaviours listed during the pass first run in the next one.
    // Access is by index because List may reallocate the vector.
    size_t count = list.size(), empty = 0;
    for (size_t k = 0; k < count; ++k) {
        Behaviour* b = list[k];
        if (!b || b->IsDestroying()) {
            ++empty;
            continue;
        }
        CallHook(b, hook);
    }
    // Compacting waits until more than half of the slots were skipped: 6 of 10 triggers it, 5 of
    // 10 does not.
    if (empty * 2 > list.size()) CompactList(hook);
}

// Each behaviour stores its own slot in listIndex_, so whatever moves entries must renumber them.
// SortList relies on this after sorting.
void Runtime::CompactList(int hook) {
    auto& list = hookLists_[hook];
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->listIndex_[hook] = static_cast<int>(i);
}

void Runtime::SortList(int hook) {
    auto& list = hookLists_[hook];
    std::erase(list, nullptr);
    std::stable_sort(list.begin(), list.end(),
                     [](const Behaviour* a, const Behaviour* b) { return OrderKey(a) < OrderKey(b); });
    CompactList(hook);
    listSorted_[hook] = true;
}

void Runtime::List(Behaviour* b) {
    const uint8_t hooks = detail::RecordedHooks(typeid(*b));
    for (int i = 0; i < 4; ++i) {
        // A behaviour already in a list is left where it is, which makes repeated calls harmless.
        if (!(hooks & kHookBits[i]) || b->listIndex_[i] >= 0) continue;
        b->listIndex_[i] = static_cast<int>(hookLists_[i].size());
        hookLists_[i].push_back(b);
        listSorted_[i] = false;
    }
}

void Runtime::Unlist(Behaviour* b) {
    for (int i = 0; i < 4; ++i) {
        if (b->listIndex_[i] < 0) continue;
        // The slot is emptied rather than erased, since RunHook may be walking this list and the
        // other behaviours' stored indices must stay right.
        hookLists_[i][b->listIndex_[i]] = nullptr;
        b->listIndex_[i] = -1;
    }
}

// Renumbers objects from 1 in scene order, but only after something called MarkOrderDirty. New
// numbers make the sort of every hook list stale; RunHook sorts each again when it next needs it.
void Runtime::UpdateSceneOrder() {
    if (!orderDirty_) return;
    uint64_t n = 0;
    for (auto& scene : scenes_)
        for (GameObject* root : scene->roots_)
            root->VisitHierarchy(true, [&n](const GameObject& g) {
                const_cast<GameObject&>(g).order_ = ++n;
                return true;
            });
    orderDirty_ = false;
    for (bool& sorted : listSorted_) sorted = false;
}

// ---- objects ----

void Runtime::Track(Object* object) { objects_[object->instanceId_] = object; }
void Runtime::Untrack(Object* object) {
    // An object outliving its own runtime must not drop another object of the same id.
    auto it = objects_.find(object->instanceId_);
    if (it != objects_.end() && it->second == object) objects_.erase(it);
}

GameObject* Runtime::NewGameObject(std::string name, Transform* parent, Scene* scene,
                                   std::unique_ptr<Transform> transform) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->name = std::move(name);
    go->scene_ = scene;
    owned_[go] = std::move(owned);
    // The transform is attached first because the parent branch below uses go->transform_.
    go->Attach(std::move(transform));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else {
        scene->roots_.push_back(go);
    }
    MarkOrderDirty();
    return go;
}

// Outside a batch, Awake and OnEnable run before this returns.
void Runtime::ComponentAdded(Component* c) {
    MarkOrderDirty();
    if (creationDepth_ > 0) {
        pendingCreation_.emplace_back(c);
        return;
    }
    RunCreation({Ref<Component>(c)});
}

void Runtime::BeginCreation() { ++creationDepth_; }

void Runtime::EndCreation() {
    if (--creationDepth_ > 0) return;
    // The depth is already zero here, so components added by the callbacks run their own creation
    // at once unless they open a batch of their own.
    auto batch = std::move(pendingCreation_);
    pendingCreation_.clear();
    RunCreation(std::move(batch));
}

void Runtime::RunCreation(std::vector<Ref<Component>> batch) {
    std::erase_if(batch, [](const Ref<Component>& r) { return !r; });
    if (batch.size() > 1) UpdateSceneOrder();
    std::stable_sort(batch.begin(), batch.end(),
                     [](const Ref<Component>& a, const Ref<Component>& b) { return OrderKey(a.get()) < OrderKey(b.get()); });
    // Tested anew for each component, since an earlier callback may have destroyed or deactivated
    // it. Those on inactive objects are passed over, and Activated brings them back later.
    auto ready = [](const Ref<Component>& r) {
        return r && !r->IsDestroying() && r->gameObject()->activeInHierarchy();
    };
    // Two passes, so each Awake in the batch comes before the first OnEnable, and OnEnable can
    // rely on its batch neighbours being awake.
    for (auto& r : batch)
        if (ready(r) && !r->awoken_) Awaken(r.get());
    for (auto& r : batch)
        if (ready(r) && r->awoken_) EnableComponent(r.get());
}

void Runtime::Awaken(Component* c) {
    // Set first, so that reactivating the object from inside Awake does not awaken the component
    // again.
    c->awoken_ = true;
    Ref<Component> ref(c);
    c->OnComponentAwake();
    if (!ref) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) b->Awake();
}

void Runtime::EnableComponent(Component* c) {
    // Transforms never become live, so they get no enable or disable calls.
    if (c->live_ || c == c->gameObject()->transform()) return;
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b && !b->enabled_) return;
    c->live_ = true;
    Ref<Component> ref(c);
    c->OnComponentEnable();
    if (!ref || !b) return;
    EnableBehaviour(b);
}

void Runtime::DisableComponent(Component* c) {
    if (!c->live_) return;
    // Cleared before the callbacks, so a nested disable does nothing. The behaviour also leaves
    // the hook lists before OnDisable runs.
    c->live_ = false;
    Ref<Component> ref(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Unlist(b);
        b->OnDisable();
    }
    if (ref) c->OnComponentDisable();
}

void Runtime::EnableBehaviour(Behaviour* b) {
    // The two enable methods call each other: a behaviour that is not live goes through
    // EnableComponent, which sets live_ and then returns here for OnEnable. If enabled_ is false,
    // EnableComponent stops before that.
    if (!b->live_) {
        EnableComponent(b);
        return;
    }
    Ref<Behaviour> ref(b);
    b->OnEnable();
    if (!ref || !b->live_ || b->IsDestroying()) return;
    // A behaviour that has had its Start returns to the hook lists at once; a new one is listed by
    // RunStarts after Start.
    if (b->started_) List(b);
    else pendingStarts_.push_back(ref);
}

void Runtime::DisableBehaviour(Behaviour* b) { DisableComponent(b); }

void Runtime::Activated(GameObject* root) {
    std::vector<Ref<Component>> batch;
    root->VisitHierarchy(false, [&](const GameObject& g) {
        for (auto& c : g.components_) batch.emplace_back(c.get());
        return true;
    });
    if (creationDepth_ > 0) {
        // A component can end up in the batch twice; awoken_ and live_ keep it from being awoken
        // or enabled a second time.
        pendingCreation_.insert(pendingCreation_.end(), batch.begin(), batch.end());
        return;
    }
    RunCreation(std::move(batch));
}

namespace {
// The objects that were active under root before it went inactive: root, then every active-self descendant.
void CollectActiveSelf(GameObject* go, std::vector<Ref<Component>>& out) {
    for (auto& c : go->components()) out.emplace_back(c.get());
    for (Transform* child : go->transform()->children())
        if (child->gameObject()->activeSelf()) CollectActiveSelf(child->gameObject(), out);
}
}  // namespace

void Runtime::Deactivated(GameObject* root) {
    std::vector<Ref<Component>> comps;
    CollectActiveSelf(root, comps);
    for (auto& r : comps) {
        if (!r) continue;
        // Deactivating an object stops its routines, while disabling a behaviour through
        // DisableBehaviour leaves them running. Pending invokes are kept in both cases.
        if (auto* b = dynamic_cast<Behaviour*>(r.get())) routines_.StopAll(b);
        DisableComponent(r.get());
    }
}

namespace {
bool RefusedTransform(Component* c, const char* method) {
    return FailIf(c == c->gameObject()->transform(), c, method,
                  "a transform goes only with its object; destroy the game object instead");
}
}  // namespace

void Runtime::Destroy(Object* object, float delay) {
    if (delay > 0.f) {
        // Due in scaled time: a delay of 2 requested at time 3 falls due at time 5, and does not
        // come closer while the time scale is 0.
        delayedDestroy_.emplace(clock.time + delay, Ref<Object>(object));
        return;
    }
    if (object->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->VisitHierarchy(true, [](const GameObject& g) {
            // The whole hierarchy is marked now though it is freed later, so RunHook and
            // RunCreation skip it from this moment.
            const_cast<GameObject&>(g).destroying_ = true;
            for (auto& c : g.components_) c->destroying_ = true;
            return true;
        });
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (RefusedTransform(c, "Destroy")) return;
        c->destroying_ = true;
    } else {
        return;
    }
    pendingDestroy_.emplace_back(object);
}

void Runtime::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        FreeGameObject(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (RefusedTransform(c, "DestroyImmediate")) return;
        FreeComponent(c);
    }
}

void Runtime::FreeGameObject(GameObject* go) {
    // freeing_ ends nested calls, such as a destroy callback that destroys its own object.
    if (!owned_.count(go) || go->freeing_) return;
    std::vector<GameObject*> subtree;
    go->VisitHierarchy(true, [&](const GameObject& g) {
        auto& m = const_cast<GameObject&>(g);
        m.freeing_ = m.destroying_ = true;
        for (auto& c : m.components_) c->destroying_ = true;
        subtree.push_back(&m);
        return true;
    });
    std::vector<Ref<Component>> comps;
    for (GameObject* g : subtree)
        for (auto& c : g->components_) comps.emplace_back(c.get());
    // Disable calls for the whole subtree finish before the first destroy call. Components that
    // were never awoken get no destroy call.
    for (auto& r : comps)
        if (r) DisableComponent(r.get());
    for (auto& r : comps) {
        if (!r || !r->awoken_) continue;
        Ref<Component> keep = r;
        if (auto* b = dynamic_cast<Behaviour*>(r.get())) b->OnDestroy();
        if (keep) keep->OnComponentDestroy();
    }
    // Done after the callbacks, so routines and invokes started by OnDisable or OnDestroy are
    // cancelled as well.
    for (auto& r : comps)
        if (auto* b = dynamic_cast<Behaviour*>(r.get())) {
            routines_.StopAll(b);
            invokes_.Cancel(b, nullptr);
        }
    Transform* t = go->transform_;
    if (t->parent_) std::erase(t->parent_->children_, t);
    else if (!go->scene_->unloading_) std::erase(go->scene_->roots_, go);
    // owned_ holds the unique_ptr, so erasing an entry deletes the object along with the
    // components it still has.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) owned_.erase(*it);
    MarkOrderDirty();
}

void Runtime::FreeComponent(Component* c) {
    GameObject* go = c->gameObject_;
    Ref<Component> ref(c);
    c->destroying_ = true;
    DisableComponent(c);
    if (ref && c->awoken_) {
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->OnDestroy();
        if (ref) c->OnComponentDestroy();
    }
    // A callback may already have freed this component, in which case c must not be touched.
    if (!ref) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        routines_.StopAll(b);
        invokes_.Cancel(b, nullptr);
    }
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    list.erase(it);
    // Later components move down a place, so removing index 1 of four turns 2 and 3 into 1 and 2.
    for (size_t i = 0; i < list.size(); ++i) list[i]->index_ = static_cast<int>(i);
    MarkOrderDirty();
}

void Runtime::ProcessDestroys() {
    // The map is sorted by due time, so the scan ends at the first entry still in the future. Due
    // objects join pendingDestroy_ and are freed in the same call.
    while (!delayedDestroy_.empty() && delayedDestroy_.begin()->first <= clock.time + 1e-6) {
        Ref<Object> due = delayedDestroy_.begin()->second;
        delayedDestroy_.erase(delayedDestroy_.begin());
        if (due) Destroy(due.get(), 0.f);
    }
    // Destroy calls made by destroy callbacks fill a fresh list, which the next round empties
    // within the same frame.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& r : batch)
            if (r) DestroyNow(r.get());
    }
}

std::vector<GameObject*> Runtime::AllGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(owned_.size());
    for (auto& scene : scenes_)
        for (GameObject* root : scene->roots_)
            root->VisitHierarchy(true, [&out](const GameObject& g) {
                out.push_back(const_cast<GameObject*>(&g));
                return true;
            });
    return out;
}

// ---- application events ----

void Runtime::SetPaused(bool paused) {
    for (Behaviour* b : Object::FindObjectsOfType<Behaviour>())
        if (b->isActiveAndEnabled()) b->OnApplicationPause(paused);
    EachModule([&](RuntimeModule& m) { m.ApplicationPause(paused); });
}

void Runtime::Quit() {
    if (quitRequested_) return;
    for (Behaviour* b : Object::FindObjectsOfType<Behaviour>())
        if (b->isActiveAndEnabled()) b->OnApplicationQuit();
    EachModule([&](RuntimeModule& m) { m.ApplicationQuit(); });
    // The run loops read this between frames, so a frame in progress still completes.
    quitRequested_ = true;
}

// ---- scenes ----

Scene* Runtime::NewScene(const std::string& name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    scene->buildIndex = buildIndex;
    scene->handle = nextSceneHandle_++;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    MarkOrderDirty();
    return raw;
}

void Runtime::UnloadScene(Scene* scene) {
    FreeRoots(*scene);
    scene->isLoaded = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    // Keeps the Scene alive after it leaves the list, because the sceneUnloaded listeners receive
    // a reference to it.
    auto owned = std::move(*it);
    scenes_.erase(it);
    // The oldest remaining ordinary scene takes over: with persistent, A and B loaded, unloading
    // an active A makes B active. With none left, the pointer is null.
    if (activeScene_ == scene) activeScene_ = scenes_.size() > 1 ? scenes_[1].get() : nullptr;
    MarkOrderDirty();
    SceneManager::sceneUnloaded().Invoke(*owned);
}

// Expects a root object, as it moves between root lists. The persistent scene is numbered first,
// so the hierarchy then runs ahead of objects in other scenes.
void Runtime::MakePersistent(GameObject* root) {
    if (root->scene_ == persistentScene_) return;
    std::erase(root->scene_->roots_, root);
    persistentScene_->roots_.push_back(root);
    root->VisitHierarchy(true, [this](const GameObject& g) {
        const_cast<GameObject&>(g).scene_ = persistentScene_;
        return true;
    });
    MarkOrderDirty();
}

void Runtime::FreeRoots(Scene& scene) {
    scene.unloading_ = true;
    // Objects made by destroy calls meanwhile go in the next round.
    while (!scene.roots_.empty()) {
        // Held as Ref because freeing one root can run a callback that frees another.
        std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
        scene.roots_.clear();
        for (auto& root : roots)
            if (root) FreeGameObject(root.get());
    }
    scene.unloading_ = false;
    MarkOrderDirty();
}

std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> out;
    for (size_t i = 1; i < scenes_.size(); ++i) out.push_back(scenes_[i].get());
    return out;
}

}  // namespace engine
