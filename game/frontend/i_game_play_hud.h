#pragma once
#include <memory>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class Joystick;

// The parts of the in-game canvas the UI manager switches after a level loads and the player writes to;
// any may be missing (null).
class IGamePlayHud {
public:
    virtual ~IGamePlayHud() = default;
    virtual Joystick* joystick() const = 0;
    virtual engine::Image* crosshairs() const = 0;
    virtual engine::Image* tapIcon() const = 0;
    virtual engine::Text* tapLabel() const = 0;
    // The use hint's pictures: tap to use, and swap for a weapon that would replace one.
    virtual std::shared_ptr<engine::Sprite> tapSprite() const { return nullptr; }
    virtual std::shared_ptr<engine::Sprite> sawpSprite() const { return nullptr; }
    // The information texts the player writes: "HP: 80" and the countdown of the time to beat.
    virtual engine::Text* healthText() const { return nullptr; }
    virtual engine::Text* timerText() const { return nullptr; }
    // The weapon's clip and reserve, "12/90".
    virtual engine::Text* ammoText() const { return nullptr; }
    // The on-screen pause button: its release opens the pause panel.
    virtual engine::GameObject* pauseButton() const { return nullptr; }
};

}  // namespace game
