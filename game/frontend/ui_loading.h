#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/i_popup.h"
#include "game/frontend/i_loading_screen.h"

namespace game {

class UIManager;

// The loading popup on the persistent UI root: a random tip, an asynchronous load and a bar that follows it.
// The popup is this component's own object, hidden between loads.
class UILoading : public engine::Behaviour, public ILoadingScreen, public IPopup {
public:
    int elementIndex = 0;
    engine::Ref<engine::Text> loadingLabel;
    engine::Ref<engine::Slider> loadingBar;  // 0 ... 100
    std::vector<engine::Ref<engine::GameObject>> element;  // tips

    engine::Ref<UIManager> managerUI;
    std::shared_ptr<engine::AsyncOperation> asyncOperation;

    static void Reflect(engine::Reflection<UILoading>& r);

    void LoadAsync(const std::string& sceneName) override;
    void LoadAsync(const std::string& sceneName, std::function<void()> call) override;
    void AddOnClose(std::function<void()> call) override;
    void InternalLoadAsync();
    void SetLoadingBar(float from, float to, float time);
    void OnLoadedInvoke();
    void OnCloseInvoke();
    void RemovePopup() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LoadAsyncProgress();
    void SetBar(float value);
    void HoldPendingLoad();
    // The pending load never activates; its listeners go with it.
    void CancelLoad();

    engine::RoutineHandle progress_;
    std::vector<std::function<void()>> onLoaded_, onClose_;
};

}  // namespace game
