#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/services/host_backend.h"

namespace engine {

class HostVideoOverlay;

// The host on a desktop build: it logs every call and takes it. A rewarded video ("ShowVideo" with the
// object, method and value to answer to) is answered as watched after videoSeconds of real time; in a window
// it shows an overlay instead, whose "Reward" answers and whose "Skip" lets it go unanswered. A "Set..."
// query with the object and method to answer to is answered "-1" (service not offered).
class HostDesktop : public HostBackend {
public:
    static constexpr double kVideoSeconds = 2.0;
    // videoSeconds from $VS_HOST_VIDEO_SECONDS when that holds a number of seconds, else kVideoSeconds.
    static double ConfiguredVideoSeconds();

    explicit HostDesktop(double videoSeconds = ConfiguredVideoSeconds(), bool window = false)
        : videoSeconds(videoSeconds), window(window) {}

    double videoSeconds;
    bool window;  // a player is there to choose

    bool Call(const HostCall& call) override;
    void Update() override;

private:
    struct Playing {
        double endsAt;
        HostAnswer answer;
    };
    void Show(const HostAnswer& answer);

    std::vector<Playing> playing_;
    Ref<HostVideoOverlay> overlay_;
};

}  // namespace engine
