#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {

// An axis fed by an on-screen control (a touch stick) under an input-map name.
class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    float value() const { return value_; }
    void Update(float value) { value_ = value; }

private:
    std::string name_;
    float value_ = 0.f;
};

// A button fed by an on-screen control. A press or release shows from the next frame, for exactly one frame.
class VirtualButton {
public:
    explicit VirtualButton(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void Pressed();
    void Released();

    bool held() const { return shownHeld_; }
    bool down() const { return down_; }
    bool up() const { return up_; }

private:
    friend class VirtualInput;
    void BeginFrame();

    std::string name_;
    bool held_ = false, shownHeld_ = false;
    bool pendingDown_ = false, pendingUp_ = false;
    bool down_ = false, up_ = false;
};

// The virtual axes and buttons of the current runtime, found by name.
class VirtualInput {
public:
    // Registering a name twice logs an error and gives the one already there. A control may keep its axis or
    // button after unregistering it; it then feeds nothing.
    std::shared_ptr<VirtualAxis> RegisterAxis(const std::string& name);
    std::shared_ptr<VirtualButton> RegisterButton(const std::string& name);
    void UnregisterAxis(const std::string& name) { axes_.erase(name); }
    void UnregisterButton(const std::string& name) { buttons_.erase(name); }

    VirtualAxis* FindAxis(const std::string& name) const;
    VirtualButton* FindButton(const std::string& name) const;

    void BeginFrame();

private:
    std::map<std::string, std::shared_ptr<VirtualAxis>> axes_;
    std::map<std::string, std::shared_ptr<VirtualButton>> buttons_;
};

}  // namespace engine
