#pragma once
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// A weapon's picture and ammunition count side by side, as the pause menu lists them.
struct WeaponSelectionObj {
    engine::Ref<engine::Image> WeaponImg;
    engine::Ref<engine::Text> WeaponAmmo;

    static void Reflect(engine::Reflection<WeaponSelectionObj>& r) {
        r.Field("WeaponImg", &WeaponSelectionObj::WeaponImg).Field("WeaponAmmo", &WeaponSelectionObj::WeaponAmmo);
    }
};

}  // namespace game
