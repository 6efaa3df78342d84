#include "game/vehicles/flying_object_states_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"
#include "tests/game/vehicles/flying_drone_world.h"

namespace {

using namespace flying_test;

constexpr float kFrame = 1.f / 60.f;
const Vector3 kHover(0.f, kCruise, 0.f);

// Where the player stands decides the drone's next state; the drone hovers at 6 over the origin, hearing to 40,
// attacking within 20, leaving alone whoever is within 3 of it on the ground plane.
TEST(FlyingObjectStatesController, ThePlayersPlaceSightAndAimChooseTheState) {
    const struct {
        const char* what;
        Vector3 feet;
        bool wall;  // across the way at z = 10, higher than the drone
        State before;
        bool searching;
        int attackType;
        State after;
    } cases[] = {
        {"heard and seen: chase", {0.f, 0.f, 30.f}, false, State::FLIGHT, false, 0, State::CHASE},
        {"heard behind a wall: flight", {0.f, 0.f, 30.f}, true, State::CHASE, false, 0, State::FLIGHT},
        {"heard while searching: no change", {0.f, 0.f, 30.f}, false, State::SEARCH, true, 0, State::SEARCH},
        {"within attack range, the aim on the player: attack", {0.f, 0.f, 15.f}, false, State::FLIGHT, false, 0,
         State::ATTACK},
        {"within attack range, the aim on a wall: no change", {0.f, 0.f, 15.f}, true, State::CHASE, false, 0,
         State::CHASE},
        {"out of hearing: flight", {0.f, 0.f, 70.f}, false, State::CHASE, false, 0, State::FLIGHT},
        {"figure-eight, near: no change", {0.f, 0.f, 15.f}, false, State::SEARCH, false, 1, State::SEARCH},
        {"figure-eight, far: no change", {0.f, 0.f, 70.f}, false, State::CHASE, false, 1, State::CHASE},
        {"figure-eight, heard: no change", {0.f, 0.f, 30.f}, false, State::FLIGHT, false, 1, State::FLIGHT},
        {"right below: flight", {1.f, 0.f, 1.f}, false, State::ATTACK, false, 0, State::FLIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DroneWorld w;
        w.Hover(kHover);
        if (c.wall) DroneWorld::Wall(Vector3(0.f, 5.f, 10.f), Vector3(30.f, 10.f, 1.f));
        w.PlacePlayer(c.feet);
        w.states->controllerStates = c.before;
        w.states->isSearching = c.searching;
        w.states->attackType = c.attackType;
        engine::LogCapture log;
        w.rt.RunFrames(1);
        EXPECT_EQ(w.states->controllerStates, c.after);
    }
}

// Below the drone the first frame turns it to flight and spends the wait-to-search; later frames leave the state.
TEST_F(DroneTest, APlayerRightBelowSetsFlightOnce) {
    Hover(kHover);
    PlacePlayer(Vector3(1.f, 0.f, -1.f));
    states->controllerStates = State::CHASE;
    rt.RunFrames(1);
    EXPECT_EQ(states->controllerStates, State::FLIGHT);
    EXPECT_FALSE(states->waitToSearch);
    states->controllerStates = State::CHASE;
    rt.RunFrames(30);
    EXPECT_EQ(states->controllerStates, State::CHASE);
}

// Within attack range with no line of fire: one wait, then a search that ends on its own; the search points
// leave the drone at the start of the wait and come back, where they were on it, at the end of the search.
TEST_F(DroneTest, WithoutALineOfFireTheDroneSearchesForAWhile) {
    Hover(kHover);
    DroneWorld::Wall(Vector3(0.f, 5.f, 10.f), Vector3(30.f, 10.f, 1.f));
    PlacePlayer(Vector3(0.f, 0.f, 15.f));
    engine::LogCapture log;
    engine::Transform* point = movement->searchingWaypointsList[0]->transform();
    const Vector3 local = point->localPosition();
    rt.RunFrames(1);
    const float waitStarted = engine::Time::time();
    EXPECT_FALSE(states->waitToSearch);
    EXPECT_EQ(point->parent(), movement->searchingWaypointsParent.get());
    EXPECT_TRUE(log.Contains("PARENTS"));
    ASSERT_TRUE(rt.RunUntil([&] { return states->controllerStates == State::SEARCH; }, 10.f));
    EXPECT_NEAR(engine::Time::time() - waitStarted, states->secondsToWaitForSearching, 2.f * kFrame);
    EXPECT_TRUE(states->isSearching);
    const float searchStarted = engine::Time::time();
    rt.RunFrames(1);
    EXPECT_TRUE(movement->startRotatingToSearchPoint);
    ASSERT_TRUE(rt.RunUntil([&] { return !states->isSearching; }, 10.f));
    EXPECT_NEAR(engine::Time::time() - searchStarted, states->secondsToStopSearching, 2.f * kFrame);
    EXPECT_EQ(point->parent(), drone->transform());
    EXPECT_EQ(point->localPosition(), local);
    EXPECT_EQ(states->controllerStates, State::SEARCH) << "a blocked aim changes nothing once the wait is spent";
}

// After an attack the drone keeps attacking a player in the chase zone for secondsToWaitForChase.
TEST_F(DroneTest, AfterAnAttackTheChaseWaits) {
    engine::LogCapture log;
    Attack();
    EXPECT_TRUE(states->fromAttackToChase);
    EXPECT_TRUE(states->waitToChaseAgain);
    PlacePlayer(Vector3(0.f, 0.f, 30.f));
    const float left = engine::Time::time();
    ASSERT_TRUE(rt.RunUntil([&] { return states->controllerStates == State::CHASE; }, 5.f));
    EXPECT_NEAR(engine::Time::time() - left, states->secondsToWaitForChase, 2.f * kFrame);
    EXPECT_TRUE(movement->startChasingPlayer);
    EXPECT_FALSE(movement->startAttacking);
}

// A hover volley: numberOfBulletsPerFire bullets bulletRate apart, the next volley fireRate after the last wait,
// each bullet aimed at the player or one spread step beside, above or below, from the gun's spawn.
TEST_F(DroneTest, HoverVolleysFireFromThePoolAtThePlayer) {
    Hover(kHover);
    engine::LogCapture log;
    PlacePlayer(Vector3(0.f, 0.f, 15.f));
    const Vector3 target = player->transform()->position();
    const float spread = std::tan(attack->inaccuracyDegree * engine::Mathf::Deg2Rad) *
                         engine::VectorMath::Distance(target, kHover);
    std::vector<float> shots;
    const float start = engine::Time::time();
    rt.RunUntil(
        [&] {
            for (GameObject* b : bullets) {
                if (!b->activeSelf()) continue;
                shots.push_back(engine::Time::time() - start);
                const Vector3 off = attack->ghostObject->position() - target;
                EXPECT_NEAR(std::fabs(off.x), std::fabs(off.x) < spread / 2.f ? 0.f : spread, 1e-3f);
                EXPECT_NEAR(std::fabs(off.y), std::fabs(off.y) < spread / 2.f ? 0.f : spread, 1e-3f);
                EXPECT_EQ(b->transform()->position(), attack->bulletInstantiationTransform->position());
                b->SetActive(false);
            }
            return false;
        },
        2.5f);
    ASSERT_EQ(shots.size(), 6u);
    const float expected[] = {0.f, 0.2f, 0.4f, 1.6f, 1.8f, 2.f};
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i], expected[i], 4.f * kFrame) << i;
}

TEST_F(DroneTest, AnEmptyPoolFiresNothing) {
    Hover(kHover);
    engine::LogCapture log;
    for (GameObject* b : bullets) b->SetActive(true);
    PlacePlayer(Vector3(0.f, 0.f, 15.f));
    rt.RunSeconds(2.f);
    EXPECT_EQ(BulletsOut(), kBullets);
    EXPECT_EQ(states->controllerStates, State::ATTACK);
}

// Attacking, the type flips every secondsToChangeAttack: the figure-eight, then back to hover volleys.
TEST_F(DroneTest, TheAttackAlternatesHoverAndFigureEight) {
    engine::LogCapture log;
    Attack();
    EXPECT_TRUE(movement->startAttacking);
    EXPECT_EQ(movement->attackType, 0);
    ASSERT_TRUE(rt.RunUntil([&] { return states->attackType == 1; }, states->secondsToChangeAttack + 0.1f));
    rt.RunFrames(1);
    EXPECT_EQ(movement->attackType, 1);
    EXPECT_TRUE(movement->getFirstPositionTiEight);
    PlacePlayer(Vector3(0.f, 0.f, 70.f));
    rt.RunSeconds(1.f);
    EXPECT_EQ(states->controllerStates, State::ATTACK) << "the figure-eight holds the state";
    ASSERT_TRUE(rt.RunUntil([&] { return states->attackType == 0; }, states->secondsToChangeAttack));
    EXPECT_TRUE(states->canShoot);
    rt.RunFrames(1);
    EXPECT_EQ(states->controllerStates, State::FLIGHT);
}

// A figure-eight volley fires along the gun set to turretAngles and re-arms the movement's firing window.
TEST_F(DroneTest, AFigureEightVolleyFiresAlongTheGunAndReArmsTheWindow) {
    attack->numberOfBulletsPerFire = 0;
    attack->fireRate = 100.f;  // the hover volleys out of the way
    engine::LogCapture log;
    Attack();
    states->attackType = 1;
    movement->canShoot = false;
    states->canShoot = true;
    rt.RunFrames(1);
    EXPECT_EQ(BulletsOut(), 1);
    EXPECT_NEAR(attack->turrenGunTransform->localEulerAngles().x, attack->turretAngles, 1e-3f);
    ASSERT_TRUE(rt.RunUntil([&] { return movement->canShoot; }, 2.f));
    EXPECT_EQ(BulletsOut(), attack->numberOfBulletsPerFireForEight);
    EXPECT_FALSE(states->canShoot) << "only the window re-arms the next figure-eight volley";
}

// Death: every flag of the movement down, the search points back, numberOfCubes bursts of cubes, the drone gone.
TEST_F(DroneTest, DestroyVehicleBurstsIntoCubesAndRemovesTheDrone) {
    auto* cubes = engine::Templates::Instantiate("CubePickupManager")->GetComponent<game::CubePickupManager>();
    states->cubeManager = cubes;
    Hover(kHover);
    engine::LogCapture log;
    movement->SetParentToSearchingWaypoints();
    engine::Transform* point = movement->searchingWaypointsList[0]->transform();
    engine::Ref<GameObject> alive(drone);
    drone->SendMessage("DestroyVehicle");
    EXPECT_FALSE(states->startStates);
    EXPECT_FALSE(movement->startCheckingObstacles);
    EXPECT_EQ(point->parent(), drone->transform());
    int active = 0;
    for (auto* cube : engine::Object::FindObjectsOfType<game::CubePickup>()) active += cube->gameObject()->activeSelf();
    EXPECT_EQ(active, states->numberOfCubes * game::CubePickupManager::CubesPerEnemy);
    rt.RunFrames(1);
    EXPECT_FALSE(alive);
}

// A drone without its gun or its player reports it and stays on the ground.
TEST(FlyingObjectStatesController, AMissingPieceIsReportedAndTheDroneStaysPut) {
    const struct {
        const char* missing;
        DroneWorld::Preparation remove;
    } cases[] = {
        {"playerTransform", [](DroneWorld& w) { w.movement->playerTransform = nullptr; }},
        {"turrenGunTransform", [](DroneWorld& w) { w.attack->turrenGunTransform = nullptr; }},
        {"bulletInstantiationTransform", [](DroneWorld& w) { w.attack->bulletInstantiationTransform = nullptr; }},
        {"ghostObject", [](DroneWorld& w) { w.attack->ghostObject = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        engine::LogCapture log;
        DroneWorld w(c.remove);
        w.rt.RunSeconds(1.f);
        EXPECT_TRUE(log.Contains(c.missing));
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        EXPECT_EQ(w.Position(), Vector3(0.f));
        EXPECT_FALSE(w.states->startStates);
    }
}

}  // namespace
