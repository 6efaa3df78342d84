#pragma once

namespace engine {

class Runtime;

// A part of the engine that takes its turn in the frame (physics, input, UI events, agents, animators, audio).
// Modules are made on first use by Runtime::Module<T>() and run in ascending order().
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    virtual int order() const { return 0; }
    virtual void BeginFrame() {}                 // input sampling
    virtual void PhysicsStep(float /*dt*/) {}    // simulation, then contact and trigger calls
    virtual void AfterUpdate() {}                // UI pointer events
    virtual void Advance(float /*dt*/) {}        // after LateUpdate: agents, animators, clips
    virtual void Render() {}                     // window build only
    virtual void GUI() {}                        // immediate-mode passes
    virtual void EndFrame() {}                   // after deferred destroys and scene loads
    virtual void ApplicationPause(bool /*paused*/) {}  // after every behaviour was told
    virtual void ApplicationQuit() {}                  // after every behaviour was told
};

}  // namespace engine
