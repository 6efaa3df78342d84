/*
 * Checks which camera Camera::main() picks, in what order enabled cameras draw and which layers a
 * camera's mask lets through. MakeCamera builds the cameras, and the tests then change tags,
 * sibling order, activation, depth or scene and ask again. Most of those changes are checked
 * without running a frame, so the answers have to follow the current state; deferred destruction
 * and scene loading are given a frame first. Each test has its own Runtime, which must exist
 * before the first object is created.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {

// Records what Camera::main() gave in its creation call.
class MainCameraProbe : public Behaviour {
public:
    // Stays null if Awake didn't run or found no main camera, so comparing it with a camera known
    // to be non-null catches both.
    Camera* seen = nullptr;
    void Awake() override { seen = Camera::main(); }
};

// The tag is set before the component is added, so the camera already carries it when it comes
// into being. Depth follows afterwards. Without a parent the object becomes a root of the scene.
Camera* MakeCamera(const std::string& name, const std::string& tag, float depth = 0.f, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->tag = tag;
    Camera* camera = go->AddComponent<Camera>();
    camera->depth = depth;
    return camera;
}

// Gives names instead of pointers, so a wrong order can be read straight from the failure message.
std::vector<std::string> DrawingOrder() {
    std::vector<std::string> names;
    for (Camera* c : Camera::allCameras()) names.push_back(c->gameObject()->name);
    return names;
}

// The steps run on one pair of cameras and build on each other: each starts from the state the one
// before it left, so they can't be reordered or run alone.
TEST(MainCamera, FollowsEnablingTaggingActivationAndDestruction) {
    Runtime rt;
    Camera* first = MakeCamera("First", "MainCamera");
    Camera* second = MakeCamera("Second", "Untagged");
    // Turns false once the camera is destroyed, which the raw pointer can't show. After the step
    // that ends the frame, first may still be compared but no longer dereferenced.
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
             // The tag comes back first, so the inactive object is the one remaining reason to
             // pass this camera over.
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
    // The two cameras went by different ways, one with its object at the end of a frame and one as
    // a single component at once. Both must also have left the render world's list.
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(RenderWorld::Current().Of<Camera>().size(), 0u);
}

TEST(MainCamera, ACameraUnderAParentCountsInSceneOrderAndAcrossSceneLoads) {
    Runtime rt;
    GameObject* player = GameObject::Create("Player");
    // Scene order goes down into children before the next root: Player, WeaponCamera, Eye.
    Camera* weapon = MakeCamera("WeaponCamera", "MainCamera", 0.f, player->transform());
    Camera* eye = MakeCamera("Eye", "MainCamera");
    EXPECT_EQ(Camera::main(), weapon) << "a child of an earlier root comes first";

    EXPECT_NE(eye, nullptr);

    // The new scene's camera counts from its creation call on, so components after it see it in theirs.
    MainCameraProbe* probe = nullptr;
    // The callback runs when the scene is loaded, not here, and writes probe by reference, so
    // probe has to outlive the load.
    SceneManager::RegisterScene("Level", [&] {
        MakeCamera("LevelCamera", "MainCamera");
        probe = GameObject::Create("Probe")->AddComponent<MainCameraProbe>();
    });
    SceneManager::LoadScene("Level");
    rt.RunFrames(1);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject()->name, "LevelCamera") << "the old scene's cameras went with it";
    ASSERT_NE(probe, nullptr);
    // Had the old scene's cameras still counted while the new scene was being built, the probe
    // would have recorded WeaponCamera.
    EXPECT_EQ(probe->seen, Camera::main());
}

// The world camera first, the held weapon's camera over it; equal depths keep scene order.
TEST(CameraOrder, EnabledCamerasDrawByDepthThenSceneOrder) {
    Runtime rt;
    GameObject* player = GameObject::Create("Player");
    MakeCamera("Weapon", "Untagged", 1.f, player->transform())->clearFlags = CameraClearFlags::Depth;
    MakeCamera("Overlay", "Untagged", 5.f);
    MakeCamera("Switched off", "Untagged", 2.f)->SetEnabled(false);
    MakeCamera("Hidden", "Untagged", 3.f)->gameObject()->SetActive(false);
    MakeCamera("World", "MainCamera", -1.f);
    MakeCamera("Radar A", "Untagged", 1.f);
    MakeCamera("Radar B", "Untagged", 1.f);
    // By depth: World -1, the three at 1, Overlay 5. Among the three, Weapon leads because its
    // parent Player is the first root. The disabled camera at 2 and the one on an inactive object
    // at 3 are left out.
    EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"World", "Weapon", "Radar A", "Radar B", "Overlay"}));

    // Being last among the roots moves Radar A behind Radar B, its equal in depth, but not behind
    // a deeper camera. Overlay's new depth of -2 puts it ahead of World at -1.
    GameObject::Find("Radar A")->transform()->SetAsLastSibling();
    GameObject::Find("Overlay")->GetComponent<Camera>()->depth = -2.f;
    EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"Overlay", "World", "Weapon", "Radar B", "Radar A"}));
}

// Bit n of the mask stands for layer n, so -1 selects layers 0 to 31. Layers 32 and -1 have no bit
// and must not draw even then; shifting by such a number is undefined in C++, so the range has to
// be checked before the shift.
TEST(CameraLayers, TheCullingMaskSelectsTheLayersACameraDraws) {
    Runtime rt;
    Camera* camera = MakeCamera("Eye", "Untagged", 0.f);
    GameObject* thing = GameObject::Create("Thing");
    const int kWeaponLayer = 8;
    const struct {
        int mask, layer;
        bool draws;
    } cases[] = {
        {-1, 0, true},
        {-1, 31, true},
        {0, 0, false},
        {1 << kWeaponLayer, kWeaponLayer, true},
        {1 << kWeaponLayer, 0, false},
        {~(1 << kWeaponLayer), kWeaponLayer, false},
        {~(1 << kWeaponLayer), 31, true},
        {-1, 32, false},
        {-1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mask " + std::to_string(c.mask) + ", layer " + std::to_string(c.layer));
        camera->cullingMask = c.mask;
        thing->layer = c.layer;
        EXPECT_EQ(camera->Draws(*thing), c.draws);
    }
}

}  // namespace
}  // namespace engine
