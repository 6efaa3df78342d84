/*
 * Plays the result panel at the end of a level. Open fetches the scores and, after a short delay,
 * SetScores fills the texts; the step methods then count the final score up part by part and lead
 * on to the badge, the gold, the leaderboard and the stars. All count-ups share one routine with
 * updatingScore and targetScore, so one runs at a time. The doItOnce flag marks the counting
 * phase: the final score or a cancel ends it, whichever comes first, and disabling the panel
 * resets everything for the next showing.
 */
#include "game/level/result_screen_controller.h"

#include <string>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/services/player_prefs.h"
#include "game/core/back_button.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/i_loading_screen.h"
#include "game/frontend/ui_manager.h"
#include "game/level/block_currency.h"
#include "game/level/launch_controller.h"
#include "game/level/point_system_manager.h"
#include "game/level/ui_poit_system_controller.h"

namespace game {

namespace {
constexpr float kSetScoresDelay = 0.1f;
constexpr float kGoldToLeaderboard = 2.f;
constexpr float kSlowCount = 1.f;
constexpr float kStarInterval = 0.5f;
const engine::Vector3 kFinalScoreLabelRest{0.f, 14.47499f, 0.f};

// These helpers accept unset references, so a panel that lacks some texts or animators still runs
// through its steps.
void Trigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

// Switches the Animator component alone; the object itself stays as visible as it was.
void SetAnimatorEnabled(const engine::Ref<engine::GameObject>& object, bool value) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetEnabled(value);
}

void ShowAnimatorObject(const engine::Ref<engine::Animator>& animator, bool value) {
    if (animator) animator->gameObject()->SetActive(value);
}
}  // namespace

void ResultScreenController::Reflect(engine::Reflection<ResultScreenController>& r) {
    r.Field("parentCanvas", &ResultScreenController::parentCanvas)
        .Field("level", &ResultScreenController::level)
        .Field("pointsCollected", &ResultScreenController::pointsCollected)
        .Field("FinishedLevelLabel", &ResultScreenController::FinishedLevelLabel)
        .Field("dificultyScore", &ResultScreenController::dificultyScore)
        .Field("timeBonusScore", &ResultScreenController::timeBonusScore)
        .Field("levelBonusScore", &ResultScreenController::levelBonusScore)
        .Field("cubesCollected", &ResultScreenController::cubesCollected)
        .Field("goldText", &ResultScreenController::goldText)
        .Field("finalScore", &ResultScreenController::finalScore)
        .Field("finalScoreFly", &ResultScreenController::finalScoreFly)
        .Field("OverAllScore", &ResultScreenController::OverAllScore)
        .Field("CubesScore", &ResultScreenController::CubesScore)
        .Field("resultScreenAnim", &ResultScreenController::resultScreenAnim)
        .Field("anim", &ResultScreenController::anim)
        .Field("HighscoreAnim", &ResultScreenController::HighscoreAnim)
        .Field("GlowAnim", &ResultScreenController::GlowAnim)
        .Field("goldAnim", &ResultScreenController::goldAnim)
        .Field("Congratulations", &ResultScreenController::Congratulations)
        .Field("congratulationsText", &ResultScreenController::congratulationsText)
        .Field("GoldObject", &ResultScreenController::GoldObject)
        .Field("finalScoreUI", &ResultScreenController::finalScoreUI)
        .Field("overAllScoreObj", &ResultScreenController::overAllScoreObj)
        .Field("totalCubesUI", &ResultScreenController::totalCubesUI)
        .Field("stars", &ResultScreenController::stars)
        .Field("bonusesUI", &ResultScreenController::bonusesUI)
        .Field("finalScoreLabelUI", &ResultScreenController::finalScoreLabelUI)
        .Field("starsSprites", &ResultScreenController::starsSprites)
        .Field("timeBetweenScores", &ResultScreenController::timeBetweenScores)
        .Field("duration", &ResultScreenController::duration)
        .Field("isGoldBonus", &ResultScreenController::isGoldBonus)
        .Method("Open", &ResultScreenController::Open)
        .Method("SetScores", &ResultScreenController::SetScores)
        .Method("StartCollectingEnemyBlocksAnimation", &ResultScreenController::StartCollectingEnemyBlocksAnimation)
        .Method("StartLevelFinishBonusAnimation", &ResultScreenController::StartLevelFinishBonusAnimation)
        .Method("StartTimeCompletionBonusAnimation", &ResultScreenController::StartTimeCompletionBonusAnimation)
        .Method("StartDifficultyBonusAnimation", &ResultScreenController::StartDifficultyBonusAnimation)
        .Method("StartFinalScoreAnimation", &ResultScreenController::StartFinalScoreAnimation)
        .Method("StartGoldBonusPoints", &ResultScreenController::StartGoldBonusPoints)
        .Method("StartLeaderboardAnimation", &ResultScreenController::StartLeaderboardAnimation)
        .Method("AddGoldCubes", &ResultScreenController::AddGoldCubes)
        .Method("SetOverAllScore", &ResultScreenController::SetOverAllScore)
        .Method("StarsAnimation", &ResultScreenController::StarsAnimation)
        .Method("StartCounters", &ResultScreenController::StartCounters)
        .Method("StartHighScoreAnimation", &ResultScreenController::StartHighScoreAnimation)
        .Method("PauseGame", &ResultScreenController::PauseGame)
        .Method("CancelAnimation", &ResultScreenController::CancelAnimation)
        .Method("Retry", &ResultScreenController::Retry)
        .Method("GoHome", &ResultScreenController::GoHome)
        .Method("NextLevel", &ResultScreenController::NextLevel)
        .Method("RemovePopup", &ResultScreenController::RemovePopup);
}

void ResultScreenController::Awake() { Locator::Add(this); }

void ResultScreenController::OnEnable() { BackButton::AddPopup(this); }

void ResultScreenController::OnDisable() {
    // Resetting on the way out means the next showing starts from a zero score, earned star
    // pictures and open one-time flags.
    ResetResultsScreen();
    BackButton::RemovePopup(this);
}

void ResultScreenController::Open() {
    if (!parentCanvas) return;
    parentCanvas->SetActive(true);
    // The score source is looked up once and kept, but its scores are fetched again at each
    // opening.
    if (!UIPointSystem) UIPointSystem = Locator::Get<UIPoitSystemController>();
    if (UIPointSystem) UIPointSystem->GetScores();
    // SetScores reads what GetScores left in the score source, so it has to come after that call.
    Invoke("SetScores", kSetScoresDelay);
}

void ResultScreenController::SetScores() {
    if (!UIPointSystem) return;
    const UIPoitSystemController& copy = *UIPointSystem;
    SetText(pointsCollected, std::to_string(copy.Score(0)));
    SetText(levelBonusScore, std::to_string(copy.Score(1)));
    SetText(timeBonusScore, std::to_string(copy.Score(2)));
    SetText(dificultyScore, std::to_string(copy.Score(3)));
    // The final score starts from zero because the count steps build it up; the single parts are
    // shown at their full value at once.
    SetText(finalScore, "0");
    SetText(cubesCollected, std::to_string(copy.cubesCollected));
    SetText(goldText, std::to_string(copy.gold));
    SetText(level, "Level " + std::to_string(copy.level) + " Cleared!");
    SetText(FinishedLevelLabel, "Finish Level " + std::to_string(copy.level));
    // Kept for StartFinalScoreAnimation, which decides by it whether the badge appears.
    Highscore = copy.highscoreFlag;
    SetText(OverAllScore, std::to_string(copy.overAllScore));
}

int ResultScreenController::Score(int part) const { return UIPointSystem ? UIPointSystem->Score(part) : 0; }

// A count-up already running takes the new target and keeps its start.
void ResultScreenController::UpdateScore(int target, float seconds, std::function<void()> onComplete, int scoreNumber,
                                         int UItarget) {
    // The target is a member, not a routine argument, so that a running CountUp sees the change on
    // its next frame.
    targetScore = target;
    // While a count runs, the later call's duration, callback and text choice are ignored and the
    // first call's stay in force.
    if (!updatingScore) StartRoutine("CountUp", CountUp(scoreNumber, seconds, std::move(onComplete), UItarget));
}

engine::Routine ResultScreenController::CountUp(int from, float seconds, std::function<void()> onComplete,
                                                int UItarget) {
    updatingScore = true;
    for (float t = 0.f;;) {
        // Here t is the share of the duration that has passed. A duration of zero or less makes it
        // 1 on the first pass, so the target shows immediately.
        t += seconds > 0.f ? engine::Time::deltaTime() / seconds : 1.f;
        const float along = engine::Mathf::Clamp01(t);
        // At the end the integer target is taken directly: interpolating in float could round a
        // large score and the loop would miss its exit. Before that, counting from 0 to 200 over 2
        // seconds shows 50 after half a second.
        const int value = along >= 1.f ? targetScore
                                       : static_cast<int>(engine::Mathf::Lerp(static_cast<float>(from),
                                                                              static_cast<float>(targetScore), along));
        ShowCount(UItarget, value);
        // Compares with the member again, so a target moved in the meantime keeps the loop going.
        // A start equal to the target ends on the first pass.
        if (value == targetScore) break;
        co_await engine::NextFrame{};
    }
    if (onComplete) onComplete();
    updatingScore = false;
}

void ResultScreenController::ShowCount(int UItarget, int value) {
    if (UItarget == kFinalScore) {
        // Only the final score feeds scoreNum, the base for the next part; cube and overall counts
        // must not shift it.
        scoreNum = value;
        SetText(finalScore, std::to_string(value));
    } else if (UItarget == kCubes) {
        SetText(CubesScore, "x " + std::to_string(value));
    } else if (UItarget == kOverall) {
        SetText(OverAllScore, std::to_string(value));
    }
}

void ResultScreenController::CountStep(int part) {
    // Once the final score has been shown or the count cancelled, late steps must not start
    // counting again.
    if (!doItOnce) return;
    Trigger(GlowAnim, "glow");
    // Each part counts on from the number now shown: at 500, a part worth 750 runs from 500 to
    // 1250.
    UpdateScore(scoreNum + Score(part), duration, nullptr, scoreNum, kFinalScore);
}

// The part numbers match those in SetScores: 0 collected cubes, 1 level finish, 2 time, 3
// difficulty.
void ResultScreenController::StartCollectingEnemyBlocksAnimation() { CountStep(0); }
void ResultScreenController::StartLevelFinishBonusAnimation() { CountStep(1); }
void ResultScreenController::StartTimeCompletionBonusAnimation() { CountStep(2); }
void ResultScreenController::StartDifficultyBonusAnimation() { CountStep(3); }

// Both the last count step and the final state's exit arrive here; the badge and the gold follow once.
void ResultScreenController::StartFinalScoreAnimation() {
    Trigger(GlowAnim, "glow");
    // The total comes from the score source and not from scoreNum, so the text is right wherever
    // the count-up stands.
    const std::string total = std::to_string(Score(UIPoitSystemController::kTotal));
    SetText(finalScore, total);
    SetText(finalScoreFly, total);
    // A later arrival repeats the glow and the texts but must not schedule the follow-up a second
    // time.
    if (!doItOnce) return;
    doItOnce = false;
    if (Highscore) ShowAnimatorObject(HighscoreAnim, true);
    // Both routes end at the leaderboard; the gold route gets there by way of
    // StartGoldBonusPoints, kGoldToLeaderboard seconds later.
    Invoke(isGoldBonus ? "StartGoldBonusPoints" : "StartLeaderboardAnimation", timeBetweenScores);
}

void ResultScreenController::StartGoldBonusPoints() {
    // The trigger is sent before the badge's object is switched off, while its animator can still
    // take it.
    Trigger(HighscoreAnim, "reset");
    ShowAnimatorObject(HighscoreAnim, false);
    SetActive(GoldObject, true);
    Invoke("StartLeaderboardAnimation", kGoldToLeaderboard);
}

void ResultScreenController::AddGoldCubes() {
    const int gold = UIPointSystem ? UIPointSystem->gold : 0;
    // The balance is read before the gold is added because the count-up starts from it: 40 cubes
    // and 13 gold run from "x 40" to "x 53".
    const int balance = BlockCurrency::Balance();
    // The gold is booked here, not when the count ends, so stopping the animation does not lose
    // it.
    BlockCurrency::Add(gold);
    UpdateScore(balance + gold, kSlowCount, nullptr, balance, kCubes);
    SetAnimatorEnabled(totalCubesUI, true);
}

void ResultScreenController::StartLeaderboardAnimation() {
    ShowAnimatorObject(HighscoreAnim, false);
    if (auto* own = gameObject()->GetComponent<engine::Animator>()) own->SetTrigger("leaderboard");
    StarsAnimation();
}

void ResultScreenController::SetOverAllScore() {
    // Adding the total twice would inflate the stored overall score; the flag holds until
    // ResetResultsScreen clears it.
    if (overallAdded_ || !UIPointSystem) return;
    overallAdded_ = true;
    SetAnimatorEnabled(overAllScoreObj, true);
    const int overall = UIPointSystem->overAllScore;
    const int total = Score(UIPoitSystemController::kTotal);
    UpdateScore(overall + total, kSlowCount, nullptr, overall, kOverall);
    // The sum is stored at once, whatever the count-up does: 5000 overall and a total of 1250 save
    // 6250. The score source's copy is updated too, so it agrees with the stored value.
    UIPointSystem->overAllScore = overall + total;
    if (UIPointSystem->pointSystem) UIPointSystem->pointSystem->SetOverallScore(UIPointSystem->overAllScore);
}

void ResultScreenController::StarsAnimation() {
    StartRoutine("SettleFinalScore", SettleFinalScore());
    const int range = UIPointSystem ? UIPointSystem->dificulty : 0;
    const auto unearned = starsSprites.size() > 1 ? starsSprites[1] : nullptr;
    // The first star is never changed. Range 0 marks stars 1 and 2 as unearned, range 1 marks star
    // 2, and range 2 leaves all three earned. Marking comes before ShowStars so that each star
    // appears with its final picture.
    for (int i = range + 1; i < static_cast<int>(stars.size()) && i < 3; ++i)
        if (stars[i]) stars[i]->sprite = unearned;
    StartRoutine("ShowStars", ShowStars());
}

engine::Routine ResultScreenController::SettleFinalScore() {
    const std::string total = std::to_string(Score(UIPoitSystemController::kTotal));
    // A count-up still running may overwrite the text, so the total is written again each frame
    // until it has survived one. The loop also ends if the text object is gone.
    while (finalScore && finalScore->text != total) {
        finalScore->text = total;
        co_await engine::NextFrame{};
    }
}

engine::Routine ResultScreenController::ShowStars() {
    for (auto& star : stars) {
        // An empty slot still takes its half second, so the rhythm of the others does not change.
        if (star) star->gameObject()->SetActive(true);
        co_await engine::WaitForSeconds{kStarInterval};
    }
}

void ResultScreenController::StartCounters() { Trigger(anim, "CollectingEnemyBlocks"); }

void ResultScreenController::StartHighScoreAnimation() { Trigger(anim, "HighScore"); }

// The time scale stays at zero until something restores it, as NextLevel does.
void ResultScreenController::PauseGame() { engine::Time::SetTimeScale(0.f); }

void ResultScreenController::CancelAnimation() {
    if (!doItOnce) return;
    doItOnce = false;
    // A stopped CountUp never reaches its own last line, so updatingScore is cleared by hand; left
    // true, it would keep UpdateScore from starting another count. StarsAnimation has to follow
    // the stop, or its new routines would be ended too.
    StopAllRoutines();
    updatingScore = false;
    Trigger(anim, "CancelAnimation");
    const std::string total = std::to_string(Score(UIPoitSystemController::kTotal));
    scoreNum = Score(UIPoitSystemController::kTotal);
    SetText(finalScore, total);
    SetText(finalScoreFly, total);
    Trigger(resultScreenAnim, "leaderboard");
    Trigger(HighscoreAnim, "reset");
    Trigger(goldAnim, "reset");
    StarsAnimation();
}

void ResultScreenController::ResetResultsScreen() {
    scoreNum = 0;
    if (auto* own = gameObject()->GetComponent<engine::Animator>()) own->SetTrigger("reset");
    Trigger(anim, "reset");
    Trigger(HighscoreAnim, "reset");
    ShowAnimatorObject(HighscoreAnim, false);
    Trigger(goldAnim, "reset");
    SetAnimatorEnabled(overAllScoreObj, false);
    SetActive(finalScoreUI, false);
    if (bonusesUI) bonusesUI->SetLocalPosition(engine::Vector3(0.f));
    if (finalScoreLabelUI) finalScoreLabelUI->SetLocalPosition(kFinalScoreLabelRest);
    ShowAnimatorObject(goldAnim, false);
    doItOnce = true;
    overallAdded_ = false;
    const auto earned = starsSprites.empty() ? nullptr : starsSprites[0];
    // Undoes StarsAnimation, which can have replaced the pictures from index 1 on.
    for (int i = 1; i < static_cast<int>(stars.size()) && i < 3; ++i)
        if (stars[i]) stars[i]->sprite = earned;
    SetActive(GoldObject, false);
    SetAnimatorEnabled(totalCubesUI, false);
}

void ResultScreenController::Retry() {
    UIManager* ui = UIManager::instance();
    // With a loading screen present the panel is hidden and the scene reloaded through it by name;
    // otherwise the scene is reloaded directly by index.
    if (ui && ui->Loader()) {
        SetActive(parentCanvas, false);
        UIManager::LoadScene(SceneManagement::Name());
        return;
    }
    SceneManagement::LoadAsync(SceneManagement::Index());
}

void ResultScreenController::GoHome() { UIManager::LoadScene(scenes::kMenu); }

void ResultScreenController::NextLevel() {
    // Undoes a time scale of zero left by PauseGame, so the next scene does not start frozen.
    engine::Time::SetTimeScale(1.f);
    SetActive(parentCanvas, false);
    const int number = SceneManagement::LevelIndex();
    // The flag is read before it may be set further down. Finishing the last level for the first
    // time therefore still takes this branch: after level 4 it stores 5 as the level to zoom to.
    if (engine::PlayerPrefs::GetInt("GameFinished") != 1) {
        engine::PlayerPrefs::SetInt("LevelToZoom", number + 1);
        engine::PlayerPrefs::SetInt("ComesFromMenu", 1);
    } else {
        engine::PlayerPrefs::SetInt("ComesFromMenu", 0);
    }
    const LaunchController* launch = Locator::Get<LaunchController>();
    // Without a launch controller the number of levels is unknown, so the game is not marked as
    // finished.
    if (launch && number >= launch->levelCount()) engine::PlayerPrefs::SetInt("GameFinished", 1);
    UIManager::LoadScene(scenes::kLevelSelect);
}

// Back: straight to the final score, no gold, and out to the level select.
void ResultScreenController::RemovePopup() {
    CancelAnimation();
    // CancelAnimation returns early once the final score has been shown, yet a delayed gold or
    // leaderboard step may still be waiting; this drops it before the panel goes away.
    CancelInvoke();
    gameObject()->SetActive(false);
    SetActive(parentCanvas, false);
    SceneManagement::Load(scenes::kLevelSelect);
}

ENGINE_REGISTER_COMPONENT(ResultScreenController);

}  // namespace game
