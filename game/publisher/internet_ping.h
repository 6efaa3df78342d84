#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// The reachability flag the watch-a-video offers read. Nothing probes the network, so the flag stays false
// and players see the no-connection notice; tests set it to reach the video paths.
class InternetPing : public engine::Behaviour {
public:
    bool m_InternetAvailable = false;

    static InternetPing* Instance();
    // The instance's flag; false without one.
    static bool Available();

    static void Reflect(engine::Reflection<InternetPing>& r);

    void Awake() override;
};

}  // namespace game
