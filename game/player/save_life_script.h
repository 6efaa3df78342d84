#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace game {

class FPSPlayer;
class UIManager;

// The two outcomes of the save-me panel it sits on: continue (full health, back at the spawn point after a
// fall, the game running again) or decline (death, then the level again or the level select).
class SaveLifeScript : public engine::Behaviour {
public:
    static constexpr const char* kCaption = "Continue for free!";

    engine::Ref<engine::Text> saveText;
    engine::Ref<UIManager> UI;
    engine::Ref<FPSPlayer> player;
    bool m_SafeGuard = false;
    bool m_FellDown = false;

    static void Reflect(engine::Reflection<SaveLifeScript>& r);

    // The player's continue; ignored in the panel's first second.
    void SaveLife();
    // A rewarded video whose answer continues.
    void watchvideo();
    // The player's decline; ignored in the panel's first second.
    void DontSave();
    void KillPlayer();
    void FallingDown() { m_FellDown = true; }
    // A video was asked for and has not been answered while the panel is open.
    bool VideoPending() const { return videoPending_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SafeGuard();
    void Continue();

    bool videoPending_ = false;
};

}  // namespace game
