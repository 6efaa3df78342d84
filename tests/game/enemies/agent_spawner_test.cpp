/*
 * Runs an AgentSpawner for twenty simulated seconds, with three spawn points and with none, and
 * notes when its object gains a child. Points and agents are children of the same object, points
 * first, so child indexes from c.points upwards belong to agents.
 */
#include "game/enemies/agent_spawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "tests/game/enemies/fixture_content.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using enemies_test::FixtureContent;

TEST(AgentSpawner, OneAgentAtMostEveryFiveSecondsAtARandomPointTurnedOnlyAboutUp) {
    // Gaps between 5 and 6.1 s put the third agent at 18.3 s at the latest and a fourth after 20
    // s, hence the expected three.
    const struct {
        const char* what;
        int points;
        int agents;  // in 20 s
    } cases[] = {{"three points", 3, 3}, {"no points", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime rt(FixtureContent());
        GameObject* go = GameObject::Create("Spawner");
        std::vector<Vector3> points;
        for (int i = 0; i < c.points; ++i) {
            points.emplace_back(float(i) * 4.f, 0.f, 10.f);
            GameObject::Create("Point", go->transform())->transform()->SetPosition(points.back());
        }
        // Added after the points, so they are already children when the spawner starts.
        auto* spawner = go->AddComponent<game::AgentSpawner>();
        spawner->agentPrefab = engine::Template::Load("Agent");
        rt.RunFrames(1);
        const float start = engine::Time::time();
        std::vector<float> spawnedAt;
        rt.RunUntil(
            [&] {
                // A child beyond the points and the agents noted so far is a new one.
                if (go->transform()->childCount() > c.points + static_cast<int>(spawnedAt.size()))
                    spawnedAt.push_back(engine::Time::time() - start);
                // Returning false keeps the run going for the full 20 s.
                return false;
            },
            20.f);
        ASSERT_EQ(static_cast<int>(spawnedAt.size()), c.agents);
        for (size_t i = 0; i < spawnedAt.size(); ++i) {
            // The first gap is measured from the start of the run, so the first agent has to wait
            // too.
            const float gap = spawnedAt[i] - (i ? spawnedAt[i - 1] : 0.f);
            EXPECT_GT(gap, 5.f) << "agent " << i;
            EXPECT_LT(gap, 6.1f) << "it looks once a second";
        }
        for (int i = c.points; i < go->transform()->childCount(); ++i) {
            const engine::Transform* agent = go->transform()->GetChild(i);
            EXPECT_EQ(agent->gameObject()->name, "Agent(Clone)");
            float nearest = 1e9f;
            for (const Vector3& p : points)
                nearest = std::min(nearest, engine::VectorMath::Distance(p, agent->position()));
            EXPECT_LT(nearest, 1e-4f);
            // The agent's up axis still matches the world's, so its rotation is a turn about the
            // vertical.
            EXPECT_LT(engine::VectorMath::Distance(agent->up(), engine::kVectorUp), 1e-4f);
        }
    }
}

}  // namespace
