/*
 * Checks the small components that react to a hit, a touch or leaving a volume, one or two tests
 * for each. Damage reaches them by a direct call or by a message sent under a method name, and
 * DamageLog and FallListener stand at the receiving end to record what arrived. Contacts need the
 * runtime to step, so a test moves an object, runs a few frames and only then looks at the result.
 * Objects under test get their fields before the frame in which they start to act.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "game/weapons/apple_fall.h"
#include "game/weapons/attack_limb.h"
#include "game/weapons/breakable_object.h"
#include "game/weapons/explosion_destroy.h"
#include "game/weapons/kill_on_exit.h"
#include "game/weapons/lean_collider_damage.h"
#include "tests/game/core/core_test_support.h"
#include "game/frontend/ui_manager.h"
#include "game/weapons/ufps__damage_sender.h"
#include "game/weapons/ufps_damage_sender.h"
#include "tests/game/weapons/receiver_world.h"

namespace {

using namespace game;
using engine::GameObject;
using engine::Vector3;
using weapons_test::DamageLog;

// Damage messages find their target by method name through the Reflect table, so the type is
// registered for the tests that send them.
ENGINE_REGISTER_COMPONENT(DamageLog);

// The save-me button as the fall volume sees it.
struct FallListener : engine::Behaviour {
    int falls = 0;
    static void Reflect(engine::Reflection<FallListener>& r) { r.Method("FallingDown", &FallListener::FallingDown); }
    void FallingDown() { ++falls; }
};
ENGINE_REGISTER_COMPONENT(FallListener);

// The base class is built first, so the runtime exists when the crate is created, and the crate
// exists before the renderer and the sound are added to it.
struct Breakable : weapons_test::ReceiverWorld {
    GameObject* crate = Box("Crate", Vector3(0.f));
    engine::MeshRenderer* mesh = crate->AddComponent<engine::MeshRenderer>();
    engine::AudioSource* sound = Sound(crate);

    // The emitter is added before BreakableObject, so that the component can find it when it
    // starts. Emission is off, so no particle exists before the break, and equal minimum and
    // maximum values fix the burst at 5 particles living 0.5 s.
    BreakableObject* Make(bool withParticles) {
        if (withParticles) {
            auto* emitter = crate->AddComponent<engine::ParticleEmitter>();
            emitter->SetEmit(false);
            emitter->minEmission = emitter->maxEmission = 5.f;
            emitter->minEnergy = emitter->maxEnergy = 0.5f;
        }
        auto* breakable = crate->AddComponent<BreakableObject>();
        rt.RunFrames(1);
        return breakable;
    }
};

TEST(BreakableObject, BreaksOnceWhenItsHitPointsRunOut) {
    Breakable w;
    BreakableObject* crate = w.Make(true);
    // 100 points leave the crate whole and 50 more break it, so its default hit points are above
    // 100 and at most 150.
    crate->ApplyDamage(100.f);
    EXPECT_FALSE(crate->broken);
    EXPECT_TRUE(w.mesh->enabled());
    crate->ApplyDamage(50.f);
    EXPECT_TRUE(crate->broken);
    EXPECT_FALSE(w.mesh->enabled());
    EXPECT_FALSE(w.crate->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(w.sound->isPlaying());
    // The pitch varies from break to break, so the test accepts a range instead of one value.
    EXPECT_GE(w.sound->pitch, 0.95f);
    EXPECT_LE(w.sound->pitch, 1.f);
    EXPECT_EQ(crate->breakParticles->particleCount(), 5);
    crate->ApplyDamage(10.f);  // a second hit on the pieces bursts nothing more
    EXPECT_EQ(crate->breakParticles->particleCount(), 5);
}

TEST(BreakableObject, GoesOnceItsParticlesAreGoneAndWithoutThemStaysHidden) {
    const struct {
        bool particles;
        bool thereLater;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.particles ? "with particles" : "without particles");
        Breakable w;
        engine::Ref<GameObject> crate = w.crate;
        w.Make(c.particles)->ApplyDamage(150.f);
        // At 0.3 s the burst is still alive, so the crate is hidden but present in both rows. At
        // 2.3 s the particles are long gone: the crate that had them is removed, while the one
        // without stays.
        w.rt.RunSeconds(0.3f);  // the particles live half a second
        ASSERT_TRUE(crate);
        EXPECT_FALSE(w.mesh->enabled());
        w.rt.RunSeconds(2.f);
        EXPECT_EQ(static_cast<bool>(crate), c.thereLater);
    }
}

TEST(AppleFall, AHitOrATouchLetsItFallOnce) {
    weapons_test::ReceiverWorld w;
    GameObject* apple = w.Box("Apple", Vector3(0.f, 5.f, 0.f), 9, Vector3(0.2f));
    auto* body = apple->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    engine::AudioSource* sound = w.Sound(apple);
    auto* fall = apple->AddComponent<AppleFall>();
    w.rt.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(apple->transform()->position().y, 5.f);

    fall->ApplyDamage(1.f);
    EXPECT_TRUE(body->useGravity);
    EXPECT_TRUE(sound->isPlaying());
    // Stopping the sound makes a replay visible: if the second hit started it again, isPlaying()
    // would be true.
    sound->Stop();
    fall->ApplyDamage(1.f);
    EXPECT_FALSE(sound->isPlaying());  // already falling: no second sound
    w.rt.RunSeconds(0.5f);
    // Half a second of free fall at 9.81 m/s² covers about 1.2 units, which takes the apple from 5
    // to about 3.8.
    EXPECT_LT(apple->transform()->position().y, 4.f);

    GameObject* other = w.Box("Apple2", Vector3(3.f, 1.f, 0.f), 9, Vector3(0.2f));
    auto* otherBody = other->AddComponent<engine::Rigidbody>();
    otherBody->useGravity = false;
    other->AddComponent<AppleFall>();
    // The second apple gets no damage call. The stick starts 0.3 below its underside and rises at
    // 5 m/s, so the touch alone must switch gravity on.
    w.Box("Stick", Vector3(3.f, 0.5f, 0.f), 0, Vector3(0.2f))->AddComponent<engine::Rigidbody>()->SetVelocity(
        Vector3(0.f, 5.f, 0.f));
    w.rt.RunSeconds(0.5f);
    EXPECT_TRUE(otherBody->useGravity);
}

TEST(ExplosionDestroy, PutsItsObjectAwayAfterEachEnable) {
    weapons_test::ReceiverWorld w;
    GameObject* blast = GameObject::Create("Blast");
    blast->SetActive(false);  // as content does: the field is set before the first enable
    blast->AddComponent<ExplosionDestroy>()->secondsToDestroy = 1.f;
    blast->SetActive(true);
    w.rt.RunSeconds(0.9f);
    EXPECT_TRUE(blast->activeSelf());
    w.rt.RunSeconds(0.2f);
    EXPECT_FALSE(blast->activeSelf());
    // The second enable has to start a full new second. If time from the first round still
    // counted, the blast would be gone before the 0.9 s check.
    blast->SetActive(true);  // taken from the pool again
    w.rt.RunSeconds(0.9f);
    EXPECT_TRUE(blast->activeSelf());
    w.rt.RunSeconds(0.2f);
    EXPECT_FALSE(blast->activeSelf());
}

TEST(AttackLimb, SwitchesItsColliderForAStrike) {
    weapons_test::ReceiverWorld w;
    GameObject* fist = w.Box("Fist", Vector3(0.f));
    auto* limb = fist->AddComponent<AttackLimb>();
    limb->type = eAttackLimb::Foot_R;
    EXPECT_EQ(limb->Type(), eAttackLimb::Foot_R);
    limb->Enable(false);
    EXPECT_FALSE(fist->GetComponent<engine::BoxCollider>()->enabled());
    limb->Enable(true);
    EXPECT_TRUE(fist->GetComponent<engine::BoxCollider>()->enabled());
    GameObject::Create("Bare")->AddComponent<AttackLimb>()->Enable(true);  // no collider: nothing to switch
}

TEST(DamageSenders, TheRaySendsUpThroughTheParentsOfWhatItHits) {
    weapons_test::ReceiverWorld w;
    GameObject* soldier = GameObject::Create("Soldier");
    // The log sits on the soldier while the ray hits the arm, so an entry proves that the message
    // climbed to the parent.
    auto* log = soldier->AddComponent<DamageLog>();
    GameObject* arm = w.Box("Arm", Vector3(0.f, 0.f, 2.f), 13);
    // Passing true keeps the arm's world position, so it remains two units in front of the hand.
    arm->transform()->SetParent(soldier->transform(), true);
    GameObject* hand = GameObject::Create("Hand");
    auto* sender = hand->AddComponent<UFPS_DamageSender>();
    // The mask has one bit per layer, and bit 13 matches the layer given to the arm.
    sender->mask = 1 << 13;
    sender->hitSound = engine::AudioClip::Create("Thud", 0.2f);
    hand->AddComponent<engine::AudioSource>()->playOnAwake = false;

    sender->SendDamage(30.f);
    EXPECT_EQ(log->calls, std::vector<std::string>{"Damage 30"});
    // The arm's near face is at z = 1.5, so a reach of 1 falls short. The reach of 2.1 below would
    // do, which leaves the mask as the only reason for the last miss.
    sender->maxDistance = 1.f;  // out of reach
    sender->SendDamage(30.f);
    sender->maxDistance = 2.1f;
    sender->mask = 1 << 12;  // another layer
    sender->SendDamage(30.f);
    EXPECT_EQ(log->calls.size(), 1u);
}

TEST(DamageSenders, TheVolumeHitsWhatEntersAndGoes) {
    weapons_test::ReceiverWorld w;
    GameObject* volume = w.Box("Spikes", Vector3(0.f));
    volume->GetComponent<engine::BoxCollider>()->isTrigger = true;
    auto* sender = volume->AddComponent<UFPSDamageSender>();
    sender->damage = 25.f;
    // This Ref watches the volume, not the walker: the volume removes itself after dealing its
    // damage.
    engine::Ref<GameObject> alive = volume;

    GameObject* walker = w.Box("Walker", Vector3(0.f, 0.f, 3.f));
    walker->AddComponent<engine::Rigidbody>()->useGravity = false;
    auto* log = walker->AddComponent<DamageLog>();
    // At z = 3 the boxes are two units apart, so these frames show that nothing is sent without an
    // overlap.
    w.rt.RunFrames(2);
    EXPECT_TRUE(log->calls.empty());
    walker->transform()->SetPosition(Vector3(0.f));
    w.rt.RunFrames(3);
    // Three frames of overlap still give a single entry, since the damage is dealt on entering.
    EXPECT_EQ(log->calls, std::vector<std::string>{"Damage 25"});
    EXPECT_FALSE(alive);
}

TEST(KillOnExit, APlayerLeavingTheLevelIsOfferedTheSaveMe) {
    weapons_test::ReceiverWorld w;
    auto* ui = GameObject::Create("UI")->AddComponent<UIManager>();
    GameObject* panel = GameObject::Create("SaveMe");
    // The panel and the button are separate listeners, so the test can tell showing the one from
    // sending FallingDown to the other.
    ui->saveMe = panel->AddComponent<FallListener>();
    panel->SetActive(false);
    auto* button = GameObject::Create("SaveLife")->AddComponent<FallListener>();
    ui->m_SaveLifeButton = button;
    GameObject* level = w.Box("Bounds", Vector3(0.f), 0, Vector3(20.f));
    level->GetComponent<engine::BoxCollider>()->isTrigger = true;
    level->AddComponent<KillOnExit>();

    const struct {
        const char* tag;
        int falls;
    } cases[] = {{"Untagged", 0}, {"Player", 1}};
    // The button's count and the panel's state carry over between the rows, so the untagged
    // walker, which must change nothing, has to come before the player.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        GameObject* walker = w.Box("Walker", Vector3(0.f));
        walker->tag = c.tag;
        walker->AddComponent<engine::Rigidbody>()->useGravity = false;
        // The walker has to be registered inside the volume first, because an exit is reported
        // only after an entry.
        w.rt.RunFrames(2);
        // The volume reaches 10 units from its centre, so y = -50 is far outside.
        walker->transform()->SetPosition(Vector3(0.f, -50.f, 0.f));
        w.rt.RunFrames(2);
        EXPECT_EQ(button->falls, c.falls);
        EXPECT_EQ(panel->activeSelf(), c.falls > 0);
    }
}

TEST(LeanColliderDamage, PassesWholePointsToThePlayer) {
    weapons_test::ReceiverWorld w;
    game_test::MakeRegistry();
    auto* lean = GameObject::Create("LeanCollider")->AddComponent<LeanColliderDamage>();
    w.rt.RunFrames(1);
    lean->ApplyDamage(12.9f);  // no player yet: nothing to pass on

    engine::TypeRegistry::Info<weapons_test::FakePlayer>();
    // The player is looked up by class name, so the fake takes the name FPSPlayer before its
    // component is created and added to the Locator.
    game_test::NameAs<weapons_test::FakePlayer>("FPSPlayer");
    auto* player = GameObject::Create("Player")->AddComponent<weapons_test::FakePlayer>();
    Locator::Add(player);
    // This collider is made after the player was registered, so one is there to be found from its
    // first frame.
    auto* late = GameObject::Create("LeanCollider")->AddComponent<LeanColliderDamage>();
    w.rt.RunFrames(1);
    late->gameObject()->SendMessage("ApplyDamage", 12.9f);
    // The fraction is cut off, not rounded: 12.9 arrives as 12. The single entry also shows that
    // the earlier call without a player was dropped and not kept for later.
    EXPECT_EQ(player->calls, std::vector<std::string>{"ApplyDamage 12"});
}

}  // namespace
