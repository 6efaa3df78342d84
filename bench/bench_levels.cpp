// Each level as the game plays it, one whole engine frame at a time: the shipped scene with its persistent UI
// root, the point-system scene and the player, played by the scenarios' scripted player, which looks for
// the enemies, walks to them and fires. Budget: 0.5 ms a frame on one core for the heaviest level (the phone's
// 16.7 ms, 30 times over). The phases are timed as phase_clock.h says.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "phase_clock.h"
#include "tests/support/scripted_player.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

// The level reached from the splash, the scripted player on the player's body, everyone under way.
struct Level {
    Level(benchmark::State& state, const std::string& name) {
        std::string error;
        if (!engine::Content::Install(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        bench::InstallPhaseModules(rt);
        SceneManager::LoadScene("Splash");
        rt.RunFrames(2);
        GameObject* first = GameObject::Create("Phases");
        first->AddComponent<bench::FirstBehaviour>();
        engine::Object::DontDestroyOnLoad(first);
        first->transform()->SetAsFirstSibling();  // the persistent scene comes first in scene order
        SceneManager::LoadScene(name);
        rt.RunFrames(30);  // the point system's scene is in
        GameObject* body = GameObject::FindWithTag("Player");
        GameObject* enemies = GameObject::Find("EnemyManager");
        GameObject* eye = GameObject::Find("Main Camera");
        if (SceneManager::GetActiveScene().name != name || !body || !enemies || !eye) {
            state.SkipWithError((name + " has no player, enemies or camera").c_str());
            return;
        }
        auto* bot = body->AddComponent<test_support::ScriptedPlayer>();
        bot->enemies = engine::Ref<engine::Transform>(enemies->transform());
        bot->eye = engine::Ref<engine::Transform>(eye->transform());
        engine::Scene& level = SceneManager::GetActiveScene();
        SceneManager::SetActiveScene(*SceneManager::GetSceneAt(SceneManager::sceneCount() - 1));
        GameObject::Create("Phases")->AddComponent<bench::LastBehaviour>();
        SceneManager::SetActiveScene(level);
        rt.RunFrames(60);
        ready = true;
    }
    engine::Runtime rt;
    bool ready = false;
};

void BM_LevelFrame(benchmark::State& state, const std::string& name) {
    Level level(state, name);
    if (level.ready) bench::RunFrames(state, level.rt);
}

// 20 s of play each: the fight itself (the scripted player wins Level 1 in about 25).
const bool kRegistered = [] {
    for (int n = 1; n <= 6; ++n) {
        const std::string name = "Level" + std::to_string(n);
        benchmark::RegisterBenchmark(("BM_" + name + "Frame").c_str(), BM_LevelFrame, name)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(1200);
    }
    return true;
}();

}  // namespace
