#include "engine/render/render_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

// Records what Camera::main() gave in its creation call.
class MainCameraProbe : public Behaviour {
public:
    Camera* seen = nullptr;
    void Awake() override { seen = Camera::main(); }
};

Camera* MakeCamera(const std::string& name, const std::string& tag, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->tag = tag;
    return go->AddComponent<Camera>();
}

TEST(MainCamera, FollowsEnablingTaggingActivationAndDestruction) {
    Runtime rt;
    Camera* first = MakeCamera("First", "MainCamera");
    Camera* second = MakeCamera("Second", "Untagged");
    Ref<Camera> firstRef(first);
    // Each step changes one thing and names the camera main() must give afterwards.
    const struct {
        const char* step;
        std::function<void()> change;
        Camera* expected;
    } steps[] = {
        {"only the first is tagged", [] {}, first},
        {"the second is tagged too: scene order decides", [&] { second->gameObject()->tag = "MainCamera"; }, first},
        {"the first moves after the second", [&] { first->transform()->SetAsLastSibling(); }, second},
        {"the first moves back", [&] { first->transform()->SetAsFirstSibling(); }, first},
        {"the first is disabled", [&] { first->SetEnabled(false); }, second},
        {"the first is enabled again", [&] { first->SetEnabled(true); }, first},
        {"the first loses its tag", [&] { first->gameObject()->tag = "Untagged"; }, second},
        {"the first is tagged again and its object deactivated",
         [&] {
             first->gameObject()->tag = "MainCamera";
             first->gameObject()->SetActive(false);
         },
         second},
        {"the first's object is active again", [&] { first->gameObject()->SetActive(true); }, first},
        {"the first is destroyed: still there until the end of the frame", [&] { Object::Destroy(first->gameObject()); },
         first},
        {"the frame ends", [&] { rt.RunFrames(1); }, second},
        {"the second is destroyed at once", [&] { Object::DestroyImmediate(second); }, nullptr},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.change();
        EXPECT_EQ(Camera::main(), s.expected);
    }
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(RenderWorld::Current().Of<Camera>().size(), 0u);
}

TEST(MainCamera, ACameraUnderAParentCountsInSceneOrderAndAcrossSceneLoads) {
    Runtime rt;
    GameObject* player = GameObject::Create("Player");
    Camera* weapon = MakeCamera("WeaponCamera", "MainCamera", player->transform());
    Camera* eye = MakeCamera("Eye", "MainCamera");
    EXPECT_EQ(Camera::main(), weapon) << "a child of an earlier root comes first";

    EXPECT_NE(eye, nullptr);

    // The new scene's camera counts from its creation call on, so components after it see it in theirs.
    MainCameraProbe* probe = nullptr;
    SceneManager::RegisterScene("Level", [&] {
        MakeCamera("LevelCamera", "MainCamera");
        probe = GameObject::Create("Probe")->AddComponent<MainCameraProbe>();
    });
    SceneManager::LoadScene("Level");
    rt.RunFrames(1);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject()->name, "LevelCamera") << "the old scene's cameras went with it";
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seen, Camera::main());
}

TEST(RenderWorldLists, HoldTheEnabledComponentsOnActiveObjectsOnly) {
    Runtime rt;
    GameObject* level = GameObject::Create("Level");
    std::vector<MeshRenderer*> blocks;
    for (int i = 0; i < 6; ++i) blocks.push_back(GameObject::Create("Block", level->transform())->AddComponent<MeshRenderer>());
    Light* lamp = GameObject::Create("Lamp", level->transform())->AddComponent<Light>();
    auto* smoke = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    RenderWorld& world = RenderWorld::Current();
    auto listed = [&] { return std::vector<MeshRenderer*>(world.Of<MeshRenderer>().begin(), world.Of<MeshRenderer>().end()); };
    auto sorted = [](std::vector<MeshRenderer*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };

    blocks[1]->SetEnabled(false);
    Object::DestroyImmediate(blocks[5]->gameObject());
    Object::DestroyImmediate(blocks[0]);
    EXPECT_EQ(sorted(listed()), sorted({blocks[2], blocks[3], blocks[4]})) << "a leaver's place is taken, none lost";
    blocks[1]->SetEnabled(true);
    EXPECT_EQ(world.Of<MeshRenderer>().size(), 4u);

    level->SetActive(false);
    EXPECT_EQ(world.Of<MeshRenderer>().size(), 0u);
    EXPECT_EQ(world.Of<Light>().size(), 0u);
    level->SetActive(true);
    EXPECT_EQ(world.Of<MeshRenderer>().size(), 4u);
    EXPECT_EQ(*world.Of<Light>().begin(), lamp);

    Object::Destroy(level);
    rt.RunFrames(1);
    EXPECT_EQ(world.Of<MeshRenderer>().size(), 0u);
    EXPECT_EQ(world.Of<ParticleSystem>().size(), 1u);
    EXPECT_EQ(*world.Of<ParticleSystem>().begin(), smoke);
}

}  // namespace
}  // namespace engine
