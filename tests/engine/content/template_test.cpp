/*
 * Tests component fields that hold templates: filling them from a scene, firing copies from them,
 * and refusing scenes whose templates are missing or wrongly written. Launcher is registered as a
 * component so that the JSON can name it, and its reflected fields receive the templates when the
 * scene loads. The Armoury fixture writes a scene and a Holder template into a fresh fixture copy,
 * may remove a file, and then starts it; tests load the scene and reach the launcher through
 * FindLauncher.
 */
#include "engine/content/template.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "tests/engine/content/content_probe.h"

namespace engine_test {

// Weapon-like: fires copies of the projectile it names and drops its shells.
class Launcher : public engine::Behaviour {
public:
    engine::Template projectile;
    std::vector<engine::Template> shells;

    static void Reflect(engine::Reflection<Launcher>& r) {
        // These names are the keys used under "fields" in the JSON, so renaming one breaks the
        // content that sets it.
        r.Field("projectile", &Launcher::projectile).Field("shells", &Launcher::shells);
    }
    engine::GameObject* Fire() {
        // The shells stay in the scene without being returned; the caller gets the projectile
        // alone, or null when that field is empty.
        for (const engine::Template& shell : shells) shell.Instantiate(transform()->position(), engine::Quaternion{1, 0, 0, 0});
        return projectile.Instantiate(transform()->position(), transform()->rotation());
    }
};
ENGINE_REGISTER_COMPONENT(Launcher);

namespace {

using engine::GameObject;

// The fixture content with an armoury scene of our own and, perhaps, some files taken away.
struct Armoury : ::testing::Test {
    std::unique_ptr<FixtureCopy> copy;

    void Start(const std::string& scene, const char* removed = nullptr) {
        // Each call replaces the former copy, so one case does not see the files written or
        // removed by another.
        copy = std::make_unique<FixtureCopy>();
        copy->Write("scenes/Armoury.json", scene);
        // The leading null is a legal empty entry and still takes a place, so a missing Shell is
        // reported at shells/1.
        copy->Write("templates/Holder.json",
                    R"({"components": [{"type": "Launcher", "fields": {"shells": [null, {"template": "Shell"}]}}]})");
        if (removed) copy->Remove(removed);
        copy->Start();
    }
    static Launcher* FindLauncher() {
        GameObject* gun = GameObject::Find("Gun");
        return gun ? gun->GetComponent<Launcher>() : nullptr;
    }
};

constexpr const char* kArmoury = R"({"objects": [
  {"name": "Gun", "position": [0, 1, 0], "components": [{"type": "Launcher", "fields": {
     "projectile": {"template": "Projectile"}, "shells": [{"template": "Shell"}, {"template": "Shell"}]}}]}]})";

TEST_F(Armoury, AFieldNamingATemplateFiresCopiesOfIt) {
    Start(kArmoury);
    ASSERT_TRUE(copy->Load("Armoury"));
    Launcher* gun = FindLauncher();
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->projectile.name(), "Projectile");
    ASSERT_EQ(gun->shells.size(), 2u);
    EXPECT_EQ(gun->shells[0], gun->shells[1]);  // one plan per template and runtime

    ContentProbe::Calls().clear();
    GameObject* first = gun->Fire();
    GameObject* second = gun->Fire();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name, "Projectile(Clone)");
    EXPECT_EQ(first->transform()->position(), engine::Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(second->GetComponent<ContentProbe>()->speed, 40.f);
    EXPECT_TRUE(first->transform()->Find("Trail"));
    // Two shots with two shells each make 4; calls from loading the scene were cleared before
    // firing.
    EXPECT_EQ(std::count(ContentProbe::Calls().begin(), ContentProbe::Calls().end(), "Awake shell"), 4);
    EXPECT_EQ(std::count(ContentProbe::Calls().begin(), ContentProbe::Calls().end(), "OnEnable projectile"), 2);

    // A copy of the gun names the same templates.
    GameObject* twin = engine::Object::Instantiate(gun->gameObject());
    EXPECT_EQ(twin->GetComponent<Launcher>()->projectile, gun->projectile);
    EXPECT_EQ(twin->GetComponent<Launcher>()->shells.size(), 2u);
}

TEST_F(Armoury, AMissingTemplateRefusesTheSceneWithFileAndFieldPath) {
    const struct {
        const char* scene;
        const char* removed;
        const char* says;
    } cases[] = {
        {kArmoury, "templates/Projectile.json",
         "scenes/Armoury.json: /objects/0/components/0/fields/projectile: "},
        {kArmoury, "templates/Shell.json", "scenes/Armoury.json: /objects/0/components/0/fields/shells/0: "},
        // Named by a template the scene uses: the template's own file and field.
        {R"({"objects": [{"components": [{"type": "Launcher", "fields": {"projectile": {"template": "Holder"}}}]}]})",
         "templates/Shell.json", "templates/Holder.json: /components/0/fields/shells/1: "},
        {R"({"objects": [{"components": [{"type": "Launcher", "fields": {"projectile": "Projectile"}}]}]})", nullptr,
         "/fields/projectile: expected a template like {\"template\": \"Name\"} or null"},
        {R"({"objects": [{"components": [{"type": "Launcher", "fields": {"projectile": {"template": "../scenes/Base"}}}]}]})",
         nullptr, "/fields/projectile: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        Start(c.scene, c.removed);
        copy->Load("Base");
        engine::LogCapture log;
        EXPECT_FALSE(copy->Load("Armoury"));
        EXPECT_TRUE(log.Contains(c.says)) << (log.entries().empty() ? "" : log.entries().back().message);
        // When a file was taken away, the log must name that file as well as the field that asked
        // for it.
        if (c.removed) {
            EXPECT_TRUE(log.Contains(std::string(c.removed) + ": no such file"));
        }
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Base");
        EXPECT_FALSE(FindLauncher());
    }
}

TEST_F(Armoury, ATemplateMayNameItselfAndEmptyFieldsMakeNothing) {
    Start(kArmoury);
    // Naming itself in a field is allowed because a further copy is made only when Fire is called;
    // a template that holds itself as a child would never end, and the Loop template is refused
    // for that. The file can be written after Start because Load is what asks for it.
    copy->Write("templates/Cluster.json", R"({"components": [{"type": "Launcher", "fields": {"projectile": {"template": "Cluster"}}}]})");
    GameObject* cluster = engine::Template::Load("Cluster").Instantiate();
    ASSERT_TRUE(cluster);
    GameObject* child = cluster->GetComponent<Launcher>()->Fire();
    ASSERT_TRUE(child);
    EXPECT_EQ(child->name, "Cluster(Clone)");
    EXPECT_EQ(engine::Template().Instantiate(), nullptr);
}

}  // namespace
}  // namespace engine_test
