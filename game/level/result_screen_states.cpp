/*
 * Ties the steps of the result screen's score count-up to its animator: leaving one state asks the
 * controller for the following step, so the animations set the pace. The base class finds the
 * screen on entry, keeps it for the exit, and hands it to whichever hook a state overrides. The
 * gold state works on entry rather than on exit.
 */
#include "game/level/result_screen_states.h"

#include "engine/core/log.h"
#include "game/core/locator.h"
#include "game/level/result_screen_controller.h"

namespace game {

void ResultScreenState::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // Looked up only while the reference is empty, so later entries reuse the screen already
    // found.
    if (!screen_) screen_ = Locator::Get<ResultScreenController>();
    if (screen_) Entered(*screen_);
}

void ResultScreenState::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // There is no lookup on exit: it relies on the screen found by an earlier entry.
    if (screen_) Left(*screen_);
}

void CollectedEnemyCubesScore::Left(ResultScreenController& screen) { screen.StartLevelFinishBonusAnimation(); }

void LevelFinishBonusScore::Left(ResultScreenController& screen) { screen.StartTimeCompletionBonusAnimation(); }

void TimeCompletionBonusScore::Left(ResultScreenController& screen) { screen.StartDifficultyBonusAnimation(); }

void DifficultyBonusScore::Left(ResultScreenController& screen) { screen.StartFinalScoreAnimation(); }

void FinalBonusScore::Left(ResultScreenController& screen) { screen.StartFinalScoreAnimation(); }

void GoldEarnedScore::Entered(ResultScreenController& screen) {
    screen.AddGoldCubes();
    engine::Debug::Log("Starting add Gold Cubes");
}

ENGINE_REGISTER_STATE_BEHAVIOUR(CollectedEnemyCubesScore);
ENGINE_REGISTER_STATE_BEHAVIOUR(LevelFinishBonusScore);
ENGINE_REGISTER_STATE_BEHAVIOUR(TimeCompletionBonusScore);
ENGINE_REGISTER_STATE_BEHAVIOUR(DifficultyBonusScore);
ENGINE_REGISTER_STATE_BEHAVIOUR(FinalBonusScore);
ENGINE_REGISTER_STATE_BEHAVIOUR(GoldEarnedScore);

}  // namespace game
