#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/gui/gui_style.h"
#include "engine/math/color.h"
#include "engine/math/types.h"
#include "engine/ui/font.h"

namespace game {

class UIManager;

// The older loading screen on the immediate-mode GUI: a full-screen picture while a scene loads, the UI
// manager's bar and text following the load, and a closing line before it removes itself.
class LoadingComponent : public engine::Behaviour {
public:
    engine::Ref<UIManager> managerUI;
    std::shared_ptr<engine::AsyncOperation> asy;
    // Texture names.
    std::string backgroundImage;
    std::string loadingBarImage;
    std::string emptyBarImage;
    std::shared_ptr<engine::Font> fontType;
    std::shared_ptr<engine::AudioClip> loadingAudio;  // loops while loading
    float loadingBarHeight = 25.f;
    engine::Vector2 loadingBarPosition{0.f, 0.f};
    std::string loadingText = "Loading Now...";
    engine::Color loadingTextColor = engine::Color::white();
    std::shared_ptr<engine::Font> loadingTextFont;
    int loadingTextSize = 5;
    bool normalized = false;
    bool showProgressPercentage = true;
    float startDelay = 1.f;  // seconds the closing line stays after the load

    static void Reflect(engine::Reflection<LoadingComponent>& r);

    void LoadNextLevel(const std::string& sceneName);

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

private:
    void ShowProgress(float progress);

    engine::GUIStyle textStyle_;
    bool closing_ = false;
};

}  // namespace game
