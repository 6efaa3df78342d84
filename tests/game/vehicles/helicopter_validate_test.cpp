/*
 * Feeds small JSON objects through the reflection layer into bare components and checks which
 * field an exception names. No game object or scene is involved, so a refusal can come from
 * reading the values alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/reflection.h"
#include "engine/core/runtime.h"

namespace {

// Designer values the helicopter cannot fly with are refused by name once they are read.
TEST(HelicopterValuesTest, BadDesignerValuesAreRefusedNamingTheField) {
    engine::Runtime rt;
    // Negative ranges, delays and speeds are refused, and so is 0 for the firing and dropping
    // rates and for a shot's lifetime. The turret row has two limits that are each plausible but
    // in the wrong order; the minimum is the one named.
    const struct {
        const char* type;
        const char* fields;
        const char* field;  // "" when the values are fine
    } cases[] = {
        {"HelicopterStatesController", R"({"chaseDistance": 60, "attackDistance": 40})", ""},
        {"HelicopterStatesController", R"({"attackDistance": -1})", "attackDistance"},
        {"HelicopterStatesController", R"({"secondsToStopLooking": -12})", "secondsToStopLooking"},
        {"HelicopterMovement", R"({"movementSpeed": -10})", "movementSpeed"},
        {"HelicopterAttack", R"({"minimumTurretRotation": 40, "maximumTurretRotation": 30})", "minimumTurretRotation"},
        {"HelicopterAttack", R"({"rateBetweenShots": 0})", "rateBetweenShots"},
        {"HelicopterSecondaryAttack", R"({"rateToDropBombs": 0})", "rateToDropBombs"},
        {"HelicopterSearch", R"({"secondsToStopSearching": -1})", "secondsToStopSearching"},
        {"HelicopterBullet", R"({"secondsForDestroy": 0})", "secondsForDestroy"},
        {"HelicopterBullet", R"({"radiusForAreaDamage": -6})", "radiusForAreaDamage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.fields);
        const engine::TypeInfo* info = engine::TypeRegistry::Find(c.type);
        ASSERT_TRUE(info && info->create);
        std::unique_ptr<engine::Component> component = info->create();
        // ReadFields works on an untyped pointer to the concrete type, so the base pointer has to
        // be converted through the type's own function first.
        void* self = info->fromComponent(component.get());
        std::string problem;
        // Caught per row, so a refusal is compared with the expected field and the loop goes on to
        // the next case.
        try {
            engine::ReadFields(*info, self, engine::Json::parse(c.fields), engine::NoReferences());
        } catch (const std::exception& e) {
            problem = e.what();
        }
        EXPECT_EQ(engine::ProblemField(problem), c.field) << problem;
    }
}

}  // namespace
