#pragma once

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Joystick;

// The parts of the in-game canvas the UI manager switches after a level loads; any may be missing (null).
class IGamePlayHud {
public:
    virtual ~IGamePlayHud() = default;
    virtual Joystick* joystick() const = 0;
    virtual engine::Image* crosshairs() const = 0;
    virtual engine::Image* tapIcon() const = 0;
    virtual engine::Text* tapLabel() const = 0;
};

}  // namespace game
