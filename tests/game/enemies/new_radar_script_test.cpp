/*
 * Checks a radar that lives through scene loads while the levels under it come and go. MakeRadar
 * builds the disc and its compass with fixed settings, and Load registers and loads a scene from a
 * list of named things, then steps two frames so the radar can pick them up. Tests find a blip by
 * its object's name and read its place, scale, colours and arrow, with the player at the origin so
 * that world x and z can be compared directly with the blip's x and y. Engine references show
 * whether a blip was kept or replaced. The last test needs no scene and checks the settings alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/math/quaternion_math.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/nav_blip_reference.h"
#include "game/enemies/new_radar_script.h"
#include "game/enemies/radar_scaling_script.h"
#include "game/frontend/text_scaling_script.h"
#include "game/player/fps_player.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Radar = game::NewRadarScript;

struct Thing {
    std::string path;  // under the scene root: "Enemies/<name>" or "NPCVehicles/.../<name>"
    Vector3 at;
    bool active = true;
};

// Makes the missing parents on the way; roots are looked up among those this scene made.
GameObject* Place(std::map<std::string, Transform*>& roots, const std::string& path, Vector3 at) {
    Transform* parent = nullptr;
    size_t from = 0;
    for (size_t slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1) {
        const std::string name = path.substr(from, slash - from);
        // For a new root, the map lookup inserts a null entry, which is filled in two lines below.
        // Keeping roots in a map of this scene's own means that a root of the same name from
        // another scene is not picked up.
        Transform* found = parent ? parent->Find(name) : roots[name];
        if (!found) found = GameObject::Create(name, parent)->transform();
        if (!parent) roots[name] = found;
        parent = found;
    }
    GameObject* go = GameObject::Create(path.substr(from), parent);
    // Set in world space after parenting, so the list gives true positions whatever the parents
    // do.
    go->transform()->SetPosition(at);
    return go;
}

// A radar kept across scene loads, like the HUD's, and level scenes built from a list: the player at the
// origin, the enemies under the enemy manager, vehicles under "NPCVehicles".
struct RadarTest : ::testing::Test {
    engine::Runtime rt;
    engine::LogCapture log;
    game::Locator* registry = game_test::MakeRegistry();
    Radar* radar = nullptr;
    engine::Image* compass = nullptr;
    game::FPSPlayer* player = nullptr;
    // Three separate objects, so that comparing pointers tells which sprite an image shows.
    std::shared_ptr<engine::Sprite> blipSprite = Sprite(), up = Sprite(), down = Sprite();
    const engine::Color upColour{1.f, 0.f, 0.f, 1.f}, downColour{0.f, 0.f, 1.f, 1.f};
    const engine::Color vehicleColour{1.f, 1.f, 0.f, 1.f}, vehicleUp{1.f, 0.5f, 0.f, 1.f},
        vehicleDown{0.f, 1.f, 1.f, 1.f};

    // Every fixture test also fails if anything logged an error while it ran, even when its own
    // checks pass.
    void TearDown() override { EXPECT_EQ(log.Count(engine::LogType::Error), 0); }

    static std::shared_ptr<engine::Sprite> Sprite() { return engine::Sprite::Create(nullptr, engine::Rect()); }

    void MakeRadar() {
        GameObject* go = GameObject::Create("Radar", nullptr, std::make_unique<engine::RectTransform>());
        // Without this the next Load would take the radar away together with the old level.
        engine::Object::DontDestroyOnLoad(go);
        go->SetActive(false);  // set up before it wakes, like a copy of content
        auto* disc = go->AddComponent<engine::Image>();
        // The compass sits beside the blips under the disc, which is why the lookups below tell
        // blips apart by their NavBlipReference.
        GameObject* needle = GameObject::Create("Compass", go->transform(), std::make_unique<engine::RectTransform>());
        compass = needle->AddComponent<engine::Image>();
        radar = go->AddComponent<Radar>();
        radar->distance = 25;
        radar->navRadar = disc;
        radar->navCompass = compass;
        radar->navSprites = blipSprite;
        radar->upArrow = up;
        radar->downArrow = down;
        radar->upArrowColor = upColour;
        radar->downArrowColor = downColour;
        radar->arrowsSize = 1.5f;
        radar->timeForChecking = 0.2f;
        // A height difference of 6 calls for an arrow and one of 4 does not; the arrow test sits
        // on both sides of this value.
        radar->heightToCheck = 5.f;
        // The special settings are the ones expected on tanks and helicopters, with colours and an
        // arrow size unlike the soldiers', so a mix-up shows.
        radar->hasSpecialEnemy = true;
        radar->specialEnemyColor = vehicleColour;
        radar->specialUpArrowColor = vehicleUp;
        radar->specialDownArrowColor = vehicleDown;
        radar->specialArrowSize = 0.7f;
        go->SetActive(true);
    }

    // Registers the scene and loads it.
    void Load(const std::string& scene, std::vector<Thing> things) {
        // The list is captured by value because the builder is kept with the registered scene and
        // must not refer to this call's argument.
        engine::SceneManager::RegisterScene(scene, [things] {
            GameObject* body = GameObject::Create("Player");
            body->AddComponent<game::FPSPlayer>()->showHelpText = false;
            std::map<std::string, Transform*> roots;
            // Entered in the map beforehand, so paths starting with "Enemies/" land under the
            // object that carries the enemy manager.
            roots["Enemies"] = GameObject::Create("Enemies")->AddComponent<game::EnemyManager>()->transform();
            for (const Thing& t : things) Place(roots, t.path, t.at)->SetActive(t.active);
        });
        engine::SceneManager::LoadScene(scene);
        rt.RunFrames(2);
        // Fetched again after each load, as the previous level's player went with its scene.
        player = game::Locator::Get<game::FPSPlayer>();
    }

    std::vector<Transform*> Blips() const {
        std::vector<Transform*> blips;
        Transform* disc = radar->transform();
        for (int i = 0; i < disc->childCount(); ++i)
            if (disc->GetChild(i)->gameObject()->GetComponent<game::NavBlipReference>()) blips.push_back(disc->GetChild(i));
        return blips;
    }

    Transform* Blip(const std::string& name) const {
        // Blips are named after the object they follow, so a test that looks one up by name needs
        // distinct names among its shown things.
        Transform* blip = radar->transform()->Find("NavMesh_" + name);
        return blip && blip->gameObject()->GetComponent<game::NavBlipReference>() ? blip : nullptr;
    }

    // The arrow is the blip's first child, and so is hidden along with the blip when that goes
    // inactive.
    static GameObject* Arrow(Transform* blip) { return blip->GetChild(0)->gameObject(); }
    static engine::Image* ImageOf(GameObject* go) { return go->GetComponent<engine::Image>(); }
};

// The offset is measured in the disc's local space, so the check holds even when the disc itself
// is turned.
void ExpectAt(Transform* blip, float x, float y) {
    EXPECT_NEAR(blip->localPosition().x, x, 1e-4f);
    EXPECT_NEAR(blip->localPosition().y, y, 1e-4f);
}

TEST_F(RadarTest, EachEnemyAndEachTankOrHelicopterGetsABlipAtItsHorizontalOffset) {
    MakeRadar();
    // World z becomes the blip's y, and height is dropped: the spider at (-10, 2, 0) is expected
    // at (-10, 0). Far is 26 away with a range of 25, so it has a blip that stays hidden. The
    // truck is of no tracked kind and the parked tank is inactive, so neither gets one.
    Load("Level3", {{"Enemies/Soldier", {3.f, 0.f, 4.f}},
                    {"Enemies/Spider", {-10.f, 2.f, 0.f}},
                    {"Enemies/Far", {0.f, 0.f, 26.f}},
                    {"NPCVehicles/Tank", {0.f, 0.f, -12.f}},
                    {"NPCVehicles/Air/NPC-Helicopter", {5.f, 3.f, 5.f}},
                    {"NPCVehicles/Truck", {1.f, 0.f, 1.f}},
                    {"NPCVehicles/Parked/Tank", {2.f, 0.f, 2.f}, false}});
    const struct {
        const char* name;
        bool shown;
        float x, y, scale, arrowScale;
        engine::Color colour, arrowColour;
    } blips[] = {
        {"Soldier", true, 3.f, 4.f, 0.05f, 1.5f, engine::Color::white(), upColour},
        {"Spider", true, -10.f, 0.f, 0.05f, 1.5f, engine::Color::white(), upColour},
        {"Far", false, 0.f, 26.f, 0.05f, 1.5f, engine::Color::white(), upColour},
        {"Tank", true, 0.f, -12.f, 0.1f, 0.7f, vehicleColour, vehicleUp},
        {"NPC-Helicopter", true, 5.f, 5.f, 0.1f, 0.7f, vehicleColour, vehicleUp},
    };
    ASSERT_EQ(Blips().size(), std::size(blips)) << "no truck, no parked tank";
    EXPECT_TRUE(radar->npcVehiclesExist);
    for (const auto& b : blips) {
        SCOPED_TRACE(b.name);
        Transform* blip = Blip(b.name);
        ASSERT_NE(blip, nullptr);
        EXPECT_EQ(blip->gameObject()->activeSelf(), b.shown);
        if (b.shown) ExpectAt(blip, b.x, b.y);
        EXPECT_FLOAT_EQ(blip->localScale().x, b.scale);
        EXPECT_EQ(ImageOf(blip->gameObject())->sprite, blipSprite);
        EXPECT_EQ(ImageOf(blip->gameObject())->color, b.colour);
        EXPECT_EQ(blip->gameObject()->GetComponent<game::NavBlipReference>()->m_NavBlipReference->gameObject()->name,
                  b.name);
        GameObject* arrow = Arrow(blip);
        EXPECT_EQ(arrow->name, "Arrow");
        // Arrows start hidden but already carry the up sprite and their kind's colour, before a
        // height check has run.
        EXPECT_FALSE(arrow->activeSelf());
        EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, b.arrowScale);
        EXPECT_EQ(ImageOf(arrow)->sprite, up);
        EXPECT_EQ(ImageOf(arrow)->color, b.arrowColour);
    }
    EXPECT_NE(radar->transform()->Find("Compass"), nullptr);
}

TEST_F(RadarTest, OutOfRangeABlipHidesOrInEdgeModeSitsOnTheRimInItsDirection) {
    MakeRadar();
    const struct {
        bool edge;
        Vector3 at;
        bool shown;
        float x, y;
    } cases[] = {
        {false, {18.f, 0.f, 24.f}, false, 0.f, 0.f},
        {true, {18.f, 0.f, 24.f}, true, 15.f, 20.f},
        {true, {0.f, 0.f, -30.f}, true, 0.f, -25.f},
        {false, {6.f, 0.f, -8.f}, true, 6.f, -8.f},
        {false, {0.f, 26.f, 0.f}, false, 0.f, 0.f},  // the range counts height too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edge << " " << c.at.x << "," << c.at.y << "," << c.at.z);
        radar->shouldEdge = c.edge;
        Load("Level3", {{"Enemies/Soldier", Vector3(0.f)}});
        ASSERT_EQ(Blips().size(), 1u) << "a new level replaces the blips";
        // Loaded at the player's own position and moved afterwards, so the result comes from the
        // update in the next frame and not from where the blip was made.
        GameObject::Find("Soldier")->transform()->SetPosition(c.at);
        rt.RunFrames(1);
        Transform* blip = Blip("Soldier");
        EXPECT_EQ(blip->gameObject()->activeSelf(), c.shown);
        if (c.shown) ExpectAt(blip, c.x, c.y);
    }
}

TEST_F(RadarTest, FarAboveOrBelowAnArrowInTheKindsColourStandsInForTheBlip) {
    MakeRadar();
    Load("Level3", {{"Enemies/Ledge", {2.f, 6.f, 2.f}},
                    {"Enemies/Pit", {-2.f, -6.f, 2.f}},
                    {"Enemies/Near", {0.f, 4.f, 3.f}},
                    {"NPCVehicles/Tank", {3.f, 6.f, 0.f}},
                    {"NPCVehicles/NPC-Helicopter", {0.f, -6.f, -3.f}}});
    const struct {
        const char* name;
        bool arrow;
        std::shared_ptr<engine::Sprite> sprite;
        engine::Color colour;
        float scale;
    } cases[] = {
        {"Ledge", true, up, upColour, 1.5f},
        {"Pit", true, down, downColour, 1.5f},
        {"Near", false, nullptr, {}, 0.f},
        {"Tank", true, up, vehicleUp, 0.7f},
        {"NPC-Helicopter", true, down, vehicleDown, 0.7f},
    };
    // The two frames of Load and this 0.1 s stay below the period of 0.2 s; the next 0.2 s carries
    // the time past it.
    rt.RunSeconds(0.1f);
    EXPECT_FALSE(Arrow(Blip("Ledge"))->activeSelf()) << "the first check waits its period";
    rt.RunSeconds(0.2f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* blip = Blip(c.name);
        ASSERT_NE(blip, nullptr);
        // The image is switched off and not the blip's object, because the arrow is a child and
        // would vanish with an inactive parent.
        EXPECT_EQ(ImageOf(blip->gameObject())->enabled(), !c.arrow);
        GameObject* arrow = Arrow(blip);
        EXPECT_EQ(arrow->activeSelf(), c.arrow);
        if (!c.arrow) continue;
        EXPECT_EQ(ImageOf(arrow)->sprite, c.sprite);
        EXPECT_EQ(ImageOf(arrow)->color, c.colour);
        EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, c.scale);
    }
    // Back on the player's level the blip shows again.
    GameObject::Find("Ledge")->transform()->SetPosition(Vector3(2.f, 0.f, 2.f));
    // Slightly longer than one period, so at least one more check falls within it wherever the
    // timer stands.
    rt.RunSeconds(0.25f);
    EXPECT_TRUE(ImageOf(Blip("Ledge")->gameObject())->enabled());
    EXPECT_FALSE(Arrow(Blip("Ledge"))->activeSelf());
}

TEST_F(RadarTest, AHeightCheckPeriodOfZeroChecksEveryFrame) {
    MakeRadar();
    radar->timeForChecking = 0.f;
    Load("Level3", {{"Enemies/Ledge", {2.f, 6.f, 2.f}}});
    // The frames run inside Load are enough here, whereas a period of 0.2 s would still be
    // waiting.
    EXPECT_TRUE(Arrow(Blip("Ledge"))->activeSelf());
    GameObject::Find("Ledge")->transform()->SetPosition(Vector3(2.f, 0.f, 2.f));
    rt.RunFrames(2);
    EXPECT_FALSE(Arrow(Blip("Ledge"))->activeSelf());
}

TEST_F(RadarTest, TheDiscTurnsWithTheHeadingOrElseTheCompassTurnsAgainstIt) {
    MakeRadar();
    for (bool turnMap : {true, false}) {
        SCOPED_TRACE(turnMap);
        radar->mapRotation = turnMap;
        // The radar outlives the loads, so the turn left by the previous pass has to be undone
        // before the other mode is tried.
        radar->transform()->SetRotation(engine::QuaternionMath::Identity());
        compass->transform()->SetLocalRotation(engine::QuaternionMath::Identity());
        Load("Level3", {{"Enemies/Soldier", {0.f, 0.f, 5.f}}});
        // Turned after Load, since each load builds a new player facing the default way.
        player->transform()->SetRotation(engine::QuaternionMath::Euler(0.f, 30.f, 0.f));
        rt.RunFrames(1);
        EXPECT_NEAR(radar->transform()->eulerAngles().z, turnMap ? 30.f : 0.f, 1e-3f);
        // Turning against a heading of 30 degrees gives -30, which reads as 330 in Euler angles.
        EXPECT_NEAR(compass->transform()->localEulerAngles().z, turnMap ? 0.f : 330.f, 1e-3f);
        // The blips stay upright whichever way the disc turns.
        EXPECT_NEAR(Blip("Soldier")->eulerAngles().z, 0.f, 1e-3f);
    }
}

TEST_F(RadarTest, ADeadEnemysBlipHidesAndStays) {
    MakeRadar();
    Load("Level3", {{"Enemies/Soldier", {0.f, 0.f, 5.f}}, {"Enemies/Spider", {5.f, 0.f, 0.f}}});
    engine::Object::Destroy(GameObject::Find("Soldier"));
    rt.RunFrames(2);
    // The blip is hidden but not removed, so the count stays at two after the soldier is gone.
    ASSERT_EQ(Blips().size(), 2u);
    EXPECT_FALSE(Blip("Soldier")->gameObject()->activeSelf());
    EXPECT_TRUE(Blip("Spider")->gameObject()->activeSelf());
}

TEST_F(RadarTest, OnlyALevelOrTheTutorialLoadedRestartsTheRadarAndClearingKeepsTheCompass) {
    MakeRadar();
    Load("Level3", {{"Enemies/A", {1.f, 0.f, 0.f}}, {"Enemies/B", {2.f, 0.f, 0.f}}});
    ASSERT_EQ(Blips().size(), 2u);
    Load("Level4", {{"Enemies/C", {3.f, 0.f, 0.f}}});
    ASSERT_EQ(Blips().size(), 1u);
    // An engine reference turns false once its object is destroyed, which tells a kept blip from a
    // new one with the same name.
    engine::Ref<GameObject> blip(Blip("C")->gameObject());

    engine::SceneManager::RegisterScene("UIPointSystem", [] { GameObject::Create("Result"); });
    // Loaded additively, so the level and its enemy stay in place beneath it.
    engine::SceneManager::LoadScene("UIPointSystem", engine::LoadSceneMode::Additive);
    rt.RunFrames(2);
    EXPECT_TRUE(blip) << "the result screen on top of the level leaves the radar alone";
    EXPECT_TRUE(blip->activeSelf());

    Load("Tutorial", {{"Enemies/D", {4.f, 0.f, 0.f}}});
    EXPECT_FALSE(blip);
    ASSERT_EQ(Blips().size(), 1u);
    EXPECT_NE(Blip("D"), nullptr);

    radar->ClearRadar();
    // Read with no frame in between, so ClearRadar has to take the blips off the disc before it
    // returns.
    EXPECT_TRUE(Blips().empty());
    EXPECT_NE(radar->transform()->Find("Compass"), nullptr);
}

TEST_F(RadarTest, ShowingTheRadarAgainRestartsItInALevelButNotInTheTutorial) {
    for (const char* scene : {"Level5", "Tutorial"}) {
        SCOPED_TRACE(scene);
        // The scene comes before the radar here, so the radar starts from waking up in a level
        // already there and not from a load.
        Load(scene, {{"Enemies/Soldier", {0.f, 0.f, 5.f}}});
        MakeRadar();
        rt.RunFrames(2);
        ASSERT_NE(Blip("Soldier"), nullptr) << "started before its first frame";
        engine::Ref<GameObject> first(Blip("Soldier")->gameObject());
        radar->gameObject()->SetActive(false);
        radar->gameObject()->SetActive(true);
        rt.RunFrames(1);
        const bool level = std::string(scene) != "Tutorial";
        // In the level the first blip is replaced by a new one, in the tutorial it is kept; either
        // way one blip remains.
        EXPECT_EQ(static_cast<bool>(first), !level);
        EXPECT_EQ(Blips().size(), 1u);
        // The radar would survive the next Load, so it is destroyed at once to keep two of them
        // from running side by side.
        engine::Object::DestroyImmediate(radar->gameObject());
    }
}

TEST_F(RadarTest, TheRangeGrowsWithTheScreenWidthOnceWhicheverScalersRun) {
    const struct {
        int width;
        // Width 414 leaves the range of 50 as it is. At 600 the plain ratio gives 50 * 600 / 414 =
        // 72.5 and 70 is expected; at 1080 it gives 130.4 and 130 is expected, so ranges come out
        // in whole tens.
        int range;
    } cases[] = {{414, 50}, {600, 70}, {828, 100}, {1080, 130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetResolution(c.width, 720);
        MakeRadar();
        radar->distance = 50;
        // Both scalers point at the same radar and both run in the next frame. If each applied the
        // ratio, a width of 828 would give 200 instead of 100.
        auto* scaler = radar->gameObject()->AddComponent<game::RadarScalingScript>();
        scaler->m_RadarDistance = radar;
        auto* texts = radar->gameObject()->AddComponent<game::TextScalingScript>();
        texts->m_RadarDistance = engine::Ref<engine::Behaviour>(radar);
        rt.RunFrames(1);
        EXPECT_EQ(radar->Distance(), c.range);
        // One more call by hand must not scale the range again.
        scaler->InitaliseRadarScale();
        EXPECT_EQ(radar->Distance(), c.range);
        engine::Object::DestroyImmediate(radar->gameObject());
    }
}

TEST(NewRadarScript, ANegativeRangeIsRefused) {
    // Built on the stack with no game object or runtime, as Validate is asked about the settings
    // alone.
    Radar radar;
    EXPECT_EQ(radar.Validate(), "");
    radar.distance = -5;
    EXPECT_EQ(radar.Validate(), "distance must not be negative, got -5");
}

}  // namespace
