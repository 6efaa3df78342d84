/*
 * Fades an image between transparent and a colour and runs a callback after each fade. The first
 * fader to wake becomes the shared instance, is kept across scenes and joins the locator. FadeIn
 * and FadeOut store their action and start a routine that moves the colour one step per frame;
 * Fade chains the two by starting FadeOut from the fade-in's action.
 */
#include "game/frontend/ui_fader.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "game/core/locator.h"

namespace game {

namespace {
// A function-local static is built on first use, so it is ready for whichever static initialiser
// reaches it first.
engine::Ref<UIFader>& Instance() {
    static engine::Ref<UIFader> instance;
    return instance;
}
const bool kReset = engine::Runtime::RegisterStaticReset([] { Instance().reset(); });

const engine::Color kTransparent{0.f, 0.f, 0.f, 0.f};
}  // namespace

UIFader* UIFader::instance() { return Instance().get(); }

void UIFader::Reflect(engine::Reflection<UIFader>& r) {
    r.Field("speed", &UIFader::speed)
        .Field("fadeInColor", &UIFader::fadeInColor)
        .Field("fadeOutColor", &UIFader::fadeOutColor)
        .Field("image", &UIFader::image);
}

void UIFader::Awake() {
    // A second fader destroys its object before registering anything, so the first one stays the
    // instance.
    if (instance()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance() = engine::Ref<UIFader>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    Locator::Add(this);
    graphicRaycaster_ = engine::Ref<engine::CanvasGroup>(gameObject()->GetComponent<engine::CanvasGroup>());
    DisableBlocker();
}

void UIFader::FadeIn(std::function<void()> action) {
    // The flag isn't cleared again, so a later call returns here and its action is dropped; for a
    // late Fade that means no fade-out either.
    if (fadeInStarted_) return;
    fadeInStarted_ = true;
    DisableBlocker();
    fadeInAction_ = std::move(action);
    StartRoutine("FadeInRoutine", FadeInRoutine());
}

void UIFader::FadeOut(std::function<void()> action) {
    if (fadeOutStarted_) return;
    fadeOutStarted_ = true;
    fadeOutAction_ = std::move(action);
    StartRoutine("FadeOutRoutine", FadeOutRoutine());
}

void UIFader::Fade(std::function<void()> action) {
    FadeIn([this, action = std::move(action)] { FadeOut(action); });
}

void UIFader::Fade(std::function<void()> fadeInAction, std::function<void()> fadeOutAction) {
    FadeIn([this, in = std::move(fadeInAction), out = std::move(fadeOutAction)] {
        if (in) in();
        FadeOut(out);
    });
}

void UIFader::FadeColor(engine::Color target) {
    const float step = speed * engine::Time::deltaTime();
    engine::Color c = color();
    c.r = engine::Mathf::MoveTowards(c.r, target.r, step);
    c.g = engine::Mathf::MoveTowards(c.g, target.g, step);
    c.b = engine::Mathf::MoveTowards(c.b, target.b, step);
    c.a = engine::Mathf::MoveTowards(c.a, target.a, step);
    SetColor(c);
}

engine::Routine UIFader::FadeInRoutine() {
    SetColor(kTransparent);
    co_await engine::NextFrame{};
    // MoveTowards lands exactly on its target, so the exact comparison ends the loop as long as
    // speed is above 0. At speed 1, alpha goes from 0 to 1 in about a second. Without an image the
    // loop is skipped and the action still runs.
    while (image && color() != fadeInColor) {
        FadeColor(fadeInColor);
        co_await engine::NextFrame{};
    }
    if (fadeInAction_) fadeInAction_();
}

engine::Routine UIFader::FadeOutRoutine() {
    // Starts from fadeOutColor whatever the image shows, so a fade-out needs no fade-in before it.
    SetColor(fadeOutColor);
    co_await engine::NextFrame{};
    while (image && color() != kTransparent) {
        FadeColor(kTransparent);
        co_await engine::NextFrame{};
    }
    DisableBlocker();
    if (fadeOutAction_) fadeOutAction_();
}

void UIFader::SetColor(engine::Color c) {
    if (image) image->color = c;
}

engine::Color UIFader::color() const { return image ? image->color : kTransparent; }

void UIFader::DisableBlocker() {
    if (graphicRaycaster_) graphicRaycaster_->blocksRaycasts = false;
}

ENGINE_REGISTER_COMPONENT(UIFader);

}  // namespace game
