/*
 * Gates a click on a level button by the saved unlock state, then loads the scene. Start fills in
 * the scene name and the OvantPro flag, which the click handler reads later. The unlock check goes
 * by the object's name while the load goes by LevelToLoad, so the two can point at different
 * levels.
 */
#include "game/frontend/level_button.h"

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/font.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/level/launch_controller.h"

namespace game {

void LevelButton::Reflect(engine::Reflection<LevelButton>& r) {
    r.Field("LevelToLoad", &LevelButton::LevelToLoad)
        .Field("offsetx", &LevelButton::offsetx)
        .Field("offsety", &LevelButton::offsety)
        .Field("offset", &LevelButton::offset)
        .Field("pos", &LevelButton::pos)
        .Field("OvantPro", &LevelButton::OvantPro);
}

// Built from the digit's value: outside the menu its build index reads -1, so in the level select the key
// is "levelUnlocked" and the digit.
std::string LevelButton::UnlockKey() const {
    // Just the last character counts, so a level has one digit: "Level3" with a menu index of -1
    // gives 3 - 1 + 1, hence "levelUnlocked3".
    const std::string& name = gameObject()->name;
    const int digit = name.empty() ? 0 : name.back() - '0';
    return "levelUnlocked" + std::to_string(digit + SceneManagement::MenuIndex() + 1);
}

void LevelButton::Start() {
    launchController = engine::Ref<LaunchController>(Locator::Get<LaunchController>());
    managerUI = engine::Ref<UIManager>(Locator::Get<UIManager>());
    // A saved value other than 0 or 1 leaves the flag as it was.
    const int pro = engine::PlayerPrefs::GetInt("OvantPro");
    if (pro == 1) OvantPro = true;
    else if (pro == 0) OvantPro = false;
    offsetx = -0.7f;
    offsety = -0.4f;
    if (LevelToLoad.empty()) LevelToLoad = gameObject()->name;
    LevelStyle.fontSize = engine::Screen::width() / 10;
    LevelStyle.font = engine::Assets::Load<engine::Font>(kFont);
    LevelStyle.textColor = engine::Color::white();
}

void LevelButton::OnMouseDown() {
    if (!launchController) return;
    const std::string& name = gameObject()->name;
    const bool first = !name.empty() && name.back() == '1';
    // The first level skips the saved key, so it opens even when nothing has been stored for it.
    if (!first && engine::PlayerPrefs::GetInt(UnlockKey()) != 1) return;
    if (OvantPro) UIManager::LoadScene(LevelToLoad);
    else SceneManagement::Load(LevelToLoad);
}

ENGINE_REGISTER_COMPONENT(LevelButton);

}  // namespace game
