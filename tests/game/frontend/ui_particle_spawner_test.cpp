#include "game/frontend/ui_particle_spawner.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace {

using engine::GameObject;
using game::UIParticleSpawner;

struct Life {
    float born = -1.f, gone = -1.f;
    engine::Vector3 at{0.f};
};

// Three effect templates, each with its own place, and the spawner that plays them.
class UIParticleSpawnerTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    UIParticleSpawner* spawner = nullptr;
    std::vector<std::string> order;
    std::map<std::string, Life> lives;

    void SetUp() override {
        spawner = GameObject::Create("Spawner")->AddComponent<UIParticleSpawner>();
        for (const char* name : {"Sparks", "Stars", "Confetti"}) {
            spawner->particleList.emplace_back(GameObject::Create(name));
            GameObject* place = GameObject::Create(std::string(name) + " place");
            place->transform()->SetPosition({static_cast<float>(spawner->particleList.size()), 2.f, 0.f});
            spawner->customPositions.emplace_back(place->transform());
        }
    }

    // Notes each frame which copies exist, until every copy has come and gone.
    void Watch(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            rt.RunFrames(1);
            for (const auto& t : spawner->particleList) {
                const std::string name = t->name + "(Clone)";
                Life& life = lives[name];
                GameObject* copy = GameObject::Find(name);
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
    spawner->particleSpawnTime = {0.f, 1.f, 2.f};
    spawner->particleDestroyTime = {2.5f, 0.5f, 1.f};
    Watch(5.f);
    EXPECT_EQ(order, (std::vector<std::string>{"Sparks(Clone)", "Stars(Clone)", "Confetti(Clone)"}));
    const float frame = 1.f / 60.f;
    for (size_t i = 0; i < 3; ++i) {
        const Life& life = lives[order[i]];
        SCOPED_TRACE(order[i]);
        EXPECT_NEAR(life.born, spawner->particleSpawnTime[i], 2.5f * frame);
        EXPECT_NEAR(life.gone - life.born, spawner->particleDestroyTime[i], 1.5f * frame);
        EXPECT_EQ(life.at, engine::Vector3(static_cast<float>(i + 1), 2.f, 0.f));
        EXPECT_TRUE(spawner->particleInternalList[i].destroyed());
    }
    EXPECT_EQ(spawner->currentObj, 3);
    EXPECT_FALSE(spawner->particleList[0].destroyed());  // the templates themselves stay
}

TEST_F(UIParticleSpawnerTest, TwoDueTogetherComeOutOnConsecutiveFrames) {
    spawner->particleSpawnTime = {0.f, 0.f, 0.f};
    spawner->particleDestroyTime = {9.f, 9.f, 9.f};
    rt.RunFrames(1);
    EXPECT_EQ(spawner->currentObj, 1);
    rt.RunFrames(2);
    EXPECT_EQ(spawner->currentObj, 3);
    EXPECT_NE(GameObject::Find("Confetti(Clone)"), nullptr);
}

TEST_F(UIParticleSpawnerTest, ShortListsSpawnOnlyWhatIsCompleteAndSaySo) {
    spawner->particleSpawnTime = {0.f, 0.1f};
    spawner->particleDestroyTime = {1.f};
    spawner->customPositions.resize(0);
    engine::LogCapture log;
    Watch(1.f);
    EXPECT_TRUE(log.Contains("3 templates but 2 spawn times and 1 lifetimes"));
    EXPECT_EQ(order, std::vector<std::string>{"Sparks(Clone)"});
    EXPECT_EQ(lives["Sparks(Clone)"].at, engine::Vector3(0.f));  // without a place: the spawner's own
    EXPECT_EQ(spawner->particleInternalList.size(), 3u);
}

}  // namespace
