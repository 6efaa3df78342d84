#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// Ties a radar blip to the enemy or vehicle it shows.
class NavBlipReference : public engine::Behaviour {
public:
    bool m_EdgeMode = false;  // out of range it stays on the rim instead of hiding
    engine::Ref<engine::Transform> m_NavBlipReference;

    static void Reflect(engine::Reflection<NavBlipReference>& r);
};

}  // namespace game
