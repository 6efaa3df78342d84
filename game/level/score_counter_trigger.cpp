/*
 * Lets animation events start the steps of the result screen's count-up. Each trigger gets the
 * screen through one shared helper and calls its matching step, or does nothing when no screen is
 * found.
 */
#include "game/level/score_counter_trigger.h"

#include "game/core/locator.h"
#include "game/level/result_screen_controller.h"

namespace game {

void ScoreCounterTrigger::Reflect(engine::Reflection<ScoreCounterTrigger>& r) {
    // The strings are the names the methods are registered under, so a caller that goes by name
    // has to use exactly these.
    r.Method("triggerCounter0", &ScoreCounterTrigger::triggerCounter0)
        .Method("triggerCounter1", &ScoreCounterTrigger::triggerCounter1)
        .Method("triggerCounter2", &ScoreCounterTrigger::triggerCounter2)
        .Method("triggerCounter3", &ScoreCounterTrigger::triggerCounter3)
        .Method("triggerCounter4", &ScoreCounterTrigger::triggerCounter4);
}

// Only fills the reference early; if nothing is found yet, the next trigger tries again.
void ScoreCounterTrigger::Start() { Screen(); }

ResultScreenController* ScoreCounterTrigger::Screen() {
    // An empty reference is looked up again on each call, so a screen that registers late is still
    // found.
    if (!screen) screen = Locator::Get<ResultScreenController>();
    return screen.get();
}

void ScoreCounterTrigger::triggerCounter0() {
    if (auto* s = Screen()) s->StartCollectingEnemyBlocksAnimation();
}
void ScoreCounterTrigger::triggerCounter1() {
    if (auto* s = Screen()) s->StartLevelFinishBonusAnimation();
}
void ScoreCounterTrigger::triggerCounter2() {
    if (auto* s = Screen()) s->StartTimeCompletionBonusAnimation();
}
void ScoreCounterTrigger::triggerCounter3() {
    if (auto* s = Screen()) s->StartDifficultyBonusAnimation();
}
void ScoreCounterTrigger::triggerCounter4() {
    if (auto* s = Screen()) s->StartFinalScoreAnimation();
}

ENGINE_REGISTER_COMPONENT(ScoreCounterTrigger);

}  // namespace game
