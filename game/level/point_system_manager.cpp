/*
 * Tallies cube points while a level runs and, at its end, turns them into a total, gold and
 * possibly a new stored high score. Start gathers what the sum needs: the stored scores, the
 * player whose clock gives the time left, the difficulty manager and the level's finish bonus.
 * SetTimeBonusPoints then runs the closing chain, in which each step reads fields the step before
 * it has filled, so the order is fixed: time bonus, difficulty bonus, total, high score, result
 * screen.
 */
#include "game/level/point_system_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/services/player_prefs.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/i_level_player.h"
#include "game/level/launch_controller.h"
#include "game/level/load_level_additive.h"
#include "game/level/result_screen_controller.h"

namespace game {

namespace {
constexpr int kNamePrefix = 5;  // "Level"
constexpr float kActivationDelay = 5.f;
}  // namespace

void PointSystemManager::Reflect(engine::Reflection<PointSystemManager>& r) {
    r.Field("PointsForEnemyBlock", &PointSystemManager::PointsForEnemyBlock)
        .Field("PointsForLevel", &PointSystemManager::PointsForLevel)
        .Field("resultScreen", &PointSystemManager::resultScreen)
        .Method("SetEnemyBlockPoints", &PointSystemManager::SetEnemyBlockPoints)
        .Method("SetTimeBonusPoints", &PointSystemManager::SetTimeBonusPoints)
        .Method("OpenResultScreen", &PointSystemManager::OpenResultScreen)
        .Method("LoadUIScoreCanvas", &PointSystemManager::LoadUIScoreCanvas)
        .Method("ActiveResultScreen", &PointSystemManager::ActiveResultScreen)
        .Method("LevelIsComplete", &PointSystemManager::LevelIsComplete);
}

void PointSystemManager::Awake() { Locator::Overwrite(this); }

// The saved scores are read before anything can stop the set-up, so the high score is never written lower.
void PointSystemManager::Start() {
    GetSavedScores();
    player = Locator::GetByTypeName("FPSPlayer");
    launchController = Locator::Get<LaunchController>();
    if (launchController)
        dynamicDifficulty = launchController->gameObject()->GetComponent<DynamicDifficultyManager>();
    if (!player || !launchController || !dynamicDifficulty) return;
    // The level number has to be known first, because SetLevelFinishBonus uses currentLevel as its
    // index.
    if (!GetCurrentLevel()) return;
    SetLevelFinishBonus();
}

// The player is held as a plain Behaviour, so this cast yields null both when there is no player
// and when its class does not implement ILevelPlayer.
ILevelPlayer* PointSystemManager::Player() const { return dynamic_cast<ILevelPlayer*>(player.get()); }

void PointSystemManager::GetSavedScores() {
    highScore = GetHighScore();
    overallScore = GetOverallScore();
}

bool PointSystemManager::GetCurrentLevel() {
    const std::string name = SceneManagement::Name();
    // The first five characters are skipped without being compared; a name no longer than that has
    // no number.
    if (name.size() <= kNamePrefix) return false;
    const std::string digits = name.substr(kNamePrefix);
    // The four-digit cap keeps stoi within int. "Level12" gives 12, while a name with a letter
    // after the prefix is refused and currentLevel keeps its old value.
    if (digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    currentLevel = std::stoi(digits);
    return true;
}

void PointSystemManager::SetLevelFinishBonus() {
    // An empty table must leave here, since last would be -1 and clamp needs its lower bound not
    // to exceed the upper.
    if (PointsForLevel.empty()) return;
    // Levels past the table share its last usable entry: with the default six values level 3 earns
    // 1700, and level 12 is clamped to index 5 and earns 7900.
    const int last = std::min(5, static_cast<int>(PointsForLevel.size()) - 1);
    LevelFinishBonus = PointsForLevel[std::clamp(currentLevel, 0, last)];
}

void PointSystemManager::SetEnemyBlockPoints() {
    ++EnemyBlocksCollected;
    CollectingEnemyBlocks += PointsForEnemyBlock;
}

void PointSystemManager::SetTimeBonusPoints() {
    // A second call would compare and open the screen again, so the first one closes the gate.
    if (!doItOnce) return;
    doItOnce = false;
    GetCurrentLevel();
    const ILevelPlayer* clock = Player();
    // A missing player or a clock below zero counts as no time left, so the bonus cannot turn
    // negative.
    const int remaining = clock ? std::max(0, clock->CountingDownMinutes() * 60 + clock->CountingDownSeconds()) : 0;
    // With 2:30 left, 200 cube points and a finish bonus of 300, this is 150 / 100 * 500 = 750.
    const float bonus = (static_cast<float>(remaining) / 100.f) *
                        static_cast<float>(CollectingEnemyBlocks + LevelFinishBonus);
    TimeCompletionBonus = engine::Mathf::RoundToInt(bonus);
    SetDifficultyBonus();
    SetTotalPoints();
    // Equalling the old record does not count as a new one.
    if (TotalPoints > highScore) {
        highScore = TotalPoints;
        isHighScore = true;
        SetHighScore(highScore);
    }
    OpenResultScreen();
}

void PointSystemManager::SetDifficultyBonus() {
    using Range = DynamicDifficultyManager::DifficultyRange;
    // Hard doubles the base score, medium adds a quarter with the fraction dropped, and easy adds
    // nothing. A base of 1250 gives totals of 2500, 1562 and 1250; without a difficulty manager
    // the level counts as easy.
    dificultyLevel = dynamicDifficulty ? dynamicDifficulty->GetDifficultyHighlight() : static_cast<int>(Range::easy);
    if (dificultyLevel == static_cast<int>(Range::hard)) DifficultyBonus = BaseScore();
    else if (dificultyLevel == static_cast<int>(Range::medium)) DifficultyBonus = static_cast<int>(BaseScore() * 0.25f);
    else DifficultyBonus = 0;
}

void PointSystemManager::SetTotalPoints() {
    TotalPoints = BaseScore() + DifficultyBonus;
    // Gold is a hundredth of the total, rounded: 1562 points give 16.
    Gold = engine::Mathf::RoundToInt(TotalPoints * 0.01f);
}

int PointSystemManager::GetHighScore() const { return engine::PlayerPrefs::GetInt(kHighScore); }

int PointSystemManager::GetOverallScore() const { return engine::PlayerPrefs::GetInt(kOverallScore); }

void PointSystemManager::SetHighScore(int value) { engine::PlayerPrefs::SetInt(kHighScore, value); }

void PointSystemManager::SetOverallScore(int value) { engine::PlayerPrefs::SetInt(kOverallScore, value); }

void PointSystemManager::OpenResultScreen() {
    if (resultScreen) resultScreen->Open();
}

void PointSystemManager::LoadUIScoreCanvas() {
    SceneManagement::Load(LoadLevelAdditive::kPointSystemScene, engine::LoadSceneMode::Additive);
}

void PointSystemManager::ActiveResultScreen() { Invoke("LevelIsComplete", kActivationDelay); }

void PointSystemManager::LevelIsComplete() { levelcomplete = true; }

ENGINE_REGISTER_COMPONENT(PointSystemManager);

}  // namespace game
