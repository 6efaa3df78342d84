#pragma once
#include <string>

namespace engine {

// What an animator layer is playing: a state's names, hashes and progress. Empty (hash 0) for no state.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(std::string name, std::string fullPath, float normalizedTime, float length, float speed, bool loop);

    // True for the state's own name or its full path "Layer.State".
    bool IsName(const std::string& name) const { return !name_.empty() && (name == name_ || name == fullPath_); }
    const std::string& name() const { return name_; }
    const std::string& fullPath() const { return fullPath_; }
    int shortNameHash() const { return shortNameHash_; }
    int fullPathHash() const { return fullPathHash_; }
    // Whole cycles plus the fraction of the current one; keeps growing past 1.
    float normalizedTime() const { return normalizedTime_; }
    // Seconds of one cycle at speed 1.
    float length() const { return length_; }
    float speed() const { return speed_; }
    bool loop() const { return loop_; }

private:
    std::string name_, fullPath_;
    int shortNameHash_ = 0, fullPathHash_ = 0;
    float normalizedTime_ = 0.f, length_ = 0.f, speed_ = 0.f;
    bool loop_ = false;
};

}  // namespace engine
