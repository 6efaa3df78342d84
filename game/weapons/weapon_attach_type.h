#pragma once
#include <cstdint>
#include <string>

namespace game {

// The kind of an attachment in an upgrade slot; only Scope changes the zoom.
enum class WeaponAttachType : int32_t { None, Clip, Scope, Muzzle, Other };

std::string ToString(WeaponAttachType type);

}  // namespace game
