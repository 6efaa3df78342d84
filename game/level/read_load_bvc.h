#pragma once
#include <string>

namespace game {

// The build code the feedback e-mail carries after the bundle identifier and version.
class ReadLoadBVC {
public:
    // "0" until LoadBVC has read the resource.
    static std::string BVC;
    static constexpr const char* kResource = "BVCText";

    static void LoadBVC();
};

}  // namespace game
