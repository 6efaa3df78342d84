/*
 * Derives presses, touch phases and named axis values from one device sample per frame. BeginFrame
 * shifts the old sample aside, takes the new one, then updates touches, key axes and virtual
 * controls from it. Queries by name go through the map's entries and then the virtual control of
 * that name.
 */
#include "engine/input/input_module.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/scripted_input.h"
#include "engine/math/mathf.h"
#include "engine/services/content_file.h"

namespace engine {

InputModule::InputModule() : source_(std::make_unique<ScriptedInput>()) {
    SetMap(InputMap::Load(ContentPath("input.json")));
}

void InputModule::SetMap(InputMap map) {
    map_ = std::move(map);
    // Smoothed values are matched to map entries by index, so both must change together.
    smoothed_.assign(map_.axes.size(), 0.f);
}

void InputModule::BeginFrame() {
    // Pressed and ReleasedNow compare the two samples, so the old one is saved before the new one
    // arrives.
    previous_ = std::move(current_);
    current_ = source_->Sample();
    UpdateTouches();
    UpdateAxes(Runtime::Current().clock.unscaledDeltaTime);
    virtual_.BeginFrame();
}

void InputModule::UpdateTouches() {
    // A copy, so that the emulated finger does not show up in state().
    std::vector<DeviceState::RawTouch> raw = current_.touches;
    if (touchEmulation && raw.empty() && Held(KeyCode::Mouse0)) raw.push_back({0, current_.mousePosition});
    std::vector<Touch> next;
    for (const auto& r : raw) {
        Touch t{r.fingerId, r.position, Vector2(0.f), TouchPhase::Began};
        for (const Touch& old : touches_) {
            // A finger that ended last frame and is back under the same id starts a new touch.
            if (old.fingerId != r.fingerId || old.phase == TouchPhase::Ended) continue;
            t.deltaPosition = r.position - old.position;
            t.phase = t.deltaPosition == Vector2(0.f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        next.push_back(t);
    }
    for (const Touch& old : touches_) {
        if (old.phase == TouchPhase::Ended) continue;
        bool still = std::any_of(raw.begin(), raw.end(), [&](const auto& r) { return r.fingerId == old.fingerId; });
        // A lifted finger is reported for one more frame at its last position, then dropped by the
        // check above.
        if (!still) next.push_back({old.fingerId, old.position, Vector2(0.f), TouchPhase::Ended});
    }
    touches_ = std::move(next);
}

void InputModule::UpdateAxes(float dt) {
    for (size_t i = 0; i < map_.axes.size(); ++i) {
        const AxisSetting& s = map_.axes[i];
        if (s.type != AxisSetting::Type::Key) continue;
        float target = Reading(i, true) * (s.invert ? -1.f : 1.f);
        float& v = smoothed_[i];
        if (target == 0.f) {
            v = Mathf::MoveTowards(v, 0.f, s.gravity * dt);
            continue;
        }
        // With sensitivity 3, a 0.1 s frame and target -1, a value of 0.8 goes to -0.3 with snap
        // but only to 0.5 without.
        if (s.snap && v * target < 0.f) v = 0.f;
        v = Mathf::MoveTowards(v, target, s.sensitivity * dt);
    }
}

// Raw key readings are -1, 0 or 1; mouse and pad readings carry their size. Invert and dead zone apply here.
float InputModule::Reading(size_t index, bool raw) const {
    const AxisSetting& s = map_.axes[index];
    float v = 0.f;
    switch (s.type) {
        case AxisSetting::Type::Key: {
            if (!raw) {
                v = smoothed_[index];
                break;
            }
            bool pos = Held(s.positive) || Held(s.altPositive);
            bool neg = Held(s.negative) || Held(s.altNegative);
            // Leaves before the dead zone and invert below; UpdateAxes and DeviceAxis apply the
            // invert themselves.
            return static_cast<float>(pos) - static_cast<float>(neg);
        }
        case AxisSetting::Type::Mouse: {
            Vector2 d = s.axis == 2 ? current_.scrollDelta : current_.mouseDelta;
            // The wheel is axis 2, so it takes the y of the scroll.
            v = (s.axis == 0 ? d.x : d.y) * s.sensitivity;
            break;
        }
        case AxisSetting::Type::Joystick: {
            float a = current_.joystickAxes[static_cast<size_t>(s.axis)];
            // The dead zone is measured before scaling: with dead 0.2 a reading of 0.15 is 0
            // whatever the sensitivity.
            v = std::fabs(a) < s.dead ? 0.f : a * s.sensitivity;
            break;
        }
    }
    // No invert here, as UpdateAxes already built it into the smoothed value.
    if (s.type == AxisSetting::Type::Key) return std::fabs(v) < s.dead ? 0.f : v;
    return s.invert ? -v : v;
}

bool InputModule::Known(const std::string& name) {
    if (map_.Has(name) || virtual_.FindAxis(name) || virtual_.FindButton(name)) return true;
    // insert reports whether the name is new, so an unknown name is logged once and not every
    // frame.
    if (reportedUnknown_.insert(name).second)
        Debug::LogError("input '" + name + "' is not set up in the input map");
    return false;
}

float InputModule::DeviceAxis(const std::string& name, bool raw) {
    if (!Known(name)) return 0.f;
    float best = 0.f;
    for (size_t i = 0; i < map_.axes.size(); ++i) {
        if (map_.axes[i].name != name) continue;
        float v = Reading(i, raw);
        if (raw && map_.axes[i].type == AxisSetting::Type::Key && map_.axes[i].invert) v = -v;
        // Strictly larger, so on equal size the earlier entry wins: 1 followed by -1 gives 1.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

float InputModule::Axis(const std::string& name, bool raw) {
    float best = DeviceAxis(name, raw);
    if (VirtualAxis* va = virtual_.FindAxis(name); va && std::fabs(va->value()) > std::fabs(best)) best = va->value();
    return best;
}

bool InputModule::Button(const std::string& name, int which) {
    if (!Known(name)) return false;
    auto test = [&](KeyCode k) {
        if (k == KeyCode::None) return false;
        return which == 0 ? Held(k) : which == 1 ? Pressed(k) : ReleasedNow(k);
    };
    // Only the positive keys act as a button; the negative ones matter to axes alone.
    for (const AxisSetting& s : map_.axes)
        if (s.name == name && (test(s.positive) || test(s.altPositive))) return true;
    VirtualButton* vb = virtual_.FindButton(name);
    return vb && (which == 0 ? vb->held() : which == 1 ? vb->down() : vb->up());
}

// Raw readings are unaffected, and a key still held climbs again from 0 on the next update.
void InputModule::ResetAxes() { std::fill(smoothed_.begin(), smoothed_.end(), 0.f); }

}  // namespace engine
