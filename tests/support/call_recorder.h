#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace testsupport {

// A behaviour that writes "label:Hook" to one shared log for every lifecycle call it gets.
class CallRecorder : public engine::Behaviour {
public:
    CallRecorder() : label(std::exchange(NextLabel(), "")) {}

    std::string label;
    bool recordFrames = false;  // Update, FixedUpdate and LateUpdate too

    // The label the next recorder is made with, so its creation calls are labelled too.
    static std::string& NextLabel();

    static void Reflect(engine::Reflection<CallRecorder>& r);
    static std::vector<std::string>& Log();
    // The log entries that start with prefix, in order.
    static std::vector<std::string> Only(const std::string& prefix);

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { if (recordFrames) Record("Update"); }
    void FixedUpdate() override { if (recordFrames) Record("FixedUpdate"); }
    void LateUpdate() override { if (recordFrames) Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void Ping() { Record("Ping"); }
    void Take(int value) { Record("Take" + std::to_string(value)); }

private:
    void Record(const std::string& hook) { Log().push_back(label + ":" + hook); }
};

}  // namespace testsupport
