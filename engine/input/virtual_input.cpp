/*
 * Holds each press or release back until the next BeginFrame, which shows it for one frame.
 * VirtualInput keeps controls by name and steps its buttons; axes have no frame step and change at
 * once. Pressed and Released do nothing when they repeat the current state.
 */
#include "engine/input/virtual_input.h"

#include "engine/core/log.h"

namespace engine {

void VirtualButton::Pressed() {
    if (held_) return;
    held_ = true;
    pendingDown_ = true;
}

void VirtualButton::Released() {
    if (!held_) return;
    held_ = false;
    pendingUp_ = true;
}

void VirtualButton::BeginFrame() {
    down_ = pendingDown_;
    up_ = pendingUp_;
    pendingDown_ = pendingUp_ = false;
    // A press and release within one frame still shows: down, up and held are all true for that
    // frame.
    shownHeld_ = held_ || down_;
}

std::shared_ptr<VirtualAxis> VirtualInput::RegisterAxis(const std::string& name) {
    // operator[] adds an empty slot for a new name, which is then filled.
    auto& slot = axes_[name];
    if (slot) Debug::LogError("a virtual axis named '" + name + "' is already registered");
    else slot = std::make_shared<VirtualAxis>(name);
    return slot;
}

std::shared_ptr<VirtualButton> VirtualInput::RegisterButton(const std::string& name) {
    auto& slot = buttons_[name];
    if (slot) Debug::LogError("a virtual button named '" + name + "' is already registered");
    else slot = std::make_shared<VirtualButton>(name);
    return slot;
}

VirtualAxis* VirtualInput::FindAxis(const std::string& name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? nullptr : it->second.get();
}

VirtualButton* VirtualInput::FindButton(const std::string& name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second.get();
}

void VirtualInput::BeginFrame() {
    for (auto& [name, button] : buttons_) button->BeginFrame();
}

}  // namespace engine
