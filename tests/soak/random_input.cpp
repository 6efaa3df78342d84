/*
 * Turns random draws into scripted keys, clicks, drags, touches, axis moves and pauses, at most
 * one new action a frame. Step first counts down a pause, then ages what is held down, and then
 * may act. Keys, fingers and the mouse button each carry a count of frames left, which Age lowers
 * to let them go. ReleaseAll ends all of these at once, so it has to run while the runtime that
 * received the presses still exists.
 */
#include "tests/soak/random_input.h"

#include <algorithm>
#include <iterator>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/scripted_input.h"
#include "engine/services/application.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace soak {
namespace {

using engine::KeyCode;

// Every key of the input map and the few the game reads directly.
constexpr KeyCode kKeys[] = {
    KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
    KeyCode::RightArrow, KeyCode::Space, KeyCode::LeftShift, KeyCode::C, KeyCode::Z, KeyCode::Q, KeyCode::E,
    KeyCode::R, KeyCode::F, KeyCode::B, KeyCode::H, KeyCode::G, KeyCode::T, KeyCode::X, KeyCode::P, KeyCode::F1,
    KeyCode::F9, KeyCode::Return, KeyCode::LeftControl, KeyCode::LeftAlt, KeyCode::LeftBracket,
    KeyCode::RightBracket, KeyCode::Alpha0, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
    KeyCode::Alpha5, KeyCode::Alpha6, KeyCode::Alpha7, KeyCode::Alpha8, KeyCode::Alpha9, KeyCode::Mouse1,
    KeyCode::Mouse2, KeyCode::JoystickButton0, KeyCode::JoystickButton1, KeyCode::JoystickButton2,
    KeyCode::JoystickButton5,
};

engine::ScriptedInput& In() { return engine::Input::Scripted(); }

}  // namespace

void RandomInput::Step() {
    // Held input keeps aging during a pause, so a key can come up while the application is paused;
    // new actions wait for the resume.
    if (pausedFrames_ > 0 && --pausedFrames_ == 0) engine::Application::NotifyPaused(false);
    Age();
    if (pausedFrames_ == 0 && Draw(4) == 0) Act();
}

// The back key and pauses are rare: a player leaves a level by the back key now and then, not every few seconds.
void RandomInput::Act() {
    // The bounds are cumulative: 300 to 499 is a click, so 20% of actions. The back key has 2 in
    // 1000; with an action every fourth frame at 60 frames a second, that is about one in 33
    // seconds.
    const int roll = Draw(1000);
    if (roll < 300) PressKey();
    else if (roll < 500) ClickSomething();
    else if (roll < 680) In().MoveMouseBy({Draw(-80.f, 80.f), Draw(-40.f, 40.f)});
    else if (roll < 900) TouchSomewhere();
    else if (roll < 996) In().SetJoystickAxis(Draw(engine::kJoystickAxisCount), Draw(-1.f, 1.f));
    else if (roll < 998) In().Tap(KeyCode::Escape);  // the back key
    else Pause();
}

void RandomInput::PressKey() {
    const KeyCode key = kKeys[Draw(static_cast<int>(std::size(kKeys)))];
    // One entry per key: with two, the shorter count would release the key while the other still
    // ran.
    const bool held = std::any_of(held_.begin(), held_.end(), [&](const HeldKey& h) { return h.key == key; });
    if (held) return;
    In().Press(key);
    held_.push_back({key, 1 + Draw(120)});
}

// Half the clicks land on a control, so the menus get worked; the rest anywhere, and some are held to fire.
void RandomInput::ClickSomething() {
    if (mouseFrames_ > 0) return;
    In().MoveMouse(Draw(2) ? SomeControl() : AnyPoint());
    In().PressMouse();
    // Three clicks in four last a single frame, the rest 1 to 90.
    mouseFrames_ = Draw(4) ? 1 : 1 + Draw(90);
}

void RandomInput::TouchSomewhere() {
    if (!fingers_.empty() && Draw(2)) {
        // A reference, so that drags add up; dragging doesn't prolong the touch.
        Finger& f = fingers_[Draw(static_cast<int>(fingers_.size()))];
        f.position += engine::Vector2(Draw(-60.f, 60.f), Draw(-60.f, 60.f));
        In().TouchMove(f.id, f.position);
        return;
    }
    if (fingers_.size() >= 3) return;
    Finger f{nextFinger_++, Draw(2) ? SomeControl() : AnyPoint(), 1 + Draw(90)};
    In().TouchDown(f.id, f.position);
    fingers_.push_back(f);
}

void RandomInput::Pause() {
    engine::Application::NotifyPaused(true);
    // Pauses can't nest, since Step doesn't act until this is back to 0.
    pausedFrames_ = 1 + Draw(30);
}

// Keys, the button and fingers held long enough are let go.
void RandomInput::Age() {
    std::erase_if(held_, [](HeldKey& h) {
        // Age runs before Act within a Step, so a count of 1 is released at the next Step, after
        // one full frame down.
        if (--h.frames > 0) return false;
        In().Release(h.key);
        return true;
    });
    if (mouseFrames_ > 0 && --mouseFrames_ == 0) In().ReleaseMouse();
    std::erase_if(fingers_, [](Finger& f) {
        if (--f.frames > 0) return false;
        In().TouchUp(f.id);
        return true;
    });
}

void RandomInput::ReleaseAll() {
    for (const HeldKey& h : held_) In().Release(h.key);
    for (const Finger& f : fingers_) In().TouchUp(f.id);
    if (mouseFrames_ > 0) In().ReleaseMouse();
    if (pausedFrames_ > 0) engine::Application::NotifyPaused(false);
    held_.clear();
    fingers_.clear();
    mouseFrames_ = pausedFrames_ = 0;
}

engine::Vector2 RandomInput::AnyPoint() {
    return {Draw(0.f, static_cast<float>(engine::Screen::width())),
            Draw(0.f, static_cast<float>(engine::Screen::height()))};
}

engine::Vector2 RandomInput::SomeControl() {
    std::vector<engine::RectTransform*> controls;
    for (engine::Selectable* s : engine::Object::FindObjectsOfType<engine::Selectable>())
        if (s->isActiveAndEnabled() && s->IsInteractable())
            if (auto* rect = dynamic_cast<engine::RectTransform*>(s->transform())) controls.push_back(rect);
    // Draw needs at least one value to choose from; a range of 0 to -1 is undefined.
    if (controls.empty()) return AnyPoint();
    return controls[Draw(static_cast<int>(controls.size()))]->worldRect().center();
}

}  // namespace soak
