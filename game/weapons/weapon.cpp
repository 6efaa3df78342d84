#include "game/weapons/weapon.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "game/weapons/weapon_stats.h"

namespace game {

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void Weapon::Reflect(engine::Reflection<Weapon>& r) {
    r.Field("id", &Weapon::id).Field("stats", &Weapon::stats).Field("_values", &Weapon::_values)
        .Field("attachmentManager", &Weapon::attachmentManager).Method("SetID", &Weapon::SetID);
}

void Weapon::SetCurrentValues() {
    if (!stats) return;
    _values = stats->GetValues(_values, attachmentManager);
}

void Weapon::SetID() {
    const std::string object = Lower(gameObject()->name);
    if (object.empty()) return;  // every name contains the empty one; an unnamed weapon keeps its id
    for (int n = 0; n < kWeaponIDCount; ++n) {
        const std::string name = Lower(ToString(static_cast<WeaponID>(n)));
        if (name.find(object) != std::string::npos) id = static_cast<WeaponID>(n);
    }
}

ENGINE_REGISTER_COMPONENT(Weapon);

}  // namespace game
