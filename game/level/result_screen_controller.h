#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/i_popup.h"

namespace game {

class UIPoitSystemController;

// The end-of-level screen: counts the score parts up one after another (each step started by its animators),
// shows the final score, a high-score badge, the gold count-up and the stars, and offers retry, home and next.
class ResultScreenController : public engine::Behaviour, public IPopup {
public:
    enum ScoreTarget { kFinalScore = 0, kCubes = 1, kOverall = 2 };

    engine::Ref<engine::GameObject> parentCanvas;
    engine::Ref<engine::Text> level, pointsCollected, FinishedLevelLabel, dificultyScore, timeBonusScore,
        levelBonusScore, cubesCollected, goldText, finalScore, finalScoreFly, OverAllScore, CubesScore;
    engine::Ref<engine::Animator> resultScreenAnim, anim, HighscoreAnim, GlowAnim, goldAnim;
    engine::Ref<engine::GameObject> Congratulations;
    std::vector<engine::Ref<engine::GameObject>> congratulationsText;
    engine::Ref<engine::GameObject> GoldObject, finalScoreUI, overAllScoreObj, totalCubesUI;
    std::vector<engine::Ref<engine::Image>> stars;  // three
    engine::Ref<engine::Transform> bonusesUI, finalScoreLabelUI;
    std::vector<std::shared_ptr<engine::Sprite>> starsSprites;  // 0 earned, 1 not earned

    engine::Ref<UIPoitSystemController> UIPointSystem;
    float timeBetweenScores = 2.f;
    bool Highscore = false;
    bool doItOnce = true;  // the count-up has not reached the final score
    int scoreNum = 0;
    int targetScore = 0;
    bool updatingScore = false;
    float duration = 0.2f;
    bool isGoldBonus = true;

    static void Reflect(engine::Reflection<ResultScreenController>& r);

    void Open();
    void SetScores();
    void UpdateScore(int target, float seconds, std::function<void()> onComplete, int scoreNumber, int UItarget);

    void StartCollectingEnemyBlocksAnimation();
    void StartLevelFinishBonusAnimation();
    void StartTimeCompletionBonusAnimation();
    void StartDifficultyBonusAnimation();
    void StartFinalScoreAnimation();
    void StartGoldBonusPoints();
    void StartLeaderboardAnimation();
    void AddGoldCubes();
    void SetOverAllScore();
    void StarsAnimation();
    void StartCounters();
    void StartHighScoreAnimation();
    void PauseGame();
    void CancelAnimation();
    void ResetResultsScreen();

    void Retry();
    void GoHome();
    void NextLevel();
    void RemovePopup() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CountStep(int part);
    int Score(int part) const;
    void ShowCount(int UItarget, int value);
    engine::Routine CountUp(int from, float seconds, std::function<void()> onComplete, int UItarget);
    engine::Routine SettleFinalScore();
    engine::Routine ShowStars();

    bool overallAdded_ = false;  // the level's total joins the overall score once per opening
};

}  // namespace game
