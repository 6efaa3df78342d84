/*
 * Loads scenes holding a NavMeshAgent and checks which field values are accepted, how bad ones are
 * reported, and how enumerations are read and copied. Agent wraps the given fields in a one-object
 * scene, LoadScene writes a scene into a new fixture copy and loads it, and Soldier then looks up
 * the agent it made.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "tests/engine/content/content_probe.h"

namespace engine_test {
namespace {

using engine::NavMeshAgent;
using engine::ObstacleAvoidanceType;

struct Checked : ::testing::Test {
    // True when the scene loaded; each scene gets a fresh copy of the fixture content.
    bool LoadScene(const std::string& scene) {
        // The former copy is destroyed by this assignment, before the new one starts, so an agent
        // found earlier must be looked up again after a second load.
        copy = std::make_unique<FixtureCopy>();
        copy->Write("scenes/Checked.json", scene);
        copy->Start();
        return copy->Load("Checked");
    }
    static std::string Agent(const std::string& fields) {
        return R"({"objects": [{"name": "Soldier", "components": [{"type": "NavMeshAgent", "fields": )" + fields + "}]}]}";
    }
    static NavMeshAgent* Soldier() {
        auto* go = engine::GameObject::Find("Soldier");
        return go ? go->GetComponent<NavMeshAgent>() : nullptr;
    }
    std::unique_ptr<FixtureCopy> copy;
};

TEST_F(Checked, BadDesignerValuesAreRefusedWithFileAndFieldPath) {
    // Several values sit at or just past a limit: radius 0 is refused because it must be above 0,
    // and priority 100 is one past 99. A number for an enumeration must be whole and from 0 to 4,
    // so -1, 2.5 and 42 fail, as does a name that is not listed.
    const struct {
        std::string scene;
        const char* says;
    } cases[] = {
        {Agent(R"({"radius": -1})"),
         "scenes/Checked.json: /objects/0/components/0/fields/radius: radius must be above 0, got -1"},
        {Agent(R"({"speed": -3.5, "radius": 1})"), "/objects/0/components/0/fields/speed: speed must not be negative"},
        {Agent(R"({"avoidancePriority": 100})"), "/fields/avoidancePriority: avoidancePriority must be from 0 to 99"},
        {Agent(R"({"obstacleAvoidanceType": 42})"),
         "scenes/Checked.json: /objects/0/components/0/fields/obstacleAvoidanceType: expected one of None, Low, Medium, "
         "Good, High (or 0 to 4), got 42"},
        {Agent(R"({"obstacleAvoidanceType": "Best"})"), "/fields/obstacleAvoidanceType: expected one of None"},
        {Agent(R"({"obstacleAvoidanceType": -1})"), "/fields/obstacleAvoidanceType: expected one of None"},
        {Agent(R"({"obstacleAvoidanceType": 2.5})"), "/fields/obstacleAvoidanceType: expected one of None"},
        // A bad override points at the scene's override, not at the template.
        {R"({"objects": [{"template": "Agent", "overrides": [{"component": "NavMeshAgent", "fields": {"radius": 0}}]}]})",
         "scenes/Checked.json: /objects/0/overrides/0/fields/radius: radius must be above 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::LogCapture log;
        EXPECT_FALSE(LoadScene(c.scene));
        EXPECT_TRUE(log.Contains(c.says)) << (log.entries().empty() ? "" : log.entries().back().message);
        // A refused scene must not leave a half-built agent behind.
        EXPECT_FALSE(Soldier());
    }
}

TEST_F(Checked, EnumerationsLoadByNameOrNumberAndCopyByName) {
    ASSERT_TRUE(LoadScene(Agent(R"({"obstacleAvoidanceType": "Good", "radius": 0.3})")));
    NavMeshAgent* agent = Soldier();
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->obstacleAvoidanceType, ObstacleAvoidanceType::GoodQualityObstacleAvoidance);
    // Differs from the "Good" set by the scene, so the twin shows that a copy takes the live value
    // and not the loaded one.
    agent->obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;
    auto* twin = engine::Object::Instantiate(agent->gameObject())->GetComponent<NavMeshAgent>();
    EXPECT_EQ(twin->obstacleAvoidanceType, ObstacleAvoidanceType::NoObstacleAvoidance);

    // Numbers count from None as 0, so 1 is Low.
    ASSERT_TRUE(LoadScene(Agent(R"({"obstacleAvoidanceType": 1})")));
    EXPECT_EQ(Soldier()->obstacleAvoidanceType, ObstacleAvoidanceType::LowQualityObstacleAvoidance);
}

}  // namespace
}  // namespace engine_test
