/*
 * Checks how the sight moves the weapon model and the two cameras for zoom, sprint, recoil and
 * turning. The tests drive it through simulated input or by writing its fields, let the runtime
 * advance by frames or seconds, then compare the sight's state with the expected pose or view.
 * Elapsed time matters throughout, because the values ease towards their targets instead of
 * jumping. Sound checks read a shared audio log, so a test that counts sounds empties it first.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/player/smooth_mouse_look.h"
#include "game/weapons/gun_sway.h"
#include "game/weapons/ironsights.h"
#include "tests/game/weapons/armed_player.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::KeyCode;
using engine::Time;
using engine::Vector3;
using game::Ironsights;
using game::WeaponID;

// The armed player with its sight, both cameras and the sounds the sight plays.
class IronsightsTest : public weapons_test::ArmedPlayer {
protected:
    Ironsights* sights = nullptr;
    Camera* main = nullptr;
    Camera* weaponCamera = nullptr;

    void SetUp() override {
        ArmedPlayer::SetUp();
        sights = body->GetComponent<Ironsights>();
        ASSERT_NE(sights, nullptr);
        main = Camera::main();
        weaponCamera = sights->WeapCameraObj->GetComponent<Camera>();
    }

    // Matches on the clip's name and counts every kind of event, unlike a check limited to clips
    // played at a point. The clip is dereferenced, so it must be set.
    int Sounds(const std::shared_ptr<engine::AudioClip>& clip) const {
        int count = 0;
        for (const auto& e : engine::AudioSystem::Current().events()) count += e.clip == clip->name;
        return count;
    }

    // Zoom(true) returns with the button still down, so the sight stays up until Zoom(false). The
    // 0.6 s lets the view come close to its target before it is read.
    void Zoom(bool on) {
        if (on) in.PressMouse(1);
        else in.ReleaseMouse(1);
        rt.RunSeconds(0.6f);
    }
};

TEST_F(IronsightsTest, StandingViewIsTheDefaultAndTheWeaponCameraFollowsAFrameLate) {
    EXPECT_NEAR(main->fieldOfView, 75.f, 0.05f);
    EXPECT_NEAR(weaponCamera->fieldOfView, 55.f, 0.05f);
    in.Press(KeyCode::W);
    in.Press(KeyCode::LeftShift);
    rt.RunSeconds(0.5f);
    // Sampled before the extra frame because the weapon camera is set from the main view of the
    // frame before, less 20: a standing view of 75 gives 55. While the view is still widening, a
    // sample taken after the frame would not match.
    const float before = main->fieldOfView;
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(weaponCamera->fieldOfView, before - 20.f);
    rt.RunSeconds(1.5f);
    EXPECT_NEAR(main->fieldOfView, 85.f, 0.1f) << "sprinting forward widens the view";
}

// Paused, on a zero frame or with no weapon in hand, the model and the view stay where they are.
TEST_F(IronsightsTest, NothingMovesWhilePausedOnAZeroFrameOrWithoutAWeapon) {
    // W stays down through both cases, so the model and view have to hold still despite movement
    // input.
    in.Press(KeyCode::W);
    rt.RunSeconds(0.3f);
    const struct {
        const char* why;
        float timeScale;
        bool weapon;
    } cases[] = {{"paused", 0.f, true}, {"no weapon", 1.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Time::SetTimeScale(c.timeScale);
        // Kept so the weapon can be put back at the end of the pass. The time scale is restored
        // there too, so one case cannot leak into the next.
        engine::Ref<game::Weapon> held = sights->weapon;
        if (!c.weapon) sights->weapon = {};
        const Vector3 at = sights->gun->localPosition();
        const float fov = main->fieldOfView;
        rt.RunFrames(10);
        EXPECT_EQ(sights->gun->localPosition(), at);
        EXPECT_EQ(main->fieldOfView, fov);
        sights->weapon = held;
        Time::SetTimeScale(1.f);
    }
}

TEST_F(IronsightsTest, ZoomingHalvesBothLookSensitivitiesAndPlaysTheSightsOnceEachWay) {
    game::Weapon* rifle = Hold(WeaponID::AK47);
    // A second look component beside the one the sight already has. Giving it a sensitivity of 3
    // makes the expected values 1.5 while zoomed and 3 again afterwards.
    auto* aiming = GameObject::Create("Aiming Look")->AddComponent<game::SmoothMouseLook>();
    aiming->sensitivity = 3.f;
    sights->AimingSmoothMouseLookComponent = aiming;
    engine::AudioSystem::Current().ClearEvents();
    Zoom(true);
    for (game::SmoothMouseLook* look : {sights->SmoothMouseLook.get(), aiming})
        EXPECT_FLOAT_EQ(look->sensitivityAmt, look->sensitivity * 0.5f);
    EXPECT_NEAR(main->fieldOfView, rifle->fov(), 0.5f);
    Zoom(false);
    for (game::SmoothMouseLook* look : {sights->SmoothMouseLook.get(), aiming})
        EXPECT_FLOAT_EQ(look->sensitivityAmt, look->sensitivity);
    EXPECT_EQ(Sounds(sights->sightsUpSnd), 1);
    EXPECT_EQ(Sounds(sights->sightsDownSnd), 1);
}

TEST_F(IronsightsTest, BladesAndBareHandsNeverZoomNorSoundTheSights) {
    for (WeaponID id : {WeaponID::Machete, WeaponID::Unarmed}) {
        SCOPED_TRACE(game::ToString(id));
        Hold(id);
        // Emptied after the weapon is in hand, so the counts cover just the press and release that
        // follow.
        engine::AudioSystem::Current().ClearEvents();
        Zoom(true);
        Zoom(false);
        EXPECT_EQ(Sounds(sights->sightsUpSnd), 0);
        EXPECT_EQ(Sounds(sights->sightsDownSnd), 0);
        EXPECT_NEAR(main->fieldOfView, 75.f, 0.1f);
    }
}

// A shot pushes the model back by its kick for 0.1 s; it then eases back with 0.25 s smoothing.
TEST_F(IronsightsTest, RecoilKicksTheModelBackThenEasesItHome) {
    game::Weapon* pistol = Hold(WeaponID::M1911);
    const float rest = sights->gun->localPosition().z;
    // Stamping the start time is enough to begin the kick, with no mouse press involved.
    pistol->shootStartTime = Time::time();
    // At 0.08 s the 0.1 s kick is still on, so the target is the full kick. Another 0.05 s makes
    // 0.13 s, past its end, and the target drops to zero while zPosRec is still on its way back.
    rt.RunSeconds(0.08f);
    EXPECT_FLOAT_EQ(sights->zPosRecNext, pistol->kickBackAmtUnzoom);
    EXPECT_LT(sights->gun->localPosition().z, rest);
    rt.RunSeconds(0.05f);
    EXPECT_EQ(sights->zPosRecNext, 0.f);
    const float kicked = sights->zPosRec;
    rt.RunSeconds(0.25f);
    // The kick moves the model towards lower z, so a growing zPosRec means it is returning.
    EXPECT_GT(sights->zPosRec, kicked);
    rt.RunSeconds(1.f);
    EXPECT_NEAR(sights->gun->localPosition().z, rest, 1e-3f);
}

// Turning right swings the weapon the other way, never further than the sway allows, and it settles back once
// the view holds still.
TEST_F(IronsightsTest, TheWeaponLagsBehindATurnAndSettlesBack) {
    auto* sway = body->GetComponent<game::GunSway>();
    ASSERT_NE(sway, nullptr);
    // A steady turn over 30 frames gives the lag time to build past half the swing. The movement
    // has no vertical part, which is why raise has to stay at zero.
    for (int frame = 0; frame < 30; ++frame) {
        in.MoveMouseBy(engine::Vector2(20.f, 0.f));
        rt.RunFrames(1);
    }
    EXPECT_LT(sights->side, -0.5f * sway->swingAmt);
    // The limit is negative on this side, so staying within it means not falling below -swingAmt;
    // the small margin allows for float rounding.
    EXPECT_GE(sights->side, -sway->swingAmt - 1e-5f);
    EXPECT_NEAR(sights->raise, 0.f, 1e-5f);
    rt.RunSeconds(1.f);
    EXPECT_NEAR(sights->side, 0.f, 1e-3f);
}

}  // namespace
