#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class DynamicDifficultyManager;
class ILevelPlayer;
class LaunchController;
class ResultScreenController;

// Turns a finished level into a score: collected cubes, a level-finish bonus, a time bonus and a difficulty
// bonus; the total gives the gold and the high score. Lives in the point-system scene every level adds.
class PointSystemManager : public engine::Behaviour {
public:
    static constexpr const char* kHighScore = "HighScore";
    static constexpr const char* kOverallScore = "OverallScore";

    engine::Ref<engine::Behaviour> player;  // the FPSPlayer, found by class name
    engine::Ref<LaunchController> launchController;
    engine::Ref<DynamicDifficultyManager> dynamicDifficulty;  // on the launch controller's object
    int EnemyBlocksCollected = 0;
    int CollectingEnemyBlocks = 0;
    int LevelFinishBonus = 0;
    int TimeCompletionBonus = 0;
    int DifficultyBonus = 0;
    int TotalPoints = 0;
    int Gold = 0;
    int highScore = 0;
    int overallScore = 0;
    bool levelcomplete = true;  // the result screen has not been opened for this level yet
    bool isHighScore = false;
    bool levelEndTriggered = false;
    int PointsForEnemyBlock = 10;
    // Indexed by the level number itself: entry 0 is reached only by a level numbered 0.
    std::vector<int> PointsForLevel{100, 300, 700, 1700, 3700, 7900};
    int currentLevel = 0;
    int dificultyLevel = 0;  // 0 easy, 1 medium, 2 hard
    bool doItOnce = true;
    engine::Ref<ResultScreenController> resultScreen;

    static void Reflect(engine::Reflection<PointSystemManager>& r);

    void SetEnemyBlockPoints();
    void SetTimeBonusPoints();
    int GetHighScore() const;
    int GetOverallScore() const;
    void SetHighScore(int value);
    void SetOverallScore(int value);
    void GetSavedScores();
    // The number after the first five characters of the active scene's name; false when there is none.
    bool GetCurrentLevel();
    void SetLevelFinishBonus();
    void SetDifficultyBonus();
    void SetTotalPoints();
    void OpenResultScreen();
    void LoadUIScoreCanvas();
    void ActiveResultScreen();
    void LevelIsComplete();

    void Awake() override;
    void Start() override;

private:
    ILevelPlayer* Player() const;
    int BaseScore() const { return CollectingEnemyBlocks + LevelFinishBonus + TimeCompletionBonus; }
};

}  // namespace game
