#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/render/sprite.h"

namespace game {

// A weapon's picture on a UI image: in colour once the weapon is unlocked, grey before. A screen fills the
// index and the flag, then calls SetWeapon (or a UI event does).
class WeaponImageSwap : public engine::Behaviour {
public:
    int32_t m_Index = 0;
    bool m_WeaponUnlocked = false;
    std::vector<std::shared_ptr<engine::Sprite>> m_Grey;
    std::vector<std::shared_ptr<engine::Sprite>> m_Colour;

    static void Reflect(engine::Reflection<WeaponImageSwap>& r);

    // An index outside the chosen list leaves the picture as it is, with a logged error.
    void SetWeapon();
};

}  // namespace game
