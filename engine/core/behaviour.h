#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
class Collision;
class ControllerColliderHit;

// A component that can be enabled and receives lifecycle calls. Override only the hooks a class uses:
// the per-frame lists hold only classes that override the hook, so idle classes cost nothing per frame.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Routines: run synchronously up to their first suspension. Several of one name may run at once.
    RoutineHandle StartRoutine(std::string name, Routine routine);
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }
    void StopRoutine(const std::string& name);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls of reflected methods by name, in scaled time.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    // Lifecycle hooks, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}
    virtual void OnMouseDown() {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    enum Hook : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kOnGUI = 8, kAllHooks = 15 };

private:
    friend class Runtime;
    bool enabled_ = true;
    bool started_ = false;
    int listIndex_[4] = {-1, -1, -1, -1};
};

}  // namespace engine
