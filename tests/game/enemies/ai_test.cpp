/*
 * Drives the soldier brain game::AI against a live player on a flat floor and checks its sight,
 * hearing, patrol, shooting, search, pushing and random spawning. SoldierWorld starts the player
 * and builds soldiers in code, giving each a Trigger child that stands in for the gun and counts
 * what the brain sends it. A test places the player, then calls a brain method directly or runs
 * the world until a condition holds. Table rows share one world, so a soldier built for a row is
 * switched off or destroyed before the next.
 */
#include "game/enemies/ai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/time.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/auto_way_point.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"
#include "tests/game/player/player_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::VectorMath;

// The soldiers' own layer. The eye ray passes through colliders on it, which the "another soldier"
// row relies on.
constexpr int kNpcLayer = 13;

// What the brain sends its gun and its charge, with where the player stood from the soldier's view.
struct Trigger : engine::Behaviour {
    engine::Ref<engine::Transform> player;
    int fired = 0, exploded = 0;
    float firstFireTime = -1.f, angleAtFirstFire = 0.f, distanceAtFirstFire = 0.f;

    // Makes both methods reachable by name, since the brain knows nothing of this test class.
    static void Reflect(engine::Reflection<Trigger>& r) {
        r.Method("Fire", &Trigger::Fire).Method("Explode", &Trigger::Explode);
    }
    void Fire() {
        // Every shot is counted, but the values below are recorded for the first one alone.
        if (fired++ > 0) return;
        firstFireTime = engine::Time::time();
        // The gun is a child of the soldier, so its parent gives the soldier's position and
        // facing.
        const engine::Transform* body = transform()->parent();
        Vector3 to = player->position() - body->position();
        distanceAtFirstFire = VectorMath::Magnitude(to);
        // The distance above is taken in three dimensions; the height is dropped afterwards so
        // that the angle is a purely horizontal one.
        to.y = 0.f;
        angleAtFirstFire = VectorMath::Angle(body->forward(), to);
    }
    void Explode() { ++exploded; }
};

// The player template on a wide block floor (top at 0) and way-point soldiers built in code around it.
class SoldierWorld : public player_test::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // Asks for the type's information up front, before a soldier has a message to send to it.
        engine::TypeRegistry::Info<Trigger>();
        AddBlock(Vector3(0.f, -0.5f, 0.f), Vector3(240.f, 1.f, 240.f));
        SpawnPlayer();
        // Half a second for the player to come to rest on the floor before a test measures from
        // it.
        Settle(0.5f);
    }

    // The clips carry just a name and a length, which is enough for code that plays them by name
    // and waits for their end.
    static std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        return clip;
    }

    // A soldier standing at the spot, facing along yaw; the setup sets its fields before it is enabled.
    game::AI* MakeSoldier(Vector3 at, float yaw, const std::function<void(game::AI&)>& setup = {}) {
        GameObject* go = GameObject::Create("Soldier");
        // Kept inactive while it is put together, so the brain does not start before its
        // components, its gun and the fields changed by setup are in place.
        go->SetActive(false);
        go->layer = kNpcLayer;
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(engine::QuaternionMath::Euler(0.f, yaw, 0.f));
        auto* controller = go->AddComponent<engine::CharacterController>();
        controller->radius = 0.4f;
        // Puts the capsule's middle 1 above the object's origin, so the origin is at the feet.
        controller->center = Vector3(0.f, 1.f, 0.f);
        auto* clips = go->AddComponent<engine::Animation>();
        clips->playAutomatically = false;
        for (const char* name : {"idle", "moveForward", "run", "runNoWeap", "multiShot", "pistolAim"})
            clips->clips.push_back(Clip(name, 1.f));
        clips->clips.push_back(Clip("pistolFire", 0.45f));
        // Points to the gun of the soldier built last. Each soldier gets a new Trigger, so its
        // counts start at zero.
        trigger = GameObject::Create("Gun", go->transform())->AddComponent<Trigger>();
        trigger->player = body->transform();
        auto* brain = go->AddComponent<game::AI>();
        // Standing still is the default here; setup runs afterwards and can switch the patrol on
        // again.
        brain->doPatrol = false;
        if (setup) setup(*brain);
        go->SetActive(true);
        return brain;
    }

    // Moves the player so that its body is that far (in three dimensions) from the soldier's feet,
    // straight along -z from the soldier.
    void PlacePlayer(const game::AI& soldier, float distance) {
        const Vector3 feet = soldier.transform()->position();
        const float dy = Position().y - feet.y;
        // Removes the height difference by Pythagoras: for a distance of 5 and dy = 3 the flat
        // offset is sqrt(25 - 9) = 4. The distance must be at least dy, or the root is not a
        // number.
        const float flat = std::sqrt(distance * distance - dy * dy);
        Move(Vector3(feet.x, Position().y, feet.z - flat));
    }

    // The body and its camera rig together (the template's root is gone once the player starts).
    void Move(Vector3 bodyAt) {
        // Worked out once before the loop, because moving the body changes what Position() returns
        // and the camera must get the same shift.
        const Vector3 shift = bodyAt - Position();
        for (engine::Transform* t : {body->transform(), walker->CameraObj->transform()})
            t->SetPosition(t->position() + shift);
    }

    // Distance along the ground, ignoring differences in height.
    static float Flat(Vector3 a, Vector3 b) {
        return VectorMath::Distance(Vector3(a.x, 0.f, a.z), Vector3(b.x, 0.f, b.z));
    }

    Trigger* trigger = nullptr;
};

TEST_F(SoldierWorld, SightReachesThirtyStandingTwelveCrouchedNineProneAndThreeTimesThatOnceSeen) {
    // The soldier faces +z while the player is placed towards -z, so the ranges below hold behind
    // its back as well.
    game::AI* soldier = MakeSoldier(Vector3(0.f, 0.f, 40.f), 0.f);
    const struct {
        const char* stance;
        bool crouched, prone, seen;
        float range;
    } cases[] = {
        {"standing", false, false, false, 30.f}, {"crouched", true, false, false, 12.f},
        {"prone", false, true, false, 9.f},      {"standing, seen before", false, false, true, 90.f},
        {"crouched, seen", true, false, true, 36.f}, {"prone, seen", false, true, true, 27.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stance);
        walker->crouched = c.crouched;
        walker->prone = c.prone;
        // Half a unit to either side of the limit shows that it lies where the row says.
        for (const float off : {-0.5f, 0.5f}) {
            // Set again for each distance, because a successful sighting turns it on and would
            // triple the next range.
            soldier->sawPlayer = c.seen;
            PlacePlayer(*soldier, c.range + off);
            EXPECT_EQ(soldier->CanSeeTarget(), off < 0.f) << "at " << c.range + off;
            // The range is fixed before the sighting is recorded: a first sighting at 29.5 still
            // reports 30, not 90.
            EXPECT_FLOAT_EQ(soldier->attackRangeAmt, c.range);
        }
    }
}

TEST_F(SoldierWorld, AnUnsilencedShotWithinHearingMakesTheSightSixTimesLongerForGood) {
    game::Weapon* weapon = game::Locator::Get<game::PlayerWeapons>()->activeWeapon.get();
    ASSERT_NE(weapon, nullptr);
    const struct {
        const char* what;
        bool silent;
        float distance;
        bool heard;
    } cases[] = {
        {"a loud shot at 25", false, 25.f, true},
        {"a silent shot at 25", true, 25.f, false},
        {"a loud shot at 35", false, 35.f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::AI* soldier = MakeSoldier(Vector3(0.f, 0.f, 40.f), 0.f);
        PlacePlayer(*soldier, c.distance);
        // The shot lasts for a single sight check, so what is left afterwards is what the soldier
        // remembers.
        weapon->shooting = true;
        weapon->silentShots = c.silent;
        soldier->CanSeeTarget();
        weapon->shooting = false;
        // Both shots at 25 are also within plain sight, so the sighting is cleared to measure the
        // effect of hearing alone.
        soldier->sawPlayer = false;
        EXPECT_EQ(soldier->heardPlayer, c.heard);
        // Hearing changes the base range itself, 30 × 6 = 180, which is why it lasts after the
        // shooting stops.
        EXPECT_FLOAT_EQ(soldier->attackRange, c.heard ? 180.f : 30.f);
        soldier->CanSeeTarget();  // the next test uses the longer sight
        EXPECT_FLOAT_EQ(soldier->attackRangeAmt, c.heard ? 180.f : 30.f);
        // Set by hand because the player at 35 was not seen. The two factors multiply: 180 × 3 =
        // 540 after a heard shot, 30 × 3 = 90 otherwise.
        soldier->sawPlayer = true;
        soldier->CanSeeTarget();
        EXPECT_FLOAT_EQ(soldier->attackRangeAmt, c.heard ? 540.f : 90.f);
        soldier->gameObject()->SetActive(false);
    }
}

TEST_F(SoldierWorld, TheEyeRayIsStoppedByAWallButNotByOtherSoldiersOrTriggers) {
    // A layer of -1 means that no box is built.
    const struct {
        const char* between;
        int layer;
        bool isTrigger;
        bool seen;
    } cases[] = {
        {"nothing", -1, false, true},
        {"a wall", 0, false, false},
        {"another soldier", kNpcLayer, false, true},
        {"a pickup's trigger", 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.between);
        // Turned by 180 degrees, so this soldier looks along -z towards the player.
        game::AI* soldier = MakeSoldier(Vector3(0.f, 0.f, 20.f), 180.f);
        PlacePlayer(*soldier, 10.f);
        GameObject* box = nullptr;
        if (c.layer >= 0) {
            box = GameObject::Create("Between");
            box->layer = c.layer;
            // Half the way to the player, 10 away, and at body height, with a box wide enough to
            // cover the line of sight.
            box->transform()->SetPosition(soldier->transform()->position() + Vector3(0.f, 1.5f, -5.f));
            auto* collider = box->AddComponent<engine::BoxCollider>();
            collider->size = Vector3(4.f, 4.f, 1.f);
            collider->isTrigger = c.isTrigger;
        }
        EXPECT_EQ(soldier->CanSeeTarget(), c.seen);
        EXPECT_EQ(soldier->sawPlayer, c.seen);
        EXPECT_EQ(soldier->pursueTarget, !c.seen) << "the ray ends on the player's body when seen";
        soldier->gameObject()->SetActive(false);
        // Destroyed at once, so it cannot stand in the way of the next row's soldier.
        if (box) GameObject::DestroyImmediate(box);
    }
}

TEST_F(SoldierWorld, APatrolWalksTheRouteBackAndForthOrStopsAtItsEndWhenOnce) {
    for (const bool once : {false, true}) {
        SCOPED_TRACE(once ? "patrol once" : "back and forth");
        std::vector<engine::Ref<game::AutoWayPoint>> points;
        const Vector3 corners[] = {{50.f, 0.f, 50.f}, {56.f, 0.f, 50.f}, {56.f, 0.f, 56.f}, {50.f, 0.f, 56.f}};
        for (int i = 0; i < 4; ++i) {
            GameObject* go = GameObject::Create("Way Point");
            go->transform()->SetPosition(corners[i]);
            auto* point = go->AddComponent<game::AutoWayPoint>();
            // The numbers start at 1, which leaves 0 free to mean "no way point" when the route is
            // recorded.
            point->waypointNumber = i + 1;
            points.emplace_back(point);
        }
        // Gives the new way points a frame of their own before a soldier is sent to them.
        rt.RunFrames(1);
        game::AI* soldier = MakeSoldier(Vector3(47.f, 0.f, 47.f), 0.f, [&](game::AI& ai) {
            ai.doPatrol = true;
            ai.patrolOnce = once;
            ai.walkSpeed = 4.f;
            ai.firstWayPoint = points[0];
        });
        std::vector<int> route;
        rt.RunUntil(
            [&] {
                const int number = soldier->curWayPoint ? soldier->curWayPoint->waypointNumber : 0;
                // Notes the target when it changes, not on each check, so the route reads as a
                // list of visits.
                if (route.empty() || route.back() != number) route.push_back(number);
                // Eight entries cover a full trip out, the turn at both ends and the first step
                // out again. A single patrol has four, so it runs to the time limit of 30 s and
                // would show a turn back if there were one.
                return route.size() >= 8;
            },
            30.f);
        if (once) {
            EXPECT_EQ(route, (std::vector<int>{1, 2, 3, 4}));
            EXPECT_LT(Flat(soldier->transform()->position(), corners[3]), 2.f) << "it stands watch at the last";
        } else {
            // The points at the ends appear once per visit: the walk goes from 4 to 3 and from 1
            // to 2 without repeating them.
            EXPECT_EQ(route, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 2}));
        }
        // Switched off before its way points are destroyed, so it does not go on walking towards
        // them.
        soldier->gameObject()->SetActive(false);
        for (auto& point : points) GameObject::DestroyImmediate(point->gameObject());
    }
}

TEST_F(SoldierWorld, TheNextWayPointFollowsTheNumbersAndTurnsAtTheEnds) {
    game::AI* soldier = MakeSoldier(Vector3(0.f, 0.f, 30.f), 0.f);
    // Going forwards from 4 there is no higher number, so the direction flips and 3 is next. A gap
    // is not an end: at 2 in the route 1, 2, 4, 5 the number 3 is missing, and the soldier stays
    // at 2 without turning, although 1 and 4 exist.
    const struct {
        const char* what;
        std::vector<int> route;  // the numbers of the connected way points
        int at;
        bool backwards;
        int next;
        bool backwardsAfter;
    } cases[] = {
        {"forwards", {1, 2, 3, 4}, 2, false, 3, false},
        {"forwards at the last", {1, 2, 3, 4}, 4, false, 3, true},
        {"backwards", {1, 2, 3, 4}, 3, true, 2, true},
        {"backwards at the first", {1, 2, 3, 4}, 1, true, 2, false},
        {"no successor: it stays", {1, 2, 4, 5}, 2, false, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<game::AutoWayPoint*> points;
        for (int number : c.route) {
            points.push_back(GameObject::Create("Way Point")->AddComponent<game::AutoWayPoint>());
            points.back()->waypointNumber = number;
        }
        game::AutoWayPoint* at = nullptr;
        for (game::AutoWayPoint* p : points) {
            if (p->waypointNumber == c.at) at = p;
        }
        // The list also contains the point itself, so the choice has to go by number and not by
        // position in the list.
        for (game::AutoWayPoint* p : points) at->connected.emplace_back(p);
        // This flag is both input and result: PickNextWaypoint reads the direction from it and
        // flips it at the ends.
        soldier->countBackwards = c.backwards;
        EXPECT_EQ(soldier->PickNextWaypoint(at)->waypointNumber, c.next);
        EXPECT_EQ(soldier->countBackwards, c.backwardsAfter);
        for (game::AutoWayPoint* p : points) GameObject::DestroyImmediate(p->gameObject());
    }
}

TEST_F(SoldierWorld, ItTurnsTowardThePlayerAndShootsWithinFifteenAfterAimingAndOnlyTurnsUnderFive) {
    // At 4 the soldier is under its limit of 5 and just turns. At 10 it may shoot but still closes
    // in, and at 22 it has to come within 15 before it can shoot.
    const struct {
        float distance;
        bool advances;
    } cases[] = {{4.f, false}, {10.f, true}, {22.f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        game::AI* soldier = MakeSoldier(Vector3(0.f, 0.f, 30.f), 0.f);  // facing away from the player
        PlacePlayer(*soldier, c.distance);
        const Vector3 start = soldier->transform()->position();
        // The moment when angle and distance first both allow a shot; negative until then, so that
        // later frames do not overwrite it.
        float onTargetSince = -1.f;
        // RunUntil gives false if no shot falls within 6 s, and the checks below need the values
        // of a first shot.
        ASSERT_TRUE(rt.RunUntil(
            [&] {
                Vector3 to = Position() - soldier->transform()->position();
                to.y = 0.f;
                const bool onTarget = VectorMath::Angle(soldier->transform()->forward(), to) < 3.f &&
                                      VectorMath::Distance(Position(), soldier->transform()->position()) < 15.f;
                if (onTarget && onTargetSince < 0.f) onTargetSince = engine::Time::time();
                return trigger->fired > 0;
            },
            6.f));
        EXPECT_LT(trigger->angleAtFirstFire, 3.f);
        EXPECT_LT(trigger->distanceAtFirstFire, 15.f);
        // The pause between being on target and firing is the aiming time, about 0.35 s.
        EXPECT_NEAR(trigger->firstFireTime - onTargetSince, 0.35f, 0.05f) << "it aims before it shoots";
        // Horizontal movement alone, so that settling on the floor does not count as advancing.
        const float moved = Flat(start, soldier->transform()->position());
        if (c.advances) EXPECT_GT(moved, 1.f);
        else EXPECT_LT(moved, 0.1f);
        soldier->gameObject()->SetActive(false);
    }
}

TEST_F(SoldierWorld, AMineSetsItsChargeOffOnceAndNeverFires) {
    game::AI* soldier = MakeSoldier(Vector3(0.f, 0.f, 8.f), 180.f, [](game::AI& ai) { ai.Mine = true; });
    PlacePlayer(*soldier, 6.f);
    // Long enough for a repeated charge or a late shot to show up in the counts.
    rt.RunSeconds(6.f);
    EXPECT_TRUE(soldier->Exploded);
    EXPECT_EQ(trigger->exploded, 1);
    EXPECT_EQ(trigger->fired, 0);
}

TEST_F(SoldierWorld, ALostPlayerIsSearchedForWhereLastSeenUntilArrivalOrForThreeSeconds) {
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "open ground" : "a wall in the way");
        game::AI* soldier = MakeSoldier(Vector3(0.f, 0.f, 14.f), 180.f);
        // At 12 the player is well inside the standing sight range of 30.
        PlacePlayer(*soldier, 12.f);
        ASSERT_TRUE(rt.RunUntil([&] { return soldier->sawPlayer; }, 1.f));
        // One more frame lets the brain note where it saw the player.
        rt.RunFrames(1);
        // The remembered point lies 0.25 below the player's position.
        const Vector3 below = Position() - Vector3(0.f, 0.25f, 0.f);
        EXPECT_LT(VectorMath::Distance(soldier->lastVisiblePlayerPosition, below), 0.01f);
        // Copied now, because the brain's own field may change during the search.
        const Vector3 seenAt = soldier->lastVisiblePlayerPosition;
        // 12 + 110 = 122, beyond the 90 of a soldier that has seen the player. The player ends
        // near z = -108, still on the floor, which reaches to -120.
        Move(Position() + Vector3(0.f, 0.f, -110.f));  // far beyond even the sight of a soldier that saw it
        if (!reachable) {
            // The wall stands in the middle of the straight path to the last sighting, so the
            // soldier cannot arrive there.
            const Vector3 halfway = (soldier->transform()->position() + seenAt) * 0.5f;
            AddWall(Vector3(halfway.x, 1.5f, halfway.z), Vector3(8.f, 3.f, 1.f));
        }
        float searchFrom = -1.f;  // after the shot it may be in the middle of
        ASSERT_TRUE(rt.RunUntil(
            [&] {
                // The timeout begins at 3 and counts down, so the first value below 3 marks the
                // start of the search.
                if (searchFrom < 0.f && soldier->timeout < 3.f) searchFrom = engine::Time::time();
                // Dropping back to walking speed is the sign that the soldier has given up or
                // arrived.
                return soldier->speedAmt == soldier->walkSpeed;
            },
            6.f))
            << "the search ends";
        const float searched = engine::Time::time() - searchFrom;
        if (reachable) {
            // Arrival ends the search early, well before its three seconds are over.
            EXPECT_LT(Flat(soldier->transform()->position(), seenAt), 0.6f);
            EXPECT_LT(searched, 2.5f);
        } else {
            EXPECT_GT(Flat(soldier->transform()->position(), seenAt), 2.f);
            // Blocked by the wall, the soldier keeps trying until the full three seconds have run
            // out.
            EXPECT_NEAR(searched, 3.f, 0.1f);
        }
        // Holds for both endings: arriving early also uses up what is left of the timeout.
        EXPECT_LE(soldier->timeout, 0.f);
        soldier->gameObject()->SetActive(false);
        // Cuts the level back to its first two blocks, so that a wall added in this pass is gone
        // after the rebuild.
        level->blocks.resize(2);
        level->Rebuild();
    }
}

TEST_F(SoldierWorld, ItPushesLooseBodiesSidewaysOnly) {
    game::AI* soldier = MakeSoldier(Vector3(0.f, 0.f, 20.f), 0.f);
    // The pushed crate moves at five times the horizontal part of the move: 0.6 and 0.8 become 3
    // and 4, and the upward 0.2 is dropped. The last row has enough sideways movement, so it is
    // the downward -0.4 that prevents the push.
    const struct {
        const char* what;
        int layer;
        bool kinematic;
        Vector3 move;
        bool pushed;
    } cases[] = {
        {"a crate walked into", 0, false, {0.6f, 0.2f, 0.8f}, true},
        {"a crate on the player's layer", 11, false, {0.6f, 0.f, 0.8f}, false},
        {"a kinematic crate", 0, true, {0.6f, 0.f, 0.8f}, false},
        {"a crate stepped down on", 0, false, {0.f, -0.4f, 0.9f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* crate = GameObject::Create("Crate");
        crate->layer = c.layer;
        crate->transform()->SetPosition(Vector3(10.f, 5.f, 10.f));  // afloat: nothing else moves it
        auto* box = crate->AddComponent<engine::BoxCollider>();
        auto* body = crate->AddComponent<engine::Rigidbody>();
        body->isKinematic = c.kinematic;
        // Without gravity, a velocity found after the call comes from the push alone.
        body->useGravity = false;
        rt.RunFrames(1);
        // The hit is handed to the brain directly, so the direction of the move is exact and no
        // real collision is needed.
        soldier->OnControllerColliderHit(engine::ControllerColliderHit(
            soldier->controller.get(), box, crate->transform()->position(), Vector3(0.f, 0.f, -1.f), c.move, 0.1f));
        EXPECT_LT(VectorMath::Distance(body->velocity(), c.pushed ? Vector3(3.f, 0.f, 4.f) : Vector3(0.f)), 1e-5f);
        GameObject::DestroyImmediate(crate);
    }
}

TEST_F(SoldierWorld, ASpawnChanceBelowTheDrawRemovesTheSoldierAtOnce) {
    // A chance of 0.25 leaves 25 soldiers on average with a deviation of about 4.3, so 12 to 40 is
    // some three deviations to either side. Chances of 0 and 1 leave no room for luck and are
    // checked exactly.
    const struct {
        float chance;
        int least, most;  // soldiers left out of a hundred
    } cases[] = {{0.f, 0, 0}, {0.25f, 12, 40}, {1.f, 100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chance);
        // A Ref turns false once its object is destroyed, so survivors can be counted; a plain
        // pointer could not tell.
        std::vector<engine::Ref<game::AI>> soldiers;
        // Ten rows of ten, 3 apart, keep the capsules of radius 0.4 from touching.
        for (int i = 0; i < 100; ++i)
            soldiers.emplace_back(MakeSoldier(Vector3(float(i % 10) * 3.f, 0.f, 30.f + float(i / 10) * 3.f), 0.f,
                                              [&](game::AI& ai) { ai.randomSpawnChance = c.chance; }));
        // Gives the removals a frame to complete before the count.
        rt.RunFrames(1);
        int left = 0;
        for (auto& s : soldiers) left += static_cast<bool>(s);
        EXPECT_GE(left, c.least);
        EXPECT_LE(left, c.most);
        for (auto& s : soldiers)
            if (s) GameObject::DestroyImmediate(s->gameObject());
    }
}

}  // namespace
