/*
 * Measures one engine frame of a 60th of a second while drones patrol across a tall wall. Setup
 * builds the ground, the wall, a tagged player and the drones with their waypoints, then plays
 * three seconds outside the timing. The timed loop advances the runtime and empties the log
 * capture. The argument sets the number of drones, and items are counted per drone and frame, so
 * the runs with 10 and 100 can be compared.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/quaternion_math.h"
#include "engine/physics/capsule_collider.h"
#include "engine/world/block_world.h"
#include "game/vehicles/flying_movement_controller.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A frame of a field flown by drones: each one patrols a square of its own that crosses a wall, so every frame
// casts its obstacle rays and some drones climb, hear the player and aim at it.
void BM_FrameWithDrones(benchmark::State& state) {
    engine::Runtime rt;
    std::string error;
    if (!engine::Content::Install(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto* ground = GameObject::Create("Ground")->AddComponent<engine::BlockWorld>();
    // The ground's top is at y 0 and the wall's at y 9, above the waypoints' y 6, so the straight
    // way from z 20 to z -20 is blocked.
    ground->blocks = {{Vector3(0.f, -0.5f, 0.f), Vector3(400.f, 1.f, 400.f)},
                      {Vector3(0.f, 4.5f, 0.f), Vector3(400.f, 9.f, 2.f)}};
    ground->Rebuild();
    GameObject* player = GameObject::Create("Player");
    player->tag = "Player";
    player->layer = 11;
    player->AddComponent<engine::CapsuleCollider>();
    player->transform()->SetPosition(Vector3(0.f, 1.f, -30.f));
    for (int i = 0; i < state.range(0); ++i) {
        // With 100 drones the last x is 176.4 and its waypoints reach 191.4, inside the ground's
        // edge at 200.
        const float x = -180.f + 360.f * static_cast<float>(i) / static_cast<float>(state.range(0));
        GameObject* drone = engine::Templates::Instantiate("vehicles/Drone", Vector3(x, 0.f, 20.f),
                                                           engine::QuaternionMath::Euler(0.f, 180.f, 0.f));
        auto* flight = drone->GetComponent<game::FlyingMovementController>();
        flight->playerTransform = player->transform();
        for (Vector3 at : {Vector3(x, 6.f, -20.f), Vector3(x + 15.f, 6.f, -20.f), Vector3(x + 15.f, 6.f, 20.f)}) {
            GameObject* point = GameObject::Create("Waypoint");
            point->transform()->SetPosition(at);
            flight->waypointsList.emplace_back(point);
        }
    }
    engine::LogCapture quiet;  // the aim's traces
    rt.RunSeconds(3.f);
    for (auto _ : state) {
        rt.Frame(1.f / 60.f);
        // Keeps captured lines from piling up over the iterations.
        quiet.Clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_FrameWithDrones)->Arg(10)->Arg(100);
