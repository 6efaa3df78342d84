/*
 * Loads JSON scenes from the fixture content through the scene manager and checks the resulting
 * object trees, references, callback order, scene bookkeeping and error messages. ContentRuntime
 * gives a test its own data folder and runtime and installs the content system; its Load queues a
 * scene and runs the two frames needed to load and start it. Probes in the scenes append their
 * callbacks to a shared list, which tests compare, count or clear. BadScene adds one scene of the
 * test's choosing for the refusal cases.
 */
#include "engine/content/scene_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "engine/content/layer_mask.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "tests/engine/content/content_probe.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::SceneManager;

struct ContentRuntime {
    explicit ContentRuntime(const std::string& content) : rt({.dataDir = data.path(), .contentDir = content}) {
        std::string error;
        EXPECT_TRUE(engine::Content::Install(error)) << error;
    }
    // The load happens at the end of the first frame, Start calls in the second.
    void Load(const std::string& scene, engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
        SceneManager::LoadScene(scene, mode);
        rt.RunFrames(2);
    }
    // Declared before rt because rt takes its path while being built; on destruction the runtime
    // goes first, while its folder still exists.
    TempFolder data;
    engine::Runtime rt;
};

// The first path part goes to GameObject::Find and the rest is looked up below it: "Turret 1/Head"
// finds "Turret 1", then "Head" under its transform, while "A" alone uses the root itself. Gives
// null when either lookup fails.
ContentProbe* Probe(const std::string& path) {
    auto* root = GameObject::Find(path.substr(0, path.find('/')));
    if (!root) return nullptr;
    auto* t = path.find('/') == std::string::npos ? root->transform() : root->transform()->Find(path.substr(path.find('/') + 1));
    return t ? t->gameObject()->GetComponent<ContentProbe>() : nullptr;
}

TEST(SceneFiles, NestedObjectsTemplatesAndReferencesLoadInCallOrder) {
    ContentRuntime c(FixtureContent());
    // Added before the load so that the notification lands in the same list as the probes' calls,
    // and one comparison checks the order of both.
    SceneManager::sceneLoaded().Add([](engine::Scene& s, engine::LoadSceneMode) {
        ContentProbe::Calls().push_back("loaded " + s.name);
    });
    c.Load("Nested");

    // Creation calls of everything in scene order, then enable calls, the notification, then Start.
    std::vector<std::string> expected = {"Awake a", "Awake b", "Awake c", "Awake turret", "Awake head",
                                         "OnEnable a", "OnEnable b", "OnEnable c", "OnEnable turret", "OnEnable head",
                                         "loaded Nested", "Start a", "Start b", "Start c", "Start turret", "Start head"};
    // The whole list is compared, so an early call from the inactive Sleeper would fail here too.
    EXPECT_EQ(ContentProbe::Calls(), expected);

    ContentProbe* a = Probe("A");
    ContentProbe* turret = Probe("Turret 1");
    ContentProbe* head = Probe("Turret 1/Head");
    ASSERT_TRUE(a && turret && head);
    EXPECT_EQ(a->gameObject()->tag, "Player");
    EXPECT_EQ(a->gameObject()->layer, 8);
    EXPECT_EQ(a->mask.value, engine::LayerMask::GetMask({"Player", "Enemy"}));
    EXPECT_EQ(a->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(a->target.get(), Probe("A/B/C")->gameObject());
    // A refers to a head that comes later in the scene, and C refers back to A, so references
    // cannot be settled one object at a time in file order.
    EXPECT_EQ(a->peer.get(), head);
    EXPECT_EQ(a->point.get(), turret->transform());
    EXPECT_EQ(Probe("A/B/C")->target.get(), a->gameObject());
    // The template's own reference stays inside the copy; the scene's override refers by the scene's paths.
    EXPECT_EQ(turret->point.get(), head->transform());
    EXPECT_EQ(head->target.get(), Probe("A/B")->gameObject());
    EXPECT_EQ(turret->label, "turret");
    // The Turret template itself sets speed 1; the 9 comes from the scene's override, while the
    // label above is still the template's.
    EXPECT_FLOAT_EQ(turret->speed, 9.f);
    EXPECT_EQ(head->transform()->position(), engine::Vector3(5, 1, 0));
    // The inactive object is built but gets its calls only when it first becomes active.
    GameObject* sleeper = a->transform()->Find("Sleeper")->gameObject();
    EXPECT_FALSE(sleeper->activeSelf());
    sleeper->SetActive(true);
    // No frame has run since SetActive, so the sleeper's calls come from inside that call.
    EXPECT_EQ(ContentProbe::Calls().back(), "OnEnable sleeper");
}

TEST(SceneFiles, AdditiveLoadNotifiesAndKeepsTheActiveScene) {
    ContentRuntime c(FixtureContent());
    c.Load("Base");
    std::vector<std::pair<std::string, engine::LoadSceneMode>> loaded;
    SceneManager::sceneLoaded().Add([&](engine::Scene& s, engine::LoadSceneMode m) { loaded.emplace_back(s.name, m); });
    c.Load("Extra", engine::LoadSceneMode::Additive);

    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].first, "Extra");
    EXPECT_EQ(loaded[0].second, engine::LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Base");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_TRUE(GameObject::Find("BaseRoot") && GameObject::Find("ExtraRoot"));
}

TEST(SceneFiles, AsyncLoadWaitsBelowActivationUntilAllowed) {
    ContentRuntime c(FixtureContent());
    c.Load("Base");
    auto op = SceneManager::LoadSceneAsync("Extra");
    op->allowSceneActivation = false;
    std::vector<float> progress;
    // The first three frames raise progress by 0.3 each to 0.9, where it stays while activation is
    // withheld; the last two passes show the hold.
    for (int i = 0; i < 5; ++i) {
        c.rt.RunFrames(1);
        progress.push_back(op->progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Base");
    op->allowSceneActivation = true;
    // One frame with activation allowed completes the operation. LoadSceneAsync was given no mode,
    // and the result is a replacement: Extra becomes active and Base's objects are gone.
    c.rt.RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Extra");
    EXPECT_EQ(GameObject::Find("BaseRoot"), nullptr);
}

TEST(SceneFiles, SurvivingObjectsKeepTheirStateAcrossLoads) {
    ContentRuntime c(FixtureContent());
    c.Load("Base");
    ContentProbe* survivor = Probe("BaseRoot");
    engine::Object::DontDestroyOnLoad(survivor);
    survivor->speed = 42.f;
    // Both loads replace the active scene, so the survivor has to last through two changes, and
    // Extra's own probe is destroyed by the second.
    c.Load("Extra");
    c.Load("Nested");

    engine::Ref<ContentProbe> kept(survivor);
    ASSERT_TRUE(kept);
    EXPECT_FLOAT_EQ(kept->speed, 42.f);
    // A single "Awake base" shows that the object was carried over and not built again.
    EXPECT_EQ(std::count(ContentProbe::Calls().begin(), ContentProbe::Calls().end(), "Awake base"), 1);
    EXPECT_EQ(std::count(ContentProbe::Calls().begin(), ContentProbe::Calls().end(), "OnDestroy extra"), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Nested");
}

TEST(SceneFiles, CopyOfALoadedObjectRemapsItsInternalReferences) {
    ContentRuntime c(FixtureContent());
    c.Load("Nested");
    GameObject* original = GameObject::Find("A");
    GameObject* copy = engine::Object::Instantiate(original);

    EXPECT_EQ(copy->name, "A(Clone)");
    auto* probe = copy->GetComponent<ContentProbe>();
    // In the original, A points at its descendant C and C points back at A. Both ends lie in the
    // copied tree, so the copies must point at each other and not at the originals.
    EXPECT_EQ(probe->target.get(), copy->transform()->Find("B/C")->gameObject());
    EXPECT_EQ(copy->transform()->Find("B/C")->gameObject()->GetComponent<ContentProbe>()->target.get(), copy);
    EXPECT_EQ(probe->peer.get(), Probe("Turret 1/Head"));  // outside the copied tree: kept
}

// A copy of the fixture content with one scene file of our own.
struct BadScene : ContentRuntime {
    // Copy runs as the base class argument, so the files are complete before the runtime is built
    // on the folder.
    explicit BadScene(const std::string& scene) : ContentRuntime(Copy(scene)) {}
    static std::string Copy(const std::string& scene) {
        // The static folder is shared by all calls, hence overwrite_existing for the second copy
        // onwards. Opening Bad.json for writing truncates the scene left by the previous case.
        static TempFolder folder;
        std::filesystem::copy(FixtureContent(), folder.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::ofstream(folder / "scenes/Bad.json") << scene;
        return folder.path();
    }
};

TEST(SceneFiles, DamagedSceneIsRefusedWithFileAndPath) {
    // Errors name the file at fault: a bad field inside a template is reported under templates/, a
    // bad override under the scene that holds it. Array positions count from 0, so the bad second
    // object of the first case is /objects/1.
    struct Case {
        const char* scene;
        const char* error;
    } cases[] = {
        {R"({"objects": [{"name": "Fine", "components": [{"type": "ContentProbe"}]},
                         {"components": [{"type": "ContentProbe", "fields": {"speed": "fast"}}]}]})",
         "scenes/Bad.json: /objects/1/components/0/fields/speed: expected a number"},
        {R"({"objects": [{"components": [{"type": "Nope"}]}]})",
         "scenes/Bad.json: /objects/0/components/0/type: no component type named 'Nope'"},
        {R"({"objects": [{"name": "X", "components": [{"type": "ContentProbe", "fields": {"target": {"ref": "X/Y"}}}]}]})",
         "scenes/Bad.json: /objects/0/components/0/fields/target: no object at 'X/Y' in this file"},
        {R"({"objects": [{"components": [{"type": "ContentProbe", "fields": {"bogus": 1}}]}]})",
         "scenes/Bad.json: /objects/0/components/0/fields/bogus: unknown field 'bogus' of ContentProbe"},
        {R"({"objects": [{"name": "P", "components": [{"type": "ContentProbe", "fields": {"peer": {"ref": "P", "component": "Transform"}}}]}]})",
         "scenes/Bad.json: /objects/0/components/0/fields/peer: reference is of the wrong kind"},
        {R"({"objects": [{"tag": "Boss"}]})", "scenes/Bad.json: /objects/0/tag: 'Boss' is not a tag of the project"},
        {R"({"objects": [{"layer": "Water"}]})", "scenes/Bad.json: /objects/0/layer: expected a layer name"},
        {R"({"objects": [{"nmae": "typo"}]})", "scenes/Bad.json: /objects/0/nmae: unknown object key"},
        {R"({"objects": [{"template": "Missing"}]})", "templates/Missing.json: no such file"},
        {R"({"objects": [{"template": "Loop"}]})", "templates/Loop.json: /children/0/template: template 'Loop' contains itself"},
        {R"({"objects": [{"template": "BadField"}]})",
         "templates/BadField.json: /children/0/components/0/fields/speed: expected a number"},
        {R"({"objects": [{"template": "Turret", "overrides": [{"path": "Barrel", "active": false}]}]})",
         "scenes/Bad.json: /objects/0/overrides/0/path: the template has no object at 'Barrel'"},
        {R"({"objects": [{"template": "../project"}]})", "scenes/Bad.json: /objects/0/template: '../project' is not a safe content name"},
        {R"({"objects": [)", "scenes/Bad.json: not valid JSON"},
        {R"([1, 2])", "scenes/Bad.json: expected a scene object"},
    };
    // 300 nested arrays go past the limit of 256. The string must outlive the list of cases, which
    // stores only its c_str pointer.
    std::string deep = R"({"objects": [{"components": [{"type": "ContentProbe", "fields": {"label": )" +
                       std::string(300, '[') + std::string(300, ']') + "}}]}]}";
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({deep.c_str(), "scenes/Bad.json: nested deeper than 256"});
    for (const Case& k : all) {
        SCOPED_TRACE(k.scene);
        BadScene c(k.scene);
        // Gives the refusal a working scene to leave in place, which the checks on the active
        // scene and scene count rely on.
        c.Load("Base");
        // Drops the calls made by Base, so the empty list below proves that the refused scene ran
        // no probe callback.
        ContentProbe::Calls().clear();
        engine::LogCapture log;
        c.Load("Bad");
        EXPECT_TRUE(log.Contains(k.error)) << (log.entries().empty() ? "" : log.entries().back().message);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "Base");
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        // In the first case "Fine" is a valid object ahead of the bad one, so a partial load would
        // leave it behind.
        EXPECT_EQ(GameObject::Find("Fine"), nullptr);
        EXPECT_TRUE(ContentProbe::Calls().empty());
        EXPECT_EQ(engine::Content::errorCount(), 1);
        c.rt.RunFrames(2);  // the runtime keeps running
    }
}

TEST(SceneFiles, ProjectSettingsApplyBuildListAndFixedStep) {
    ContentRuntime c(FixtureContent());
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(2), "Nested");
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    SceneManager::LoadScene(1);
    // One frame is enough, since the load happens at its end and no Start call is checked here.
    c.rt.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Extra");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

}  // namespace
}  // namespace engine_test
