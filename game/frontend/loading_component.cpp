/*
 * Runs a scene load and shows its progress. LoadNextLevel starts the operation and keeps it in
 * asy; from then on OnGUI polls it, paints the background and passes the progress to the UI
 * manager's slider and text. Once the load is done and normalized is off, it adds the closing
 * label and schedules the object's destruction. Start prepares the sound and the text style, so it
 * has to run before LoadNextLevel.
 */
#include "game/frontend/loading_component.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/gui/gui.h"
#include "engine/input/screen.h"
#include "engine/math/mathf.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/level/screen_fade_overlay.h"

namespace game {

void LoadingComponent::Reflect(engine::Reflection<LoadingComponent>& r) {
    r.Field("managerUI", &LoadingComponent::managerUI)
        .Field("backgroundImage", &LoadingComponent::backgroundImage)
        .Field("loadingBarImage", &LoadingComponent::loadingBarImage)
        .Field("emptyBarImage", &LoadingComponent::emptyBarImage)
        .Field("fontType", &LoadingComponent::fontType)
        .Field("loadingAudio", &LoadingComponent::loadingAudio)
        .Field("loadingBarHeight", &LoadingComponent::loadingBarHeight)
        .Field("loadingBarPosition", &LoadingComponent::loadingBarPosition)
        .Field("loadingText", &LoadingComponent::loadingText)
        .Field("loadingTextColor", &LoadingComponent::loadingTextColor)
        .Field("loadingTextFont", &LoadingComponent::loadingTextFont)
        .Field("loadingTextSize", &LoadingComponent::loadingTextSize)
        .Field("normalized", &LoadingComponent::normalized)
        .Field("showProgressPercentage", &LoadingComponent::showProgressPercentage)
        .Field("startDelay", &LoadingComponent::startDelay)
        .Method("LoadNextLevel", &LoadingComponent::LoadNextLevel);
}

void LoadingComponent::Start() {
    managerUI = engine::Ref<UIManager>(Locator::Get<UIManager>());
    if (loadingAudio) {
        // A source already on the object is reused and its clip replaced. playOnAwake is off
        // because LoadNextLevel starts the sound.
        auto* source = gameObject()->GetComponent<engine::AudioSource>();
        if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
        source->loop = true;
        source->playOnAwake = false;
        source->clip = loadingAudio;
    }
    // The style takes the field values once, so changing the fields later does not alter the
    // label.
    textStyle_.font = fontType;
    textStyle_.fontSize = loadingTextSize;
    textStyle_.alignment = engine::TextAnchor::MiddleCenter;
    textStyle_.textColor = loadingTextColor;
}

void LoadingComponent::LoadNextLevel(const std::string& sceneName) {
    transform()->SetPosition(engine::Vector3(0.f, 0.f, 100.f));
    // Zero scale collapses the object and its children, while OnGUI goes on drawing in screen
    // coordinates.
    transform()->SetLocalScale(engine::Vector3(0.f));
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>(); source && loadingAudio) source->Play();
    asy = SceneManagement::LoadAsync(sceneName);
}

void LoadingComponent::Update() {
    if (!normalized) return;
    // Keeps both coordinates within 0 to 1, so 1.4 becomes 1.
    loadingBarPosition.x = engine::Mathf::Clamp01(loadingBarPosition.x);
    loadingBarPosition.y = engine::Mathf::Clamp01(loadingBarPosition.y);
}

void LoadingComponent::OnGUI() {
    // Null until LoadNextLevel has run, so nothing is drawn before that.
    if (!asy) return;
    engine::GUI::DrawTexture(ScreenFadeOverlay::ScreenRect(), backgroundImage);
    if (!asy->isDone()) {
        ShowProgress(asy->progress());
        return;
    }
    if (normalized) return;
    engine::GUI::Label(engine::Rect(engine::Screen::width() / 2.f, loadingBarPosition.y - 50.f, 50.f, 50.f),
                       loadingText, textStyle_);
    ShowProgress(asy->progress());
    // OnGUI keeps running while the label shows; the flag makes sure the delayed destruction is
    // scheduled once.
    if (closing_) return;
    closing_ = true;
    engine::Object::Destroy(gameObject(), startDelay);
}

void LoadingComponent::OnDisable() {
    if (managerUI && managerUI->loader) managerUI->loader->gameObject()->SetActive(false);
}

void LoadingComponent::ShowProgress(float progress) {
    if (!managerUI) return;
    if (managerUI->m_TipSlider) managerUI->m_TipSlider->SetValue(progress);
    // A progress of 0.456 becomes 45.6, rounds to 46 and reads "Loading 46%".
    if (managerUI->m_LoadingText)
        managerUI->m_LoadingText->text =
            "Loading " + std::to_string(engine::Mathf::RoundToInt(progress * 100.f)) + "%";
}

ENGINE_REGISTER_COMPONENT(LoadingComponent);

}  // namespace game
