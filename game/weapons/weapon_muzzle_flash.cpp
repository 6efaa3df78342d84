/*
 * Lights, fades and hides a weapon's muzzle flash. MuzzFlash starts the flash and its light,
 * FadeMuzzleFlash dims both by elapsed time on later calls, and HideMuzzleFlash cuts them off at
 * once. The fading alpha lives in muzzleFlashColor between calls, and a disabled renderer or light
 * is skipped by the fade.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"

namespace game {

namespace {
constexpr float kMuzzleLightIntensity = 8.f;
constexpr const char* kTint = "_TintColor";

engine::Renderer* FlashRenderer(const engine::Ref<engine::Transform>& flash) {
    return flash ? flash->gameObject()->GetComponent<engine::Renderer>() : nullptr;
}

engine::Light* MuzzleLight(const engine::Ref<engine::GameObject>& light) {
    return light ? light->GetComponent<engine::Light>() : nullptr;
}
}  // namespace

float Weapon::FlashReduction(bool singleShots) const {
    if (projectileCount > 1) return 2.f;
    return singleShots ? 3.5f : 6.5f;
}

void Weapon::MuzzFlash() {
    engine::Renderer* flash = FlashRenderer(muzzleFlash);
    if (!flash) return;
    const bool submerged = Submerged();
    // Under water the light is not lit, though the flash itself still shows.
    if (engine::Light* light = MuzzleLight(muzzleLightObj); light && !submerged) {
        light->intensity = kMuzzleLightIntensity;
        light->SetEnabled(true);
    }
    muzzleFlashColor = submerged && playerWeapons ? playerWeapons->waterMuzzleFlashColor : engine::Color::white();
    // Replaces whatever alpha the chosen colour carried, so each flash starts between 0.4 and 0.5.
    muzzleFlashColor.a = engine::Random::Range(0.4f, 0.5f);
    flash->material()->SetColor(kTint, muzzleFlashColor);
    muzzleFlash->Rotate(engine::Vector3(0.f, 0.f, 1.f), engine::Random::Range(0.f, 360.f));
    flash->SetEnabled(true);
}

void Weapon::FadeMuzzleFlash() {
    const float dt = engine::Time::deltaTime();
    if (engine::Renderer* flash = FlashRenderer(muzzleFlash); flash && flash->enabled()) {
        // The reduction is alpha per second: at 2, a flash starting at 0.5 is gone after a quarter
        // of a second.
        muzzleFlashColor.a -= muzzleFlashReduction * dt;
        flash->material()->SetColor(kTint, muzzleFlashColor);
        if (muzzleFlashColor.a <= 0.f) flash->SetEnabled(false);
    }
    engine::Light* light = MuzzleLight(muzzleLightObj);
    if (!light || !light->enabled() || light->intensity <= 0.f) return;
    // The light holds its intensity until muzzleLightDelay has passed since shootStartTime, while
    // the flash above fades without waiting.
    if (engine::Time::time() - shootStartTime < muzzleLightDelay) return;
    light->intensity = std::max(0.f, light->intensity - muzzleLightReduction * dt);
    if (light->intensity <= 0.f) light->SetEnabled(false);
}

void Weapon::HideMuzzleFlash() {
    if (engine::Renderer* flash = FlashRenderer(muzzleFlash)) flash->SetEnabled(false);
    if (engine::Light* light = MuzzleLight(muzzleLightObj)) light->SetEnabled(false);
}

}  // namespace game
