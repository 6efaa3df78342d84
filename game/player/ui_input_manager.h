#pragma once
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace engine {
class VirtualButton;
}

namespace game {

class UIButton;
class UIMovementTouch;

// The in-game canvas's on-screen buttons, for the player's input hub. The first copy is the instance.
class UIInputManager : public engine::Behaviour {
public:
    engine::Ref<UIButton> m_RightSwapButton, m_LeftSwapButton, m_FireButton, m_ReloadButton, m_ZoomButton;
    engine::Ref<UIButton> m_JumpButton, m_RunButton, m_CrouchButton, m_PauseButton, m_PickUpButton;
    engine::Ref<UIMovementTouch> m_MoveCamera;
    // Written each frame from the on-screen joystick by the walker's movement.
    bool getLeft = false, getRight = false, getForward = false, getBack = false;

    static UIInputManager* Instance();

    static void Reflect(engine::Reflection<UIInputManager>& r);

    // Held while pressed.
    bool GetFire() const { return Held(m_FireButton); }
    bool GetRun() const { return Held(m_RunButton); }
    bool GetCrouch() const { return Held(m_CrouchButton); }
    bool GetPickUp() const { return Held(m_PickUpButton); }
    bool GetRightSwap() const { return Held(m_RightSwapButton); }
    bool GetleftSwap() const { return Held(m_LeftSwapButton); }
    // True once per press: reading one clears it.
    bool GetReload() { return Take(m_ReloadButton); }
    bool GetZoom() { return Take(m_ZoomButton); }
    bool GetJump() { return Take(m_JumpButton); }
    bool GetPause() { return Take(m_PauseButton); }

    bool GetLeft() const { return getLeft; }
    bool GetRight() const { return getRight; }
    bool GetForward() const { return getForward; }
    bool GetBack() const { return getBack; }
    bool GetFastWalk() const { return true; }
    float GetLookX() const;
    float GetLookY() const;

    void Awake() override;
    // The jump button also feeds the virtual "Jump" button while the canvas is up.
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool Held(const engine::Ref<UIButton>& button);
    static bool Take(const engine::Ref<UIButton>& button);

    std::shared_ptr<engine::VirtualButton> jump_;
    engine::Ref<UIButton> jumpSource_;
    int jumpTokens_[3] = {0, 0, 0};
};

}  // namespace game
