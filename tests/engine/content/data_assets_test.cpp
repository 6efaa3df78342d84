/*
 * Checks that data assets, which are typed JSON records, load as shared objects and that a faulty
 * record is refused together with the scene that uses it. The types at the top register two record
 * kinds and a component that refers to one of them. The fixture writes a scene in which two
 * soldiers name the same record, starts a runtime on the edited content and loads the scene. The
 * tests then compare the soldiers' pointers or read the log.
 */
#include "engine/content/data_assets.h"

#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/services/text_asset.h"
#include "tests/engine/content/content_probe.h"

namespace engine_test {

// A designer record like the game's weapon stats: numbers, a template, another asset and another record.
struct GunStats {
    int cost = 0;
    float damage = 1.f;
    engine::Template projectile;
    std::shared_ptr<engine::TextAsset> notes;
    // Refers to its own type, which allows a chain of records and also a record that names itself,
    // a case refused below.
    std::shared_ptr<GunStats> spare;

    static void Reflect(engine::Reflection<GunStats>& r) {
        r.Field("cost", &GunStats::cost)
            .Field("damage", &GunStats::damage)
            .Field("projectile", &GunStats::projectile)
            .Field("notes", &GunStats::notes)
            .Field("spare", &GunStats::spare);
    }
    // An empty string means the record is valid; other text refuses it and appears in the log
    // after the file and field path.
    std::string Validate() const { return cost < 0 ? "cost must not be negative, got " + std::to_string(cost) : ""; }
};
ENGINE_REGISTER_DATA_ASSET(GunStats);

// Another kind, to be named where a GunStats is expected.
struct Palette {
    float hue = 0.f;
    static void Reflect(engine::Reflection<Palette>& r) { r.Field("hue", &Palette::hue); }
};
ENGINE_REGISTER_DATA_ASSET(Palette);

class Armed : public engine::Behaviour {
public:
    std::shared_ptr<GunStats> stats;
    static void Reflect(engine::Reflection<Armed>& r) { r.Field("stats", &Armed::stats); }
};
ENGINE_REGISTER_COMPONENT(Armed);

namespace {

using engine::GameObject;

struct DataAssetsTest : ::testing::Test {
    FixtureCopy copy;

    // Loads a scene of two armed soldiers naming the record; true when it loaded.
    bool LoadArmoury(const char* record) {
        // The record name is pasted into the JSON unescaped, so it must be a plain name without
        // quotes or backslashes.
        std::string soldier = std::string(R"({"components": [{"type": "Armed", "fields": {"stats": ")") + record + "\"}}]}";
        // The scene file must be in place before Start, which builds the runtime on the finished
        // folder.
        copy.Write("scenes/Armoury.json", R"({"objects": [)" + soldier + "," + soldier + "]}");
        copy.Start();
        return copy.Load("Armoury");
    }
    std::vector<Armed*> Soldiers() const {
        std::vector<Armed*> out;
        // Goes through the runtime's objects and keeps those with an Armed component, so the
        // result is empty when the scene was refused.
        for (GameObject* go : copy.rt->AllGameObjects())
            if (auto* a = go->GetComponent<Armed>()) out.push_back(a);
        return out;
    }
};

TEST_F(DataAssetsTest, EveryoneNamingARecordSharesOneLoadedObject) {
    ASSERT_TRUE(LoadArmoury("Pistol"));
    std::vector<Armed*> soldiers = Soldiers();
    ASSERT_EQ(soldiers.size(), 2u);
    std::shared_ptr<GunStats> stats = soldiers[0]->stats;
    ASSERT_TRUE(stats);
    // Compares pointers, not contents: both soldiers and a direct load must get the very same
    // object.
    EXPECT_EQ(stats, soldiers[1]->stats);
    EXPECT_EQ(stats, engine::Assets::Load<GunStats>("Pistol"));
    EXPECT_EQ(stats->cost, 250);
    EXPECT_FLOAT_EQ(stats->damage, 12.5f);
    EXPECT_EQ(stats->notes, engine::Assets::Load<engine::TextAsset>("Credits"));
    // The spare is a GunStats record of its own, loaded through the field that names it.
    ASSERT_TRUE(stats->spare);
    EXPECT_EQ(stats->spare->cost, 900);
    GameObject* shot = stats->projectile.Instantiate();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->name, "Projectile(Clone)");

    // Copies of a soldier share the record too.
    GameObject* twin = engine::Object::Instantiate(soldiers[0]->gameObject());
    EXPECT_EQ(twin->GetComponent<Armed>()->stats, stats);
}

TEST_F(DataAssetsTest, ABadRecordIsRefusedAsAWholeWithFileAndPath) {
    // Two cases are less plain than the rest: 1e400 is beyond the largest double, about 1.8e308,
    // so it fails as JSON before the fields are read, and "spare": "Bad" makes the record refer to
    // itself.
    const struct {
        const char* record;
        const char* says;
    } cases[] = {
        {R"({"type": "GunStats", "fields": {"cost": 250, "damage": "high"}})", "data/Bad.json: /fields/damage: expected a number"},
        {R"({"type": "GunStats", "fields": {"cots": 250}})", "data/Bad.json: /fields/cots: unknown field 'cots' of GunStats"},
        {R"({"type": "Palette", "fields": {"hue": 1}})", "data/Bad.json: /type: expected a GunStats record, found \"Palette\""},
        {R"({"type": "GunStats", "fields": {"projectile": {"template": "Gone"}}})",
         "data/Bad.json: /fields/projectile: "},
        {R"({"type": "GunStats", "fields": {"spare": "Bad"}})", "data/Bad.json: the record names itself through its fields"},
        {R"({"type": "GunStats", "fields": {"cost": 1e400}})", "data/Bad.json: not valid JSON"},
        {R"({"type": "GunStats", "extra": 1})", "data/Bad.json: /extra: unknown data asset key"},
        {R"({"type": "GunStats", "fields": {"cost": -5}})", "data/Bad.json: /fields/cost: cost must not be negative, got -5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // Replaces the previous case's file. LoadArmoury then starts a new runtime, so no record
        // loaded earlier is reused.
        copy.Write("data/Bad.json", c.record);
        engine::LogCapture log;
        // Start expects the content install to succeed even with the bad record present; it is the
        // scene load that must fail.
        EXPECT_FALSE(LoadArmoury("Bad"));
        EXPECT_TRUE(log.Contains(c.says)) << (log.entries().empty() ? "" : log.entries().front().message);
        // The scene reports the failure too, with the path of the first soldier's field.
        EXPECT_TRUE(log.Contains("scenes/Armoury.json: /objects/0/components/0/fields/stats: no asset named 'Bad'"));
        // One unusable field refuses the whole scene, so no soldier is left behind without stats.
        EXPECT_TRUE(Soldiers().empty());
    }
}

}  // namespace
}  // namespace engine_test
