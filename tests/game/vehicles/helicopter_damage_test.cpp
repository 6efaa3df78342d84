/*
 * Checks what a hit does to the helicopter: health, the red flash on its materials, and the burst
 * into cubes at death. The fixture installs the game content so that the shipped cube manager can
 * be instantiated, then adds the code-built helicopter. Colours are read back through the
 * renderers and cubes counted in the manager's pool, so both are seen as the game would show them.
 */
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/math/quaternion_math.h"
#include "game/level/cube_pickup.h"
#include "game/level/cube_pickup_manager.h"
#include "game/player/named_fields.h"
#include "tests/game/vehicles/helicopter_world.h"

namespace {

using namespace helicopter_test;
using engine::Color;

struct HelicopterDamageTest : HelicopterTest {
    game::CubePickupManager* cubes = nullptr;

    void SetUp() override {
        std::string error;
        // Templates can be instantiated only once the content is installed, so this comes before
        // the cube manager.
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        cubes = engine::Templates::Instantiate("CubePickupManager")->GetComponent<game::CubePickupManager>();
        MakeHelicopter(Vector3(0.f));
        rt.RunFrames(1);
    }

    // The two body materials in their order, then the turret's: blue, gray and black while no
    // flash is on. Needs both renderers to be set.
    std::vector<Color> Colors() const {
        std::vector<Color> out;
        for (const auto& m : damage->helicopterSkinnedRenderer->sharedMaterials()) out.push_back(m->color());
        out.push_back(damage->turretSkinnedRenderer->sharedMaterial()->color());
        return out;
    }
    int ActiveCubes() const {
        int n = 0;
        // Pool entries can be null, so each is tested before its object is asked.
        for (const auto& cube : cubes->pool) n += cube && cube->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(HelicopterDamageTest, AHitFlashesRedForHalfASecondAndAnotherHitRestartsTheFlash) {
    const std::vector<Color> original = {Color::blue(), Color::gray(), Color::black()};
    const auto shared = damage->helicopterSkinnedRenderer->sharedMaterials();
    damage->ApplyDamage(100);
    EXPECT_EQ(damage->health, 900.f);
    EXPECT_EQ(Colors(), std::vector<Color>(3, Color::red()));
    rt.RunSeconds(0.3f);
    damage->ApplyDamage(100);
    // A flash that was not restarted would have ended at 0.5 s. The second hit moves the end to
    // 0.8 s, and the next run stops at 0.85 s.
    rt.RunSeconds(0.4f);
    EXPECT_EQ(Colors(), std::vector<Color>(3, Color::red())) << "0.7 s after the first hit, 0.4 s after the last";
    rt.RunSeconds(0.15f);
    EXPECT_EQ(Colors(), original);
    EXPECT_EQ(shared[0]->color(), Color::blue()) << "the flash writes this helicopter's own materials";
}

TEST_F(HelicopterDamageTest, RenderersWithFewerMaterialsThanCapturedColoursAreSkipped) {
    damage->turretSkinnedRenderer->SetSharedMaterials({});
    // One captured colour for two body materials, and no material at all on the turret: restoring
    // must stay within the shorter list each time.
    damage->helicopterOriginalColors.resize(1);
    damage->ApplyDamage(100);
    rt.RunSeconds(0.6f);
    EXPECT_EQ(damage->helicopterSkinnedRenderer->sharedMaterials()[0]->color(), Color::blue());
    damage->helicopterSkinnedRenderer = nullptr;
    damage->ApplyDamage(100);
    EXPECT_EQ(damage->health, 800.f) << "no body: the hit counts without a flash";
}

TEST_F(HelicopterDamageTest, ThePlayersShotsReachItByItsClassName) {
    engine::Component* receiver = game::NamedFields::Find(heli, "HelicopterDamage");
    ASSERT_EQ(receiver, damage);
    EXPECT_TRUE(engine::TypeRegistry::Call(*receiver, "ApplyDamage", 250.f));
    EXPECT_EQ(damage->health, 750.f);
}

TEST_F(HelicopterDamageTest, AtNoHealthItBurstsIntoOneCubeGroupPerBodyMaterialOnceAndIsRemoved) {
    GameObject* enemies = GameObject::Create("Enemies");
    heli->transform()->SetParent(enemies->transform());
    damage->ApplyDamage(400);
    // Shorter than the flash, so the killing hit lands while the materials are still red. 400 and
    // 600 together use up the full 1000.
    rt.RunSeconds(0.2f);
    damage->ApplyDamage(600);
    EXPECT_TRUE(damage->Dead());
    EXPECT_EQ(ActiveCubes(), 2 * game::CubePickupManager::CubesPerEnemy);
    EXPECT_EQ(Colors()[0], Color::blue()) << "the cubes burst out of its own colours";
    damage->ApplyDamage(100);  // another pellet of the same shot
    EXPECT_EQ(ActiveCubes(), 2 * game::CubePickupManager::CubesPerEnemy);
    // Becomes false when the object is destroyed, whereas the plain pointer heli would go on
    // looking valid.
    engine::Ref<GameObject> gone(heli);
    rt.RunFrames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(enemies->transform()->childCount(), 0) << "the kill counts under the enemy manager";
}

}  // namespace
