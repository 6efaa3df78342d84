#pragma once
#include <functional>
#include <string>

namespace game {

// What the UI manager asks of the loading popup that sits on it.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    // Shows the popup and loads the scene with its progress bar.
    virtual void LoadAsync(const std::string& sceneName) = 0;
    // The same; call runs once, when the popup closes after the load.
    virtual void LoadAsync(const std::string& sceneName, std::function<void()> call) = 0;
    // call runs once, the next time the popup closes.
    virtual void AddOnClose(std::function<void()> call) = 0;
};

}  // namespace game
