/*
 * Shows a loading screen while a scene loads, and runs callbacks when the load finishes or the
 * screen closes. LoadAsync holds any earlier load, shows the object and starts the new operation;
 * the LoadAsyncProgress routine then polls it each frame, fills the bar, hides the screen and runs
 * the loaded listeners. OnEnable and OnDisable pair the back-button entry with a randomly picked
 * element. RemovePopup gives the load up and goes to another scene.
 */
#include "game/frontend/ui_loading.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "game/core/back_button.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"

namespace game {

namespace {
// Runs every listener once; listeners a listener adds wait for the next run.
void RunOnce(std::vector<std::function<void()>>& listeners) {
    // Walking a separate vector keeps the loop valid when a listener adds another to the original.
    auto taken = std::move(listeners);
    listeners.clear();
    for (auto& call : taken) call();
}
}  // namespace

void UILoading::Reflect(engine::Reflection<UILoading>& r) {
    r.Field("elementIndex", &UILoading::elementIndex)
        .Field("loadingLabel", &UILoading::loadingLabel)
        .Field("loadingBar", &UILoading::loadingBar)
        .Field("element", &UILoading::element)
        .Field("managerUI", &UILoading::managerUI)
        .Method("LoadAsync", static_cast<void (UILoading::*)(const std::string&)>(&UILoading::LoadAsync))
        .Method("InternalLoadAsync", &UILoading::InternalLoadAsync)
        .Method("OnLoadedInvoke", &UILoading::OnLoadedInvoke)
        .Method("OnCloseInvoke", &UILoading::OnCloseInvoke)
        .Method("RemovePopup", &UILoading::RemovePopup);
}

void UILoading::Awake() { Locator::Add(this); }

void UILoading::Start() {
    managerUI = engine::Ref<UIManager>(Locator::Get<UIManager>());
    if (!managerUI) return;
    managerUI->m_TipSlider = loadingBar;
    managerUI->m_LoadingText = loadingLabel;
}

void UILoading::OnEnable() {
    BackButton::AddPopup(this);
    if (element.empty()) return;
    // The upper bound is excluded: three elements give 0, 1 or 2. The index is kept so that
    // OnDisable hides the same element.
    elementIndex = engine::Random::Range(0, static_cast<int>(element.size()));
    if (element[elementIndex]) element[elementIndex]->SetActive(true);
}

void UILoading::OnDisable() {
    if (elementIndex >= 0 && elementIndex < static_cast<int>(element.size()) && element[elementIndex])
        element[elementIndex]->SetActive(false);
    BackButton::RemovePopup(this);
    OnCloseInvoke();
}

// A load replaces one still under way with its listeners: they were for a scene that will not show.
void UILoading::LoadAsync(const std::string& sceneName) {
    // Has to come before asyncOperation is overwritten, since the hold acts on the old operation.
    HoldPendingLoad();
    onLoaded_.clear();
    gameObject()->SetActive(true);
    asyncOperation = SceneManagement::LoadAsync(sceneName);
    InternalLoadAsync();
}

void UILoading::LoadAsync(const std::string& sceneName, std::function<void()> call) {
    // The load starts before the listener is added, because LoadAsync clears onLoaded_.
    LoadAsync(sceneName);
    if (call) onLoaded_.push_back(std::move(call));
}

void UILoading::AddOnClose(std::function<void()> call) {
    if (call) onClose_.push_back(std::move(call));
}

void UILoading::InternalLoadAsync() {
    // Stopping the previous routine leaves a single one writing the bar and running the loaded
    // listeners.
    StopRoutine(progress_);
    SetBar(0.f);
    progress_ = StartRoutine("LoadAsyncProgress", LoadAsyncProgress());
}

void UILoading::SetLoadingBar(float from, float to, float time) {
    SetBar(engine::Mathf::Lerp(from, to, time));
}

void UILoading::OnLoadedInvoke() { RunOnce(onLoaded_); }

void UILoading::OnCloseInvoke() { RunOnce(onClose_); }

// The bar eases toward the load's progress in unscaled time, so a paused game still finishes its load.
engine::Routine UILoading::LoadAsyncProgress() {
    float time = 0.f;
    // The loop ends on the bar's own value, so the bar's range has to reach 100. time grows by 2 a
    // second: a quarter of a second in, with the load at 50 percent, the bar shows 25, and filling
    // it takes at least half a second. Without a bar the break below ends the loop.
    while (!loadingBar || loadingBar->value() < 100.f) {
        time += 2.f * engine::Time::unscaledDeltaTime();
        const float percent = asyncOperation ? asyncOperation->progress() * 100.f : 100.f;
        SetLoadingBar(0.f, percent, time);
        // The label gives the load's own progress, which can run ahead of the eased bar.
        if (loadingLabel) loadingLabel->text = "loading " + std::to_string(engine::Mathf::RoundToInt(percent)) + "%";
        if (!loadingBar && percent >= 100.f) break;
        co_await engine::NextFrame{};
    }
    gameObject()->SetActive(false);
    OnLoadedInvoke();
}

void UILoading::RemovePopup() {
    const std::string scene = SceneManagement::Name();
    std::string target;
    // A level leads back to level select, and level select or the tutorial to the menu; in other
    // scenes the load carries on.
    if (SceneManagement::IsLevel()) target = scenes::kLevelSelect;
    else if (scene == scenes::kTutorial || scene == scenes::kLevelSelect) target = scenes::kMenu;
    else return;
    CancelLoad();
    gameObject()->SetActive(false);
    SceneManagement::Load(target);
}

void UILoading::SetBar(float value) {
    if (loadingBar) loadingBar->SetValue(value);
}

// Only the newest load may activate: an older one is held before its scene replaces the newer one's.
void UILoading::HoldPendingLoad() {
    if (asyncOperation && !asyncOperation->isDone()) asyncOperation->allowSceneActivation = false;
}

void UILoading::CancelLoad() {
    // The routine is stopped so that it can't run loaded listeners for a load that was given up.
    StopRoutine(progress_);
    HoldPendingLoad();
    asyncOperation.reset();
    onLoaded_.clear();
}

ENGINE_REGISTER_COMPONENT(UILoading);

}  // namespace game
