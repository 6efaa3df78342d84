#pragma once
#include <random>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/types.h"

namespace soak {

// A player who knows nothing of the game: every frame it may press or let go of a key the game reads, move or
// click the mouse (often on a control that is on screen), put a finger down, drag or lift it, tap the back key
// or pause the application for a moment. Everything it does comes from the generator, so a seed replays a run.
class RandomInput {
public:
    explicit RandomInput(std::mt19937& random) : random_(random) {}

    // Called before each frame.
    void Step();
    // Lets go of everything (before a new runtime starts).
    void ReleaseAll();
    bool paused() const { return pausedFrames_ > 0; }

private:
    struct HeldKey {
        engine::KeyCode key;
        int frames;
    };
    struct Finger {
        int id;
        engine::Vector2 position;
        int frames;
    };

    void Act();
    void PressKey();
    void ClickSomething();
    void TouchSomewhere();
    void Pause();
    void Age();
    engine::Vector2 AnyPoint();
    // The middle of an interactable control on screen, else anywhere.
    engine::Vector2 SomeControl();
    int Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    float Draw(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

    std::mt19937& random_;
    std::vector<HeldKey> held_;
    std::vector<Finger> fingers_;
    int nextFinger_ = 0;
    int mouseFrames_ = 0;  // frames the left button stays down
    int pausedFrames_ = 0;
};

}  // namespace soak
