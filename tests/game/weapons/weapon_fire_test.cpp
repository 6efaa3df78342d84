/*
 * Fires weapons in a running game and checks what each shot costs, shows and hits. The tests build
 * on ArmedPlayer, which gives them simulated input, a clock to advance, weapons to hold and
 * targets to place. Some tests press the mouse button to cover the trigger logic; others call Fire
 * directly, where the interval and switch gates still apply, so time has to pass between two such
 * shots. Spread is set to zero wherever a shot must meet a placed target exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/player/smooth_mouse_look.h"
#include "game/weapons/apple_fall.h"
#include "game/weapons/breakable_object.h"
#include "game/weapons/character_damage.h"
#include "game/weapons/explosive_object.h"
#include "game/weapons/mine_explosion.h"
#include "tests/game/weapons/armed_player.h"

namespace {

using namespace game;
using weapons_test::ArmedPlayer;
using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

// A vehicle's receiver as the weapon reaches it: by its class name.
class FakeTank : public engine::Behaviour {
public:
    // A running sum, so damage delivered twice by one shot would show as double the expected
    // amount.
    float taken = 0.f;
    // Registers the method under its text name, so that it can be called without knowing this
    // class.
    static void Reflect(engine::Reflection<FakeTank>& r) { r.Method("ApplyDamage", &FakeTank::ApplyDamage); }
    void ApplyDamage(float damage) { taken += damage; }
};

class WeaponFiring : public ArmedPlayer {
protected:
    Weapon* rifle = nullptr;

    void SetUp() override {
        // The base set-up has to come first, because Hold works on the player and weapons it
        // prepares.
        ArmedPlayer::SetUp();
        rifle = Hold(WeaponID::AK47);
        ASSERT_NE(rifle, nullptr);
        ASSERT_EQ(rifle->id, WeaponID::AK47);
    }

    // The trigger held for that long, then released.
    void Pull(float seconds) {
        in.PressMouse(0);
        rt.RunSeconds(seconds);
        in.ReleaseMouse(0);
        // Two frames with the button up let the weapon notice the release, so the next Pull counts
        // as a new press.
        rt.RunFrames(2);
    }
};

TEST_F(WeaponFiring, EachFireModeSpendsItsShotsPerPress) {
    const struct {
        const char* mode;
        bool semiAuto, burstFire;
        int perPress;
    } cases[] = {
        {"semi-automatic: one per press however long it is held", true, false, 1},
        {"burst: exactly burstShots, then nothing until released", false, true, 3},
        {"automatic: one per fireRate while held", false, false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        rifle->semiAuto = c.semiAuto;
        rifle->burstFire = c.burstFire;
        // Refilled for each mode, because Shots is counted from 30 below.
        rifle->bulletsLeft = 30;
        Pull(0.98f);
        // Automatic fire depends on how frames fall against the interval, so it may be one shot
        // off ten; the counted modes have to match exactly.
        EXPECT_NEAR(Shots(rifle, 30), c.perPress, c.perPress == 10 ? 1 : 0);
        Pull(0.3f);
        // A second press doubles the total, 1 to 2 or 3 to 6, although it is much shorter than the
        // first. Automatic is left out because its count follows the time held.
        if (c.perPress != 10) {
            EXPECT_EQ(Shots(rifle, 30), 2 * c.perPress);
        }
        // A pause that keeps the last shot of this mode from holding back the first shot of the
        // next.
        rt.RunSeconds(0.5f);
    }
}

TEST_F(WeaponFiring, TheModeKeyCyclesSemiBurstAndAutomatic) {
    rifle->semiAuto = true;
    rifle->burstAndAuto = true;
    const struct {
        bool semiAuto, burstFire;
    } cycle[] = {{false, true}, {false, false}, {true, false}};
    for (const auto& mode : cycle) {
        in.Press(KeyCode::B);
        rt.RunFrames(3);  // a press is one switch however long the key is held
        in.Release(KeyCode::B);
        rt.RunFrames(2);
        EXPECT_EQ(rifle->semiAuto, mode.semiAuto);
        EXPECT_EQ(rifle->burstFire, mode.burstFire);
    }
}

// A shot shows the flash at alpha 0.4 to 0.5 and lights the muzzle; the flash fades by the mode's rate and
// the light holds for its delay, then dims out.
TEST_F(WeaponFiring, AShotFlashesAndLightsTheMuzzleThenBothFade) {
    auto* flash = rifle->muzzleFlash->gameObject()->GetComponent<engine::Renderer>();
    auto* light = rifle->muzzleLightObj->GetComponent<engine::Light>();
    ASSERT_TRUE(flash && light);
    EXPECT_FALSE(flash->enabled());
    EXPECT_FLOAT_EQ(rifle->muzzleFlashReduction, 6.5f);  // automatic
    rifle->Fire();
    EXPECT_TRUE(flash->enabled());
    EXPECT_GE(rifle->muzzleFlashColor.a, 0.4f);
    EXPECT_LE(rifle->muzzleFlashColor.a, 0.5f);
    // The tint on the material has to carry the same alpha as the weapon's own colour, or the fade
    // would not be seen.
    EXPECT_FLOAT_EQ(flash->material()->GetColor("_TintColor").a, rifle->muzzleFlashColor.a);
    EXPECT_TRUE(light->enabled());
    EXPECT_FLOAT_EQ(light->intensity, 8.f);
    rt.RunSeconds(0.05f);
    EXPECT_FLOAT_EQ(light->intensity, 8.f) << "the light holds for muzzleLightDelay";
    // A quarter of a second after the shot both must be disabled, not merely dim.
    rt.RunSeconds(0.2f);
    EXPECT_FALSE(flash->enabled());
    EXPECT_FALSE(light->enabled());
}

TEST_F(WeaponFiring, TheFlashFadesSlowerForSingleShotsAndPellets) {
    rifle->semiAuto = true;
    rifle->burstAndAuto = true;
    const float afterEachPress[] = {6.5f, 3.5f, 3.5f};  // to burst, to automatic, back to semi-automatic
    for (float reduction : afterEachPress) {
        in.Tap(KeyCode::B);
        rt.RunFrames(2);
        EXPECT_FLOAT_EQ(rifle->muzzleFlashReduction, reduction);
    }
    Weapon* shotgun = Hold(WeaponID::Shotgun);
    // Makes sure the rate below is measured on a weapon that fires several projectiles.
    ASSERT_GT(shotgun->projectileCount, 1);
    EXPECT_FLOAT_EQ(shotgun->muzzleFlashReduction, 2.f);
}

TEST_F(WeaponFiring, TheIntervalGateRefusesASecondShotInTheSameFrame) {
    // Sets the interval to one frame. The second Fire comes with no time passed and is refused, 30
    // to 29; one frame later the elapsed time equals the interval and the shot counts, 29 to 28.
    rifle->_values.fireRate = engine::Time::deltaTime();
    rifle->Fire();
    rifle->Fire();
    EXPECT_EQ(rifle->bulletsLeft, 29);
    rt.RunFrames(1);  // an interval of exactly one frame is not lost to rounding
    rifle->Fire();
    EXPECT_EQ(rifle->bulletsLeft, 28);
}

TEST_F(WeaponFiring, ASwitchBlocksFiringForItsWholeWindow) {
    weapons->SelectWeapon(WeaponID::M1911);
    rt.RunSeconds(0.5f);
    Weapon* pistol = weapons->activeWeapon.get();
    ASSERT_EQ(pistol->id, WeaponID::M1911);
    // Half a second in, the pistol is already the active weapon while the switch still runs;
    // without this check, the refused shot below could have another cause.
    ASSERT_TRUE(weapons->switching);
    pistol->Fire();
    EXPECT_EQ(pistol->bulletsLeft, 8);
    rt.RunSeconds(0.5f);
    EXPECT_FALSE(weapons->switching);
    pistol->Fire();
    EXPECT_EQ(pistol->bulletsLeft, 7);
}

TEST_F(WeaponFiring, EightPelletsSpendOneRoundOneKickAndEightCasts) {
    Weapon* shotgun = Hold(WeaponID::Shotgun);
    ASSERT_EQ(shotgun->id, WeaponID::Shotgun);
    // With no spread all eight pellets meet the target, which makes the damage exact.
    shotgun->shotSpread = 0.f;
    Stats* target = StatsTarget(5.f);
    rt.RunFrames(1);
    // The recoil is kept by the look component on the camera's parent, not on the camera.
    auto* look = engine::Camera::main()->transform()->parent()->gameObject()->GetComponent<SmoothMouseLook>();
    ASSERT_NE(look, nullptr);
    // Read before the shot, so that only the climb this shot adds is compared.
    const float recoilBefore = look->recoilY;
    shotgun->Fire();
    EXPECT_EQ(shotgun->bulletsLeft, 7);
    EXPECT_FLOAT_EQ(target->health, 1000.f - 8.f * static_cast<float>(shotgun->damage()));
    // One kick climbs the view by up x viewClimbUp, up being 1.5 to 2 times kickUp x 1.75, an eighth of it.
    const float climb = look->recoilY - recoilBefore;
    // With this unit one kick lies between 1.5 and 2. A kick for each of the eight pellets would
    // come to at least 12, far above the upper bound.
    const float oneKick = shotgun->kickUp * 1.75f * 0.125f * shotgun->viewClimbUp;
    EXPECT_GE(climb, 1.5f * oneKick - 1e-4f);
    EXPECT_LE(climb, 2.f * oneKick + 1e-4f);
}

// What one shot does to a target by the layer of the object it hits.
TEST_F(WeaponFiring, TheLayerOfWhatIsHitChoosesTheReceiver) {
    engine::TypeRegistry::Info<FakeTank>();
    // The vehicle case finds its receiver by class name, so the double has to answer to this one.
    game_test::NameAs<FakeTank>("TankDamaged");
    rifle->shotSpread = 0.f;
    const float damage = static_cast<float>(rifle->damage());

    GameObject* apple = Target(4.f, Weapon::kAppleLayer);
    auto* appleBody = apple->AddComponent<engine::Rigidbody>();
    // Gravity starts off, so finding it on after the shot shows that the hit made the apple fall.
    appleBody->useGravity = false;
    apple->AddComponent<AppleFall>();

    GameObject* soldier = Target(4.f, Weapon::kCharacterLayer);
    auto* soldierPoints = soldier->AddComponent<CharacterDamage>();
    // The soldier carries both receivers, and one shot must take the same damage from each, 100 -
    // damage.
    auto* soldierStats = soldier->AddComponent<Stats>();

    GameObject* tank = Target(4.f, Weapon::kVehicleLayer);
    auto* tankDamage = tank->AddComponent<FakeTank>();

    GameObject* crate = Target(4.f, Weapon::kPropLayer);
    auto* crateDamage = crate->AddComponent<BreakableObject>();

    GameObject* wall = Target(4.f, 0);
    auto* wallStats = wall->AddComponent<Stats>();

    // Below a water surface: the second ray carries on to the soldier under it.
    GameObject* water = Target(2.f, Weapon::kWaterLayer, "Water");
    water->tag = "Water";
    // A slab half a unit deep at distance 2, well in front of the diver at 5, so the ray meets the
    // water first.
    water->GetComponent<engine::BoxCollider>()->size = Vector3(2.f, 2.f, 0.5f);
    GameObject* diver = Target(5.f, Weapon::kCharacterLayer);
    auto* diverStats = diver->AddComponent<Stats>();

    GameObject* all[] = {apple, soldier, tank, crate, wall, water, diver};
    // Most targets stand at the same distance in the line of fire, so they start inactive and each
    // case shows just its own; otherwise one would shield another.
    for (GameObject* go : all) go->SetActive(false);
    rt.RunFrames(1);

    const struct {
        const char* what;
        std::vector<GameObject*> shown;
        std::function<bool()> hurt;
    } cases[] = {
        {"9: the apple falls", {apple}, [&] { return appleBody->useGravity; }},
        {"13: both the soldier's hit points and its stats",
         {soldier},
         [&] { return soldierPoints->hitPoints == 100.f - damage && soldierStats->health == 100.f - damage; }},
        {"29: the vehicle's receiver by its class name", {tank}, [&] { return tankDamage->taken == damage; }},
        {"30: the breakable prop", {crate}, [&] { return crateDamage->hitPoints == 150.f - damage; }},
        {"another layer: nothing", {wall}, [&] { return wallStats->health == 100.f; }},
        {"18 with the tag Water: the ray goes on below", {water, diver}, [&] { return diverStats->health == 100.f - damage; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (GameObject* go : c.shown) go->SetActive(true);
        // The shown objects get two frames in the running world before the ray is cast.
        rt.RunFrames(2);
        rifle->Fire();
        rt.RunFrames(1);
        EXPECT_TRUE(c.hurt());
        for (GameObject* go : c.shown) go->SetActive(false);
        // Lets the fire interval run out; a Fire that came too soon would be refused and the next
        // case would fail for the wrong reason.
        rt.RunSeconds(0.2f);
    }
}

TEST_F(WeaponFiring, AHitPushesALooseBodyAlongTheShot) {
    rifle->shotSpread = 0.f;
    // Layer 0 takes no damage in the test above, yet a rigidbody on it is still pushed.
    auto* crate = Target(4.f, 0)->AddComponent<engine::Rigidbody>();
    rt.RunFrames(1);
    rifle->Fire();
    rt.RunFrames(3);
    // The shot travels along +z, so the push has to show on that axis.
    EXPECT_GT(crate->velocity().z, 0.5f);
}

TEST_F(WeaponFiring, AMeleeSwingReachesAStatsTargetAfterItsDelay) {
    Weapon* machete = Hold(WeaponID::Machete);
    ASSERT_EQ(machete->id, WeaponID::Machete);
    Stats* target = StatsTarget(2.f);
    rt.RunFrames(1);
    machete->Fire();
    EXPECT_EQ(target->health, 1000.f);  // the blade is still swinging
    // The hit lands meleeSwingDelay after Fire, not at once; the extra 0.05 s carries the check
    // safely past that moment.
    rt.RunSeconds(machete->meleeSwingDelay + 0.05f);
    EXPECT_EQ(target->health, 1000.f - static_cast<float>(machete->damage()));
    EXPECT_EQ(machete->bulletsLeft, machete->bulletsPerClip);  // a swing spends nothing
}

}  // namespace
