#include "game/core/back_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"

namespace game {

namespace {
struct Popup {
    IPopup* popup;
    // Set when the popup is an engine object, so a popup freed while still listed is never called.
    engine::Ref<engine::Object> life;

    bool alive() const { return !life.destroyed(); }
};

std::vector<Popup>& TheStack() {
    static std::vector<Popup> stack;
    return stack;
}

const bool kReset = engine::Runtime::RegisterStaticReset([] { TheStack().clear(); });

std::vector<Popup>& Stack() {
    auto& stack = TheStack();
    std::erase_if(stack, [](const Popup& p) { return !p.alive(); });
    return stack;
}

// Calls a method on a registered screen by the screen's class name; false when absent or without that method.
bool CallRegistered(const std::string& typeName, const std::string& method) {
    engine::Behaviour* screen = Locator::GetByTypeName(typeName);
    return screen && engine::TypeRegistry::Call(*screen, method, {});
}
}  // namespace

void BackButton::AddPopup(IPopup* value) {
    if (value) TheStack().push_back({value, engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(value))});
}

void BackButton::RemovePopup(IPopup* value) {
    auto& stack = Stack();
    auto it = std::find_if(stack.begin(), stack.end(), [value](const Popup& p) { return p.popup == value; });
    if (it != stack.end()) stack.erase(it);
}

IPopup* BackButton::TopPopup() {
    auto& stack = Stack();
    return stack.empty() ? nullptr : stack.back().popup;
}

int BackButton::PopupCount() { return static_cast<int>(Stack().size()); }

void BackButton::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) Press();
}

void BackButton::Press() {
    if (IPopup* top = TopPopup()) {
        top->RemovePopup();
        return;
    }
    if (SceneManagement::IsLevel()) {
        SceneManagement::Load(scenes::kLevelSelect);
        return;
    }
    const std::string name = SceneManagement::Name();
    if (name == scenes::kMenu) {
        engine::Runtime::Current().Quit();
    } else if (name == scenes::kTutorial) {
        CallRegistered("TutorialManager", "SkipWithBackButton");
        SceneManagement::Load(scenes::kMenu);
    } else if (name == scenes::kLevelSelect) {
        SceneManagement::Load(scenes::kMenu);
    } else if (name == scenes::kWeaponUpgrade) {
        // The upgrade screen's Close returns to the menu by itself.
        if (!CallRegistered("UIWeaponUpgradeScreen", "Close")) SceneManagement::Load(scenes::kMenu);
    }
}

}  // namespace game
