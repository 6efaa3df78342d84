/*
 * Deals damage to a simulated drone and checks the health left, its destruction, the colours of
 * its flash over time and the material its death cubes take. Damage arrives by message, by a
 * registry call using the method's name, and by direct calls to ApplyDamage. The table-driven
 * tests build a new DroneWorld for each row, so health, colours and renderer lists never carry
 * over from one case to the next. The flash tests depend on the order of their steps, since each
 * check reads the colours at one moment of simulated time.
 */
#include "game/vehicles/flying_object_damaged.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/player/named_fields.h"
#include "tests/game/vehicles/flying_drone_world.h"

namespace {

using namespace flying_test;
using engine::Color;

const Color kRed(1.f, 0.f, 0.f, 1.f);

std::shared_ptr<engine::Material> Coloured(Color c) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor(c);
    return m;
}

// What a hit takes: damage times damageValue while health is above 0; at 0 or less the drone is destroyed and
// later hits (more pellets of the same shot) do nothing.
TEST(FlyingObjectDamaged, EachHitTakesDamageTimesDamageValue) {
    // Each hit takes hit * damageValue, so {10, 5} at 3 leaves 100 - 30 - 15 = 55. In the last row
    // the first hit takes 50 to -10 and the other two are ignored; health is not clamped at 0.
    const struct {
        const char* what;
        float health;
        int damageValue;
        std::vector<int> hits;
        float left;
        bool destroyed;
    } cases[] = {
        {"one hit", 100.f, 1, {30}, 70.f, false},
        {"a multiplier of 3", 100.f, 3, {10, 5}, 55.f, false},
        {"0 makes it immune", 100.f, 0, {1000, 1000}, 100.f, false},
        {"exactly to 0", 50.f, 1, {20, 30}, 0.f, true},
        {"hits after death", 50.f, 2, {30, 30, 30}, -10.f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DroneWorld w;
        w.damaged->health = c.health;
        w.damaged->damageValue = c.damageValue;
        // This reference tests false once the object is destroyed, so it can be checked after the
        // drone is gone.
        engine::Ref<GameObject> drone(w.drone);
        engine::LogCapture log;
        // All the hits land before a frame runs, so those after the fatal one still reach the
        // component and its own health check has to stop them.
        for (int hit : c.hits) w.drone->SendMessage("ApplyDamage", hit);
        EXPECT_FLOAT_EQ(w.damaged->health, c.left);
        EXPECT_EQ(log.Contains("Is dead"), c.destroyed);
        w.rt.RunFrames(1);
        EXPECT_EQ(!drone, c.destroyed);
    }
}

// The player's weapon finds a vehicle's receiver by class name and calls it by method name with its damage.
TEST_F(DroneTest, TheWeaponsCallByNameReachesTheDronesHealth) {
    engine::Component* receiver = game::NamedFields::Find(drone, "FlyingObjectDamaged");
    ASSERT_EQ(receiver, damaged);
    engine::LogCapture log;
    // The damage is passed as a float here, whereas the table test above sends ints.
    EXPECT_TRUE(engine::TypeRegistry::Call(*receiver, "ApplyDamage", 30.f));
    EXPECT_FLOAT_EQ(damaged->health, 70.f);
}

// Mesh renderers turn red, then the skinned ones with all their materials; every material comes back to the one
// colour captured at start, whatever its own was.
TEST_F(DroneTest, AHitFlashesTheMeshesThenTheSkinsBackToTheCapturedColour) {
    // The skin joins after the drone has captured its colour from the body, so its green and blue
    // materials must both end in a colour neither of them had.
    GameObject* wing = DroneWorld::Point("Wing", Vector3(1.f, 0.f, 0.f), drone->transform());
    auto* skin = wing->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMaterials({Coloured(Color(0.f, 1.f, 0.f, 1.f)), Coloured(Color(0.f, 0.f, 1.f, 1.f))});
    damaged->vehicleSkinRenderers.emplace_back(skin);
    const Color captured = damaged->originalColour;
    EXPECT_EQ(captured, body->sharedMaterial()->color());
    engine::LogCapture log;
    damaged->ApplyDamage(10);
    EXPECT_EQ(body->material()->color(), kRed);
    EXPECT_EQ(skin->materials()[0]->color(), Color(0.f, 1.f, 0.f, 1.f)) << "the skins wait their turn";
    // By 0.55 s the mesh phase must be over and the skin phase begun; by 1.05 s the skins must be
    // restored too.
    rt.RunSeconds(0.55f);
    EXPECT_EQ(body->material()->color(), captured);
    for (const auto& m : skin->materials()) EXPECT_EQ(m->color(), kRed);
    rt.RunSeconds(0.5f);
    for (const auto& m : skin->materials()) EXPECT_EQ(m->color(), captured);
}

TEST_F(DroneTest, AHitDuringAFlashStartsItAgainFromRed) {
    engine::LogCapture log;
    damaged->ApplyDamage(10);
    rt.RunSeconds(0.3f);
    damaged->ApplyDamage(10);
    rt.RunSeconds(0.3f);
    // Without a restart the first flash would already have ended by now, as the previous test
    // finds the body restored 0.55 s after a hit.
    EXPECT_EQ(body->material()->color(), kRed) << "0.6 s after the first hit, 0.3 s after the second";
    rt.RunSeconds(0.25f);
    EXPECT_EQ(body->material()->color(), damaged->originalColour);
}

// The material the death cubes take, and the colour captured, by the renderers the drone lists.
TEST(FlyingObjectDamaged, TheCubesTakeTheFirstMeshMaterialElseTheSkinsSecondOrOnly) {
    // The three colours differ, so comparing colours is enough to tell which material was picked.
    const auto mesh = Coloured(Color(0.2f, 0.2f, 0.2f, 1.f));
    const auto first = Coloured(Color(0.f, 1.f, 0.f, 1.f));
    const auto second = Coloured(Color(0.f, 0.f, 1.f, 1.f));
    const struct {
        const char* what;
        bool withMesh;
        std::vector<std::shared_ptr<engine::Material>> skinMaterials;  // empty: no skinned renderer
        std::shared_ptr<engine::Material> expected;
        Color captured;
    } cases[] = {
        {"a mesh renderer", true, {first, second}, mesh, mesh->color()},
        {"a skin with two materials", false, {first, second}, second, first->color()},
        {"a skin with one", false, {first}, first, first->color()},
        {"nothing", false, {}, nullptr, Color()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The renderer lists are changed in the preparation callback because the colour is
        // captured from them during start-up; changing them afterwards would leave the old
        // capture.
        DroneWorld w([&](DroneWorld& d) {
            d.damaged->vehicleRenderers.clear();
            if (c.withMesh) {
                d.body->SetSharedMaterial(mesh);
                d.damaged->vehicleRenderers.emplace_back(d.body);
            }
            if (!c.skinMaterials.empty()) {
                auto* skin = DroneWorld::Point("Skin", Vector3(0.f), d.drone->transform())
                                 ->AddComponent<engine::SkinnedMeshRenderer>();
                skin->SetSharedMaterials(c.skinMaterials);
                d.damaged->vehicleSkinRenderers.emplace_back(skin);
            }
        });
        const auto got = w.damaged->GetVehicleMaterial();
        if (c.expected) {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->color(), c.expected->color());
        } else {
            EXPECT_EQ(got, nullptr);
        }
        // The captured colour and the cubes' material can come from different slots: a skin with
        // two materials gives its second to the cubes but its first one's colour to the flash.
        EXPECT_EQ(w.damaged->originalColour, c.captured);
        engine::LogCapture log;
        w.damaged->ApplyDamage(1);
        // Long enough for both flash phases, so an empty renderer list in either one must pass
        // without an error.
        w.rt.RunSeconds(1.1f);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    }
}

}  // namespace
