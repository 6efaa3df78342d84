#pragma once
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_source.h"

namespace engine {

// A 16 x 16 floor of unit blocks with its top at y = 0, split by a two-block-high wall along x = 0
// that runs from z = -4 to the far edge, so going from x < 0 to x > 0 means detouring through z < -4.
inline GameObject* BuildWalledLevel() {
    GameObject* level = GameObject::Create("Level");
    auto* source = level->AddComponent<NavMeshSource>();
    for (int x = -8; x < 8; ++x)
        for (int z = -8; z < 8; ++z) source->blocks.push_back({Vector3(x + 0.5f, -0.5f, z + 0.5f), Vector3(1.f), true});
    for (int z = -4; z < 8; ++z) source->blocks.push_back({Vector3(0.f, 1.f, z + 0.5f), Vector3(1.f, 2.f, 1.f), true});
    return level;
}

class NavLevelTest : public ::testing::Test {
protected:
    NavLevelTest() { BuildWalledLevel(); }

    NavMeshAgent* SpawnAgent(const char* name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<NavMeshAgent>();
    }

    Runtime rt;
};

}  // namespace engine
