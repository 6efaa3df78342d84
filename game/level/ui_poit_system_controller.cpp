/*
 * Copies the finished level's results out of the point system into plain fields that the result
 * screen can read. Start takes the first copy, and GetScores can be called again by name for a
 * fresh one; nothing here refreshes the copy in between.
 */
#include "game/level/ui_poit_system_controller.h"

#include "game/core/locator.h"
#include "game/level/point_system_manager.h"

namespace game {

void UIPoitSystemController::Reflect(engine::Reflection<UIPoitSystemController>& r) {
    r.Field("Scores", &UIPoitSystemController::Scores).Method("GetScores", &UIPoitSystemController::GetScores);
}

void UIPoitSystemController::Awake() { Locator::Overwrite(this); }

void UIPoitSystemController::Start() { GetScores(); }

void UIPoitSystemController::GetScores() {
    // The reference is looked up once and then kept. While no point system is found, the fields
    // keep their defaults or the last copy.
    if (!pointSystem) pointSystem = Locator::Get<PointSystemManager>();
    if (!pointSystem) return;
    level = pointSystem->currentLevel;
    dificulty = pointSystem->dificultyLevel;
    // This order is the index that Score takes, so the total has to stay last, at kTotal = 4.
    Scores = {pointSystem->CollectingEnemyBlocks, pointSystem->LevelFinishBonus, pointSystem->TimeCompletionBonus,
              pointSystem->DifficultyBonus, pointSystem->TotalPoints};
    cubesCollected = pointSystem->EnemyBlocksCollected;
    gold = pointSystem->Gold;
    highscoreFlag = pointSystem->isHighScore;
    overAllScore = pointSystem->overallScore;
}

int UIPoitSystemController::Score(int index) const {
    return index >= 0 && index < static_cast<int>(Scores.size()) ? Scores[index] : 0;
}

ENGINE_REGISTER_COMPONENT(UIPoitSystemController);

}  // namespace game
