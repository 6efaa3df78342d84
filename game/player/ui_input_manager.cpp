/*
 * Connects on-screen controls to the game's input. While enabled, the jump button drives a virtual
 * "Jump" button through three listeners; Held and Take instead read a button's m_Status directly,
 * and the look values come from the camera touch area. One shared instance is kept for other code
 * to find.
 */
#include "game/player/ui_input_manager.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "game/frontend/ui_button.h"
#include "game/player/ui_movement_touch.h"

namespace game {

namespace {
// The static inside the function is built on the first call, so it is ready whatever order other
// files' statics are set up in.
engine::Ref<UIInputManager>& TheInstance() {
    static engine::Ref<UIInputManager> instance;
    return instance;
}
const bool kReset = engine::Runtime::RegisterStaticReset([] { TheInstance().reset(); });
}  // namespace

UIInputManager* UIInputManager::Instance() { return TheInstance().get(); }

void UIInputManager::Reflect(engine::Reflection<UIInputManager>& r) {
    r.Field("m_RightSwapButton", &UIInputManager::m_RightSwapButton)
        .Field("m_LeftSwapButton", &UIInputManager::m_LeftSwapButton)
        .Field("m_FireButton", &UIInputManager::m_FireButton)
        .Field("m_ReloadButton", &UIInputManager::m_ReloadButton)
        .Field("m_ZoomButton", &UIInputManager::m_ZoomButton)
        .Field("m_JumpButton", &UIInputManager::m_JumpButton)
        .Field("m_RunButton", &UIInputManager::m_RunButton)
        .Field("m_CrouchButton", &UIInputManager::m_CrouchButton)
        .Field("m_PauseButton", &UIInputManager::m_PauseButton)
        .Field("m_PickUpButton", &UIInputManager::m_PickUpButton)
        .Field("m_MoveCamera", &UIInputManager::m_MoveCamera);
}

void UIInputManager::Awake() {
    // The first one to wake takes the place, and a later one does not replace it while Instance
    // still returns something.
    if (!Instance()) TheInstance() = engine::Ref<UIInputManager>(this);
}

void UIInputManager::OnEnable() {
    auto& virtualInput = engine::Input::virtualInput();
    if (!m_JumpButton || virtualInput.FindButton("Jump")) return;  // another control feeds it
    jump_ = virtualInput.RegisterButton("Jump");
    // OnDisable must take the listeners off the button that gave the tokens, even if m_JumpButton
    // has been reassigned by then.
    jumpSource_ = m_JumpButton;
    // The listeners hold the virtual button weakly, so they do not keep it alive, and a press
    // after its last owner lets go does nothing.
    std::weak_ptr<engine::VirtualButton> button = jump_;
    auto press = [button] { if (auto b = button.lock()) b->Pressed(); };
    auto release = [button] { if (auto b = button.lock()) b->Released(); };
    jumpTokens_[0] = m_JumpButton->down.Add(press);
    jumpTokens_[1] = m_JumpButton->up.Add(release);
    // Leaving the button counts as a release too, so a finger that slides off does not keep Jump
    // held.
    jumpTokens_[2] = m_JumpButton->exit.Add(release);
}

void UIInputManager::OnDisable() {
    // jump_ is set only when this object registered "Jump" itself, so a button that belongs to
    // another control stays registered.
    if (!jump_) return;
    if (jumpSource_) {
        jumpSource_->down.Remove(jumpTokens_[0]);
        jumpSource_->up.Remove(jumpTokens_[1]);
        jumpSource_->exit.Remove(jumpTokens_[2]);
    }
    engine::Input::virtualInput().UnregisterButton("Jump");
    jump_.reset();
}

float UIInputManager::GetLookX() const { return m_MoveCamera ? m_MoveCamera->GetLookX() : 0.f; }

float UIInputManager::GetLookY() const { return m_MoveCamera ? m_MoveCamera->GetLookY() : 0.f; }

bool UIInputManager::Held(const engine::Ref<UIButton>& button) { return button && button->m_Status; }

// Uses a press up: the first call returns true and clears m_Status, and further calls return false
// until it is set again.
bool UIInputManager::Take(const engine::Ref<UIButton>& button) {
    if (!Held(button)) return false;
    button->m_Status = false;
    return true;
}

ENGINE_REGISTER_COMPONENT(UIInputManager);

}  // namespace game
