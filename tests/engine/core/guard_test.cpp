/*
 * Checks that FailIf returns its condition and, when that is true, logs one error naming the type,
 * method, object path, problem and an optional value. A LogCapture made just before the calls
 * collects the entries, so each check sees only its own.
 */
#include "engine/core/guard.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {
class Soldier : public Behaviour {};
}  // namespace

TEST(Guard, ReportsTypeMethodObjectPathProblemAndValueInOneShape) {
    Runtime rt;
    GameObject* enemies = GameObject::Create("Enemies");
    auto* soldier = GameObject::Create("Soldier (2)", enemies->transform())->AddComponent<Soldier>();
    const struct {
        // Wrapping the call in a function lets one table hold calls whose value is absent, a
        // float, a string or an int.
        std::function<bool()> fail;
        std::string says;
    } cases[] = {
        {[&] { return FailIf(true, soldier, "SetDestination", "not on a navigation mesh"); },
         "Soldier.SetDestination on 'Untitled/Enemies/Soldier (2)': not on a navigation mesh"},
        {[&] { return FailIf(true, soldier, "SetAmmo", "clip size must be above 0", 0.1f); },
         "Soldier.SetAmmo on 'Untitled/Enemies/Soldier (2)': clip size must be above 0, got 0.1"},
        {[&] { return FailIf(true, enemies, "Find", "no child", std::string("'Tank'")); },
         "GameObject.Find on 'Untitled/Enemies': no child, got 'Tank'"},
        {[] { return FailIf(true, nullptr, "Load", "nothing to load", -3); },
         "engine.Load on 'null': nothing to load, got -3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        LogCapture log;
        EXPECT_TRUE(c.fail());
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].type, LogType::Error);
        EXPECT_EQ(log.entries()[0].message, c.says);
    }
    LogCapture log;
    // A false condition logs nothing, so the single entry below must come from the Hit call. Its
    // context is the component itself, not its GameObject.
    EXPECT_FALSE(FailIf(false, soldier, "SetDestination", "never shown"));
    EXPECT_TRUE(FailIf(true, soldier, "Hit", "no health left"));
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].context.get(), soldier);
}
