/*
 * Runs the tutorial as a state machine: look, move, pick up a gun, shoot the targets, finish.
 * Start finds its partners, hides parts of the game UI and listens for target deaths. Update then
 * waits for the loading screen, advances a timer and runs the current stage's method, which checks
 * the player and starts the following stage. Killing the targets early jumps straight to the end.
 * Finishing, skipping and disabling all pass through ForceEndTutorial, which brings the UI back.
 */
#include "game/level/tutorial_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/ui_manager.h"
#include "game/level/i_level_analytics.h"
#include "game/level/text_or_image_fader.h"
#include "game/level/ui_game_play.h"
#include "game/level/ui_information_manager.h"
#include "game/player/fps_player.h"
#include "game/player/stats.h"
#include "game/weapons/weapon.h"

namespace game {

namespace {
// Accepts null, so callers can pass optional objects without testing them first.
void Show(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

void Show(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show) {
    for (const auto& go : objects) Show(go.get(), show);
}

void HideHint(const engine::Ref<TextOrImageFader>& hint) {
    if (hint) hint->gameObject()->SetActive(false);
}

// Gives null for a missing text or one without a parent, which Show then passes over.
engine::GameObject* ParentOf(const engine::Text* text) {
    engine::Transform* parent = text ? text->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

// The camera's pitch as its Euler x reads: looking a little up gives almost 360.
float CameraPitch() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform()->eulerAngles().x : 0.f;
}
}  // namespace

void TutorialManager::Reflect(engine::Reflection<TutorialManager>& r) {
    r.Field("OriginalDeactivate", &TutorialManager::OriginalDeactivate)
        .Field("player", &TutorialManager::player)
        .Field("enemies", &TutorialManager::enemies)
        .Field("TutorialCanvas", &TutorialManager::TutorialCanvas)
        .Field("TutorialGun", &TutorialManager::TutorialGun)
        .Field("LookTutorial", &TutorialManager::LookTutorial)
        .Field("MovementTutorial", &TutorialManager::MovementTutorial)
        .Field("GrabWeaponTutorial", &TutorialManager::GrabWeaponTutorial)
        .Field("ShootTutorial", &TutorialManager::ShootTutorial)
        .Field("EndTutorialObj", &TutorialManager::EndTutorialObj)
        .Field("stage", &TutorialManager::stage, {"Look", "Movement", "Pickup", "Shoot", "Finished"})
        .Field("originalrot", &TutorialManager::originalrot)
        .Field("originalpos", &TutorialManager::originalpos)
        .Field("fTimer", &TutorialManager::fTimer)
        .Field("bSavedRotation", &TutorialManager::bSavedRotation)
        .Field("finished", &TutorialManager::finished)
        .Field("bFlag1", &TutorialManager::bFlag1)
        .Field("enter", &TutorialManager::enter)
        .Field("skipped", &TutorialManager::skipped)
        .Method("NextStage", &TutorialManager::NextStage)
        .Method("ForceEndTutorial", &TutorialManager::ForceEndTutorial)
        .Method("FinishedTutorial", &TutorialManager::FinishedTutorial)
        .Method("Skip", &TutorialManager::Skip)
        .Method("SkipWithBackButton", &TutorialManager::SkipWithBackButton);
}

// Without its first two hints the tutorial could never leave its first stages, and a target that is not there
// could never die.
std::string TutorialManager::Validate() const {
    if (!LookTutorial) return "LookTutorial must be set";
    if (!MovementTutorial) return "MovementTutorial must be set";
    if (enemies.empty()) return "enemies must hold at least one target";
    for (size_t i = 0; i < enemies.size(); ++i)
        if (!enemies[i]) return "enemies: entry " + std::to_string(i) + " is not set";
    return {};
}

void TutorialManager::Awake() { Locator::Add(this, true); }

void TutorialManager::Start() {
    UI = engine::Ref<UIManager>(Locator::Get<UIManager>());
    gameplay = engine::Ref<UIGamePlay>(Locator::Get<UIGamePlay>());
    // A player set through reflection is replaced by the registered one here.
    player = engine::Ref<FPSPlayer>(Locator::Get<FPSPlayer>());
    infomngr = engine::Ref<UIInformationManager>(UIInformationManager::Instance());
    if (gameplay) {
        Show(gameplay->cubePanel(), false);
        Show(gameplay->pauseButton(), false);
    }
    ShowCrosshair(false);
    // Holds the stored result of earlier runs for now; State_Finished sets it to true later, and
    // Leave uses it to choose the scene.
    finished = Data::FinishedTutorial();
    SendEvent(finished ? "ReplayingTutorial" : "TutorialStarted");
    if (LookTutorial) LookTutorial->gameObject()->SetActive(true);
    Show(OriginalDeactivate, true);
    if (gameplay) {
        Show(gameplay->joystick() ? gameplay->joystick()->gameObject() : nullptr, false);
        Show(gameplay->firePanel(), false);
    }
    ShowLevelTexts(false);
    WatchTargets();
}

// A target's health cannot be read once it is gone, so each death is noted as it happens; the target is
// then taken away.
void TutorialManager::WatchTargets() {
    // Sized before any listener is added, because the listeners index into it.
    died_.assign(enemies.size(), false);
    const engine::Ref<TutorialManager> self(this);
    for (size_t i = 0; i < enemies.size(); ++i) {
        Stats* target = enemies[i].get();
        if (!target) continue;
        const engine::Ref<Stats> watched(target);
        // The listener captures references instead of raw pointers, since the manager or the
        // target may be gone by the time the event fires.
        target->onNoMoreHealth().AddListener([self, watched, i] {
            if (!self || !watched) return;
            self->died_[i] = true;
            // Destroying the target also empties its entry in enemies, which EnemiesDied requires
            // besides the flag.
            Destroy(watched->gameObject());
        });
    }
}

void TutorialManager::Update() {
    // While the loading screen is up neither the timer nor the stages advance, so a slow load does
    // not use up the delay.
    if (WaitForLoadingScreen()) return;
    // The cap must not be lower than kStageDelay or kSaveRotationAt, or the tests below could not
    // pass.
    fTimer = std::min(fTimer + engine::Time::deltaTime(), kTimerCap);
    // Taken once, as the rotation that Looked measures against.
    if (!bSavedRotation && fTimer >= kSaveRotationAt && player) {
        originalrot = player->transform()->eulerAngles();
        bSavedRotation = true;
    }
    // Finished does not wait for the delay, so its closing work can run even when the timer was
    // just reset.
    if (fTimer >= kStageDelay || stage == TutorialStage::Finished) StateMachine();
}

bool TutorialManager::WaitForLoadingScreen() {
    engine::Behaviour* loader = UI ? UI->loader.get() : nullptr;
    // Without a loader there is nothing to wait for, and the UI below is left as it is.
    if (!loader) return false;
    if (loader->gameObject()->activeSelf()) return true;
    if (gameplay) gameplay->gameObject()->SetActive(true);
    Show(TutorialCanvas.get(), true);
    if (infomngr) Show(infomngr->SkipTutorialButton.get(), true);
    return false;
}

void TutorialManager::StateMachine() {
    switch (stage) {
        case TutorialStage::Look: State_Look(); break;
        case TutorialStage::Movement: State_Move(); break;
        case TutorialStage::Pickup: State_Pickup(); break;
        case TutorialStage::Shoot: State_Shoot(); break;
        case TutorialStage::Finished: State_Finished(); break;
    }
}

// Euler angles are compared as they read, without wrapping at 360.
bool TutorialManager::Looked() const {
    if (!player) return false;
    const float yaw = player->transform()->eulerAngles().y;
    // Either axis is enough: yaw is read from the player, pitch from the main camera.
    return std::abs(yaw - originalrot.y) > kLookYaw || std::abs(CameraPitch() - originalrot.x) > kLookPitch;
}

void TutorialManager::State_Look() {
    // The flag keeps the fade from being started again on each step while it runs.
    if (LookTutorial && Looked() && !LookTutorial->bFadingOut) LookTutorial->FadeOut();
    // The fader switches its object off at the end, so a set flag with an inactive object means
    // the hint is fully gone.
    if (LookTutorial && LookTutorial->bFadingOut && !LookTutorial->gameObject()->activeSelf()) BeginMovement();
    // Comes last so that a finished target list overrides a stage begun just above.
    CheckTargets();
}

void TutorialManager::BeginMovement() {
    TintJoystick(engine::Color::red());
    bFlag1 = false;
    if (MovementTutorial) MovementTutorial->gameObject()->SetActive(true);
    // The distance walked is measured from here, so movement during the look stage does not count.
    if (player) originalpos = player->transform()->position();
    fTimer = 0.f;
    stage = TutorialStage::Movement;
}

// The pickup stage begins on the step after the hint began to fade, while it still shows.
void TutorialManager::State_Move() {
    // Both sides are squared distances, which saves a square root. Once set, the flag stays set
    // even if the player walks back.
    if (player && engine::VectorMath::SqrMagnitude(player->transform()->position() - originalpos) > kMoveSquared)
        bFlag1 = true;
    // Tested before the fade is started, so one step calls FadeOut and a later one, seeing the
    // flag, begins the pickup stage.
    if (MovementTutorial && MovementTutorial->bFadingOut && MovementTutorial->gameObject()->activeSelf())
        BeginPickup();
    else if (MovementTutorial && bFlag1 && !MovementTutorial->bFadingOut)
        MovementTutorial->FadeOut();
    CheckTargets();
}

void TutorialManager::BeginPickup() {
    bFlag1 = false;
    // Takes back the red that BeginMovement gave the stick.
    TintJoystick(engine::Color::white());
    Show(GrabWeaponTutorial, true);
    fTimer = 0.f;
    stage = TutorialStage::Pickup;
}

// Bare hands hold no clip and a melee weapon one "shot": only a gun counts.
void TutorialManager::State_Pickup() {
    const Weapon* weapon = player ? player->WeaponBehaviorComponent.get() : nullptr;
    if (weapon && weapon->bulletsPerClip > 1) BeginShoot();
    CheckTargets();
}

void TutorialManager::BeginShoot() {
    Show(GrabWeaponTutorial, false);
    // Destroyed for good, while the hints are only hidden.
    Destroy(TutorialGun);
    // The fire panel and the crosshair were hidden in Start and are needed from this stage on.
    if (gameplay) Show(gameplay->firePanel(), true);
    Show(ShootTutorial, true);
    ShowCrosshair(true);
    fTimer = 0.f;
    stage = TutorialStage::Shoot;
}

// Unlike CheckTargets, this leaves EndTutorialObj to State_Finished, which shows it unless the
// tutorial was skipped.
void TutorialManager::State_Shoot() {
    if (!EnemiesDied()) return;
    Show(ShootTutorial, false);
    fTimer = 0.f;
    stage = TutorialStage::Finished;
}

void TutorialManager::State_Finished() {
    // Lets the closing work run once: enter is cleared at the end, so later updates stop here.
    if (!enter) return;
    if (infomngr) Show(infomngr->SkipTutorialButton.get(), false);
    finished = true;
    // The form with an argument stores the result that Start reads through the form without one.
    Data::FinishedTutorial(true);
    if (!skipped && EndTutorialObj) EndTutorialObj->gameObject()->SetActive(true);
    enter = false;
}

// Serves the stages before shooting. The timer is left alone because Finished does not depend on
// it.
void TutorialManager::CheckTargets() {
    if (!EnemiesDied()) return;
    if (EndTutorialObj) EndTutorialObj->gameObject()->SetActive(true);
    stage = TutorialStage::Finished;
}

bool TutorialManager::EnemiesDied() const {
    // A target counts as dead only if its reference is empty and its death was noted; one that
    // vanished in another way keeps this false. The size test covers a call made before
    // WatchTargets. An empty list would give true, which is why Validate refuses it.
    for (size_t i = 0; i < enemies.size(); ++i)
        if (enemies[i] || i >= died_.size() || !died_[i]) return false;
    return true;
}

// Moves only the stage and the timer; the hints, tint and panels that the Begin methods set up are
// not touched. At Finished it stays there.
void TutorialManager::NextStage() {
    stage = static_cast<TutorialStage>(std::min(static_cast<int>(stage) + 1, static_cast<int>(TutorialStage::Finished)));
    fTimer = 0.f;
}

// Can run more than once in a session, for example from Skip and again from OnDisable, so each
// step here has to bear repeating.
void TutorialManager::ForceEndTutorial() {
    TintJoystick(engine::Color::white());
    if (gameplay) {
        Show(gameplay->firePanel(), true);
        Show(gameplay->pauseButton(), true);
    }
    ShowLevelTexts(true);
    HideHint(LookTutorial);
    HideHint(MovementTutorial);
    Show(GrabWeaponTutorial, false);
    Show(ShootTutorial, false);
    Data::ReplayingTutorial(true);
    stage = TutorialStage::Finished;
    fTimer = 4.f;  // past the stage delay, as a finished tutorial's timer would be
}

void TutorialManager::FinishedTutorial() {
    SendEvent("TutorialFinished");
    Leave();
}

void TutorialManager::Skip() {
    SendEvent("TutorialSkipped");
    // Keeps State_Finished from showing EndTutorialObj; the tutorial is still stored as finished
    // if that stage runs.
    skipped = true;
    Leave();
}

void TutorialManager::SkipWithBackButton() {
    SendEvent("TutorialSkipped");
    skipped = true;
    // Does not go through Leave, so the player stays in this scene instead of being sent to
    // another.
    ForceEndTutorial();
}

// The replaying flag is read before the end writes it.
void TutorialManager::Leave() {
    const bool replaying = Data::ReplayingTutorial();
    ForceEndTutorial();
    // Only an unfinished tutorial whose replaying flag was already set goes to the menu; the other
    // combinations lead to the level select.
    UIManager::LoadScene(finished || !replaying ? scenes::kLevelSelect : scenes::kMenu);
}

// Restores what Start hid even when the tutorial is cut off midway: the crosshair and cube panel
// here, the rest in ForceEndTutorial.
void TutorialManager::OnDisable() {
    if (gameplay) {
        ShowCrosshair(true);
        Show(gameplay->cubePanel(), true);
    }
    Show(OriginalDeactivate, true);
    ForceEndTutorial();
}

void TutorialManager::ShowLevelTexts(bool show) const {
    if (!infomngr) return;
    // The parents are switched rather than the texts, so whatever else sits under them goes along.
    Show(ParentOf(infomngr->m_LevelText.get()), show);
    Show(ParentOf(infomngr->m_EnemyText.get()), show);
}

void TutorialManager::ShowCrosshair(bool show) const {
    // Only the image component is switched; its object stays active.
    if (engine::Image* crosshairs = gameplay ? gameplay->crosshairs() : nullptr) crosshairs->SetEnabled(show);
}

// Shows the movement stick in that colour.
void TutorialManager::TintJoystick(engine::Color color) const {
    Joystick* joystick = gameplay ? gameplay->joystick() : nullptr;
    if (!joystick) return;
    // Start hid the stick, so a colour alone would not be seen; this brings it back for the
    // movement stage.
    joystick->gameObject()->SetActive(true);
    if (auto* image = joystick->GetComponent<engine::Image>()) image->color = color;
}

void TutorialManager::SendEvent(const char* name) const {
    // Without an analytics service the event is dropped, so callers need no check of their own.
    if (ILevelAnalytics* analytics = ILevelAnalytics::Find()) analytics->CustomEvent(name, {});
}

ENGINE_REGISTER_COMPONENT(TutorialManager);

}  // namespace game
