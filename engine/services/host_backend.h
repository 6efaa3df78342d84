#pragma once
#include <string>
#include <vector>

namespace engine {

// A call the game made on the host: a method by name with its string arguments.
struct HostCall {
    std::string method;
    std::vector<std::string> args;
    friend bool operator==(const HostCall&, const HostCall&) = default;
};

// What the host sends back: a message by method name, with one string value, to the scene object of that name.
struct HostAnswer {
    std::string object;
    std::string method;
    std::string value;
};

// The activity that hosts the game, or what stands in for it. It answers through HostActivity::Answer.
class HostBackend {
public:
    virtual ~HostBackend() = default;
    // True when the host has a method of that name for these arguments and took the call.
    virtual bool Call(const HostCall& call) = 0;
    // Once a frame, just before the answers waiting are delivered.
    virtual void Update() {}
};

}  // namespace engine
