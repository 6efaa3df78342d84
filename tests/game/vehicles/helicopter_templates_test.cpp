/*
 * Instantiates the shipped templates and checks that their parts fit together, in contrast to the
 * other helicopter tests that fly one built in code. The container with the patrol, search and
 * attack points is a separate object, so the helicopter has to find them by name, either through
 * its explicit set-up call or when it starts. The tests compare counts and references, then
 * inspect one bullet and one bomb from the pools. Changing the number of points, the pool sizes or
 * the body materials in a template means changing the numbers here.
 */
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/math/quaternion_math.h"
#include "tests/game/vehicles/helicopter_world.h"

namespace {

using namespace helicopter_test;

// The shipped helicopter beside the shipped container of its points, as a level places them.
struct HelicopterTemplates : ::testing::Test {
    engine::Runtime rt;
    GameObject* heli = nullptr;
    GameObject* aux = nullptr;

    void SetUp() override {
        std::string error;
        // Has to come before anything is instantiated; a failure stops the set-up here with the
        // installer's message.
        ASSERT_TRUE(engine::Content::Install(error)) << error;
        game_test::MakeRegistry();
        aux = engine::Templates::Instantiate("vehicles/HelicopterAuxObjects", Vector3(0.f, 0.f, 20.f),
                                             engine::QuaternionMath::Identity());
        ASSERT_NE(aux, nullptr);
        // The points are looked up by name, so the container gets the expected one whatever
        // Instantiate called it.
        aux->name = "HelicopterAuxObjects";
        heli = engine::Templates::Instantiate("vehicles/NPC-Helicopter", Vector3(0.f, 0.f, 20.f),
                                              engine::QuaternionMath::Identity());
        ASSERT_NE(heli, nullptr);
    }

    template <class T>
    T* Get() const {
        return heli->GetComponent<T>();
    }
};

TEST_F(HelicopterTemplates, TheSetUpFindsEveryPointAndTheTemplateWiresTheRest) {
    // No frame has run yet, so the references checked below come from the template or this call
    // and not from the components starting.
    Get<game::HelicopterStatesController>()->SetupHelicopter();
    const auto* states = Get<game::HelicopterStatesController>();
    EXPECT_EQ(states->HelicopterMovementI(), Get<game::HelicopterMovement>());
    EXPECT_EQ(states->HelicopterDamageI(), Get<game::HelicopterDamage>());
    EXPECT_EQ(Get<game::HelicopterMovement>()->waypointsList.size(), 4u);
    const auto* search = Get<game::HelicopterSearch>();
    EXPECT_EQ(search->searchingWaypointsList.size(), 4u);
    ASSERT_TRUE(search->searchingWaypointsParentTransform);
    EXPECT_EQ(search->searchingWaypointsParentTransform->gameObject()->name, "SearchingWaypointsParent");
    const auto* bombing = Get<game::HelicopterSecondaryAttack>();
    // Eight here, although the helicopter built in code for the other tests makes do with four.
    EXPECT_EQ(bombing->eightMovementPoints.size(), 8u);
    EXPECT_EQ(bombing->bombInstantiators.size(), 2u);
    EXPECT_TRUE(bombing->auxiliarParentTransform);
    const auto* attack = Get<game::HelicopterAttack>();
    EXPECT_TRUE(attack->ghostObject && attack->turretPointTransform && attack->turretGunTransform &&
                attack->bulletInstantiationTransform);
    const auto* damage = Get<game::HelicopterDamage>();
    EXPECT_EQ(damage->health, 1000.f);
    // Must match the number of body materials, because the flash uses these colours to put the
    // materials back.
    EXPECT_EQ(damage->helicopterOriginalColors.size(), 2u) << "one colour per body material";
    EXPECT_EQ(Get<game::HelicopterAnimations>()->GetFrontTiltDegrees(), 20.f);
    EXPECT_EQ(heli->layer, engine::LayerMask::NameToLayer("Vehicles")) << "where the player's shots reach it";
    EXPECT_TRUE(heli->CompareTag("Metal")) << "the shots ring on metal";
}

TEST_F(HelicopterTemplates, PlacedWithoutItsSetUpItFindsItsPointsByName) {
    // One frame is enough for the components to start, and with no set-up call before it that is
    // when the points must be found.
    rt.RunFrames(1);
    EXPECT_EQ(Get<game::HelicopterMovement>()->waypointsList.size(), 4u);
    EXPECT_EQ(Get<game::HelicopterSearch>()->searchingWaypointsList.size(), 4u);
    EXPECT_TRUE(Get<game::HelicopterSearch>()->searchingWaypointsParentTransform);
    EXPECT_EQ(Get<game::HelicopterSecondaryAttack>()->eightMovementPoints.size(), 8u);
    EXPECT_TRUE(Get<game::HelicopterSecondaryAttack>()->auxiliarParentTransform);
    // The aim point belongs under the helicopter itself, not in the container that holds the other
    // points.
    EXPECT_EQ(Get<game::HelicopterAttack>()->ghostObject->parent(), heli->transform()) << "its own aim point";
}

TEST_F(HelicopterTemplates, ItsPoolsHoldShotsThatKnowWhatTheyAre) {
    // The pools are filled when the helicopter starts, so they are read after a frame.
    rt.RunFrames(1);
    const auto* pool = Get<game::BulletPooling>();
    // These sizes are asserted and not merely expected, because the table below takes element 0 of
    // two of the lists.
    ASSERT_EQ(pool->bulletList.size(), 30u);
    ASSERT_EQ(pool->bombList.size(), 6u);
    ASSERT_EQ(pool->explosionList.size(), 10u);
    const struct {
        GameObject* shot;
        bool bomb;
    } cases[] = {{pool->bulletList[0].get(), false}, {pool->bombList[0].get(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bomb ? "bomb" : "bullet");
        ASSERT_NE(c.shot, nullptr);
        // Pooled shots wait inactive; activeSelf is also how the other tests tell whether a shot
        // is in use.
        EXPECT_FALSE(c.shot->activeSelf());
        auto* shot = c.shot->GetComponent<game::HelicopterBullet>();
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->isBomb, c.bomb);
        EXPECT_EQ(c.shot->layer, engine::LayerMask::NameToLayer("Ignore Raycast")) << "the sight rays pass it";
        // Each shot carries two colliders with separate jobs, so the trigger and the solid one are
        // checked apart; swapping the flags would still leave both present.
        auto* trigger = c.shot->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(trigger && trigger->isTrigger);
        auto* solid = c.shot->GetComponent<engine::SphereCollider>();
        ASSERT_TRUE(solid && !solid->isTrigger);
        // A bomb falls by gravity, while a bullet must keep a straight line.
        EXPECT_EQ(c.shot->GetComponent<engine::Rigidbody>()->useGravity, c.bomb);
    }
    // Checked last, so it covers errors recorded while the templates loaded as well as during the
    // frame.
    EXPECT_EQ(engine::Content::errorCount(), 0);
}

}  // namespace
