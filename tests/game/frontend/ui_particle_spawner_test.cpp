/*
 * Runs UIParticleSpawner on scenes from a small fixture folder and checks when its copies appear,
 * where, and when they go. Load opens a scene and fetches its spawner; Watch then steps frame by
 * frame and records the first and last sighting of each copy by name. The timing checks allow for
 * that sampling. The last test builds a spawner in code to reach list lengths that the content
 * loader refuses.
 */
#include "game/frontend/ui_particle_spawner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace {

using engine::GameObject;
using game::UIParticleSpawner;

// Looks for the fixture folder beside this source file, so the sources have to be present where
// the tests run.
engine::RuntimeOptions FixtureContent() {
    engine::RuntimeOptions options;
    options.contentDir = (std::filesystem::path(__FILE__).parent_path() / "fixture").string();
    return options;
}

// A time of -1 means not seen yet, which no real time can be mistaken for.
struct Life {
    float born = -1.f, gone = -1.f;
    engine::Vector3 at{0.f};
};

// A small content folder whose scenes hold spawners naming three effect templates.
class UIParticleSpawnerTest : public ::testing::Test {
protected:
    engine::Runtime rt{FixtureContent()};
    engine::LogCapture log;
    std::vector<std::string> order;
    std::map<std::string, Life> lives;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Content::Install(error)) << error;
    }

    // Gives null when the scene has no object named Spawner, which is also how a refused scene
    // shows itself.
    UIParticleSpawner* Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        rt.RunFrames(1);
        GameObject* go = GameObject::Find("Spawner");
        return go ? go->GetComponent<UIParticleSpawner>() : nullptr;
    }

    // Notes each frame which copies exist.
    void Watch(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            rt.RunFrames(1);
            for (const char* name : {"Sparks(Clone)", "Stars(Clone)", "Confetti(Clone)"}) {
                Life& life = lives[name];
                GameObject* copy = GameObject::Find(name);
                // Only the first sighting counts, so order holds each name once. A copy that came
                // and went within one frame would be missed.
                if (copy && life.born < 0.f) {
                    life.born = engine::Time::time();
                    life.at = copy->transform()->position();
                    order.push_back(name);
                }
                if (!copy && life.born >= 0.f && life.gone < 0.f) life.gone = engine::Time::time();
            }
        }
    }
};

TEST_F(UIParticleSpawnerTest, SpawnsEachTemplateInOrderAndDestroysItAfterItsOwnLifetime) {
    UIParticleSpawner* spawner = Load("Effects");
    ASSERT_NE(spawner, nullptr);
    Watch(5.f);
    EXPECT_EQ(order, (std::vector<std::string>{"Sparks(Clone)", "Stars(Clone)", "Confetti(Clone)"}));
    const float frame = 1.f / 60.f;
    for (size_t i = 0; i < order.size(); ++i) {
        const Life& life = lives[order[i]];
        SCOPED_TRACE(order[i]);
        // Spawn times are measured from the first copy. Watch looks once a frame, so a sighting
        // can be late by about a frame; 1.5 frames allow 0.025 s.
        EXPECT_NEAR(life.born - lives[order[0]].born, spawner->particleSpawnTime[i], 1.5f * frame);
        EXPECT_NEAR(life.gone - life.born, spawner->particleDestroyTime[i], 1.5f * frame);
        // The fixture puts the templates at x = 1, 2 and 3 with y = 2, so each copy must take the
        // place of its own template.
        EXPECT_EQ(life.at, engine::Vector3(static_cast<float>(i + 1), 2.f, 0.f));
        EXPECT_TRUE(spawner->particleInternalList[i].destroyed());
    }
    // The index has moved past the last of the three templates.
    EXPECT_EQ(spawner->currentObj, 3);
    // Turns anything logged during the run into a failure that shows its message.
    for (const auto& e : log.entries()) ADD_FAILURE() << e.message;
}

TEST_F(UIParticleSpawnerTest, ListsThatDoNotMatchTheTemplatesRefuseTheScene) {
    EXPECT_EQ(Load("ShortEffects"), nullptr);
    EXPECT_TRUE(log.Contains("particleSpawnTime needs one entry per template (3), got 2"));
    EXPECT_NE(engine::SceneManager::GetActiveScene().name, "ShortEffects");
}

// Made in code, the lists skip the loader's check; what lacks a time never spawns, nothing reads past a list.
TEST_F(UIParticleSpawnerTest, TwoDueTogetherComeOutOnConsecutiveFramesAndShortListsStopEarly) {
    UIParticleSpawner* loaded = Load("Effects");
    ASSERT_NE(loaded, nullptr);
    auto* spawner = GameObject::Create("Made")->AddComponent<UIParticleSpawner>();
    // Borrows the three templates of the loaded spawner, but gives only two spawn times, both due
    // at once.
    spawner->particleList = loaded->particleList;
    spawner->particleSpawnTime = {0.f, 0.f};
    spawner->particleDestroyTime = {9.f, 9.f, 9.f};
    rt.RunFrames(1);
    // One copy per frame at most: the first frame spawns one although two are due.
    EXPECT_EQ(spawner->currentObj, 1);
    rt.RunFrames(3);
    // Three more frames would suffice for both remaining templates, yet the count stops at 2
    // because the third has no spawn time.
    EXPECT_EQ(spawner->currentObj, 2);
    EXPECT_EQ(spawner->particleInternalList[1]->transform()->position(), engine::Vector3(0.f));  // its own place
    EXPECT_FALSE(spawner->particleInternalList[2]);
}

}  // namespace
