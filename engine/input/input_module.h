#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/runtime_module.h"
#include "engine/input/input_map.h"
#include "engine/input/input_source.h"
#include "engine/input/touch.h"
#include "engine/input/virtual_input.h"

namespace engine {

// Samples the input source first thing each frame and keeps what Input reports for the rest of it.
class InputModule : public RuntimeModule {
public:
    InputModule();
    int order() const override { return -1000; }
    void BeginFrame() override;

    void SetSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource& source() { return *source_; }
    void SetMap(InputMap map);
    VirtualInput& virtualInput() { return virtual_; }

    bool Held(KeyCode key) const { return current_.keys.test(static_cast<size_t>(key)); }
    bool Pressed(KeyCode key) const { return Held(key) && !previous_.keys.test(static_cast<size_t>(key)); }
    bool ReleasedNow(KeyCode key) const { return !Held(key) && previous_.keys.test(static_cast<size_t>(key)); }
    const DeviceState& state() const { return current_; }
    const std::vector<Touch>& touches() const { return touches_; }

    // The map's entries of this name and then the virtual axis: the reading of largest size wins.
    float Axis(const std::string& name, bool raw);
    // The map's entries alone (keys, mouse, pads), without the on-screen controls.
    float DeviceAxis(const std::string& name, bool raw);
    bool Button(const std::string& name, int which);  // 0 held, 1 down, 2 up
    void ResetAxes();

    bool touchEmulation = false;  // the mouse's left button acts as finger 0 when no finger is down

private:
    void UpdateTouches();
    void UpdateAxes(float dt);
    float Reading(size_t index, bool raw) const;
    bool Known(const std::string& name);

    std::unique_ptr<InputSource> source_;
    InputMap map_;
    std::vector<float> smoothed_;  // one per map entry
    DeviceState previous_, current_;
    std::vector<Touch> touches_;
    VirtualInput virtual_;
    std::set<std::string> reportedUnknown_;
};

}  // namespace engine
