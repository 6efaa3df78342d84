/*
 * Exposes the blip's edge mode and target to reflection and registers the component; it has no
 * logic of its own.
 */
#include "game/enemies/nav_blip_reference.h"

#include "engine/core/transform.h"

namespace game {

void NavBlipReference::Reflect(engine::Reflection<NavBlipReference>& r) {
    r.Field("m_EdgeMode", &NavBlipReference::m_EdgeMode).Field("m_NavBlipReference", &NavBlipReference::m_NavBlipReference);
}

ENGINE_REGISTER_COMPONENT(NavBlipReference);

}  // namespace game
