/*
 * Follows the per-type component lists of RenderWorld while components are disabled, destroyed, or
 * switched off and on through their parent object. One world reference is kept throughout, so
 * every check reads the lists as they stand at that moment.
 */
#include "engine/render/render_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

TEST(RenderWorldLists, HoldTheEnabledComponentsOnActiveObjectsOnly) {
    Runtime rt;
    GameObject* level = GameObject::Create("Level");
    std::vector<MeshRenderer*> blocks;
    for (int i = 0; i < 6; ++i) blocks.push_back(GameObject::Create("Block", level->transform())->AddComponent<MeshRenderer>());
    Light* lamp = GameObject::Create("Lamp", level->transform())->AddComponent<Light>();
    auto* smoke = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    RenderWorld& world = RenderWorld::Current();
    // Copies the list out so it can be sorted; comparing sorted pointers tests who is listed, not
    // in what order.
    auto listed = [&] { return std::vector<MeshRenderer*>(world.Of<MeshRenderer>().begin(), world.Of<MeshRenderer>().end()); };
    auto sorted = [](std::vector<MeshRenderer*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };

    blocks[1]->SetEnabled(false);
    // One removal takes the whole object and the next only the component. With the disabled block
    // that leaves three of six, and enabling it again makes four.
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

    // Destroy is followed by a frame before the check, unlike DestroyImmediate above. The smoke is
    // not a child of the level, so it stays listed.
    Object::Destroy(level);
    rt.RunFrames(1);
    EXPECT_EQ(world.Of<MeshRenderer>().size(), 0u);
    EXPECT_EQ(world.Of<ParticleSystem>().size(), 1u);
    EXPECT_EQ(*world.Of<ParticleSystem>().begin(), smoke);
}

}  // namespace
}  // namespace engine
