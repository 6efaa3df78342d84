#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// The one object that lives from the first scene to the end: game-wide settings, the preferences other scenes
// read, and the back key every frame. A later copy destroys itself before any other of its code runs.
class LaunchController : public engine::Behaviour {
public:
    enum class Studio : int32_t { Harlune = 0, Osperin = 1, Vantrelmoss = 2, Quorvaine = 3 };

    bool OvantPro = true;   // written to "OvantPro" before the first frame
    bool desktop = false;   // "MobileDevice" is its negation
    // The studio's contact addresses, one per studio value in order.
    std::vector<std::string> emails;

    static LaunchController* Instance();

    int levelCount() const { return levels_; }
    int autoWatchTime() const { return autoWatchTime_; }
    Studio studio() const { return studio_; }
    // The address of the studio value; the first for a value without one.
    std::string Email() const;

    // The platform's social sign-in; the result is ignored.
    void GooglePlayLogIn();
    void GooglePlayLogout() {}

    static void Reflect(engine::Reflection<LaunchController>& r);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    int autoWatchTime_ = 15;
    Studio studio_ = Studio::Harlune;
    int levels_ = 6;
};

}  // namespace game
