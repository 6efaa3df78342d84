#pragma once
#include <vector>

#include "engine/services/host_backend.h"

namespace engine {

// The host on a desktop build: it logs every call and takes it. A rewarded video ("ShowVideo" with the
// object, method and value to answer to) counts as watched after videoSeconds of real time and is answered
// then; a "Set..." query with the object and method to answer to is answered "-1" (service not offered).
class HostDesktop : public HostBackend {
public:
    static constexpr double kVideoSeconds = 2.0;
    // videoSeconds from $VS_HOST_VIDEO_SECONDS when that holds a number of seconds, else kVideoSeconds.
    static double ConfiguredVideoSeconds();

    explicit HostDesktop(double videoSeconds = ConfiguredVideoSeconds()) : videoSeconds(videoSeconds) {}

    double videoSeconds;

    bool Call(const HostCall& call) override;
    void Update() override;

private:
    struct Playing {
        double endsAt;
        HostAnswer answer;
    };
    std::vector<Playing> playing_;
};

}  // namespace engine
