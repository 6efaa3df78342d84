/*
 * Watches the number of children under the enemy manager and ends the level once when it reaches
 * zero. Start caches the scene's objects and notes the starting count; Update then tests the count
 * and refreshes it on each frame. EndLevel stops the clock, schedules the result screen, records
 * progress in PlayerPrefs and fills the level-complete texts. The HUD is reached by field names,
 * and StartResultScreen runs later, after the delay, to hand over to the point system and the
 * result screen.
 */
#include "game/level/enemy_counter.h"

#include "engine/core/transform.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/text.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/named_members.h"
#include "game/frontend/ui_manager.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/i_level_analytics.h"
#include "game/level/i_level_player.h"
#include "game/level/launch_controller.h"
#include "game/level/point_system_manager.h"
#include "game/level/reflected_fields.h"
#include "game/level/result_screen_controller.h"
#include "game/level/time_manager.h"
#include "game/weapons/power_up.h"

namespace game {

namespace {
constexpr float kLowHealth = 11.f;
constexpr std::size_t kLevelDigit = 5;

// The sixth character of the scene name, as the HUD shows it.
std::string LevelText() {
    const std::string name = SceneManagement::Name();
    // substr throws when the start lies past the end, so a name too short gives an empty text;
    // "Level3" gives "3".
    return name.size() > kLevelDigit ? name.substr(kLevelDigit, 1) : std::string();
}
}  // namespace

void EnemyCounter::Reflect(engine::Reflection<EnemyCounter>& r) {
    r.Method("StartResultScreen", &EnemyCounter::StartResultScreen);
}

void EnemyCounter::Start() {
    launchController = Locator::Get<LaunchController>();
    UI = Locator::Get<UIManager>();
    player = Locator::GetByTypeName("FPSPlayer");
    manager = Locator::GetByTypeName(kEnemyManager);
    hud_ = ReflectedFields::FindAnywhere("UIInformationManager");
    SetHudText("m_LevelText", LevelText());
    m_SendOffLevelComplete = true;
    // LiveEnemies needs the manager found above. enemiesInLevel keeps this starting number, while
    // enemyCount follows the live one.
    enemyCount = enemiesInLevel = LiveEnemies();
    engine::PlayerPrefs::SetInt("Killed", enemiesInLevel);
    engine::PlayerPrefs::SetInt("CurrentLevel", SceneManagement::Index());
    engine::PlayerPrefs::SetInt("NextLevel", SceneManagement::Index() + 1);
    engine::PlayerPrefs::Save();
    // Read before EndLevel changes m_LevelIndex; GrantPermanentWeapon later uses this result to
    // tell a weapon already won from one won now.
    if (const TimeManager* times = TimeManager::Instance())
        m_ClockAlreadyBeaten = engine::PlayerPrefs::GetInt("WeaponWon" + std::to_string(times->m_LevelIndex)) == 1;
    m_EnemiesKilled = "你消灭了 " + std::to_string(enemiesInLevel) + " 个敌人";
    m_CFMovement = engine::GameObject::Find("CF-Looking");
}

// The player is held as a plain Behaviour, so the cast gives null both when there is none and when
// it lacks the interface; callers check for that.
ILevelPlayer* EnemyCounter::LevelPlayer() const { return dynamic_cast<ILevelPlayer*>(player.get()); }

int EnemyCounter::LiveEnemies() const { return manager ? manager->transform()->childCount() : 0; }

void EnemyCounter::Update() {
    // Placed ahead of the returns below, so it applies in the tutorial too, and it repeats on each
    // frame while health is low.
    if (const ILevelPlayer* body = LevelPlayer(); body && body->HitPoints() < kLowHealth) PowerUp::NoPowerUp();
    TimeManager* times = TimeManager::Instance();
    // Both instances are checked here because EndLevel and RecordStars use them without a test of
    // their own.
    if (SceneManagement::IsTutorial() || !times || !DynamicDifficultyManager::Instance()) return;
    // The count is the one from Start or the previous frame, as it is refreshed at the end of
    // Update. The level therefore ends one frame after the last enemy was seen to be gone.
    if (enemyCount != 0 || !SceneManagement::IsLevel()) {
        if (UI && UI->m_LevelCompleteCanvas) UI->m_LevelCompleteCanvas->SetActive(false);
    } else if (m_SendOffLevelComplete) {
        m_SendOffLevelComplete = false;
        EndLevel(*times);
    }
    if (!manager) return;
    enemyCount = LiveEnemies();
    SetHudText("m_EnemyText", std::to_string(enemyCount));
}

// Runs once: the clock stays stopped and what it writes would not change on later frames.
void EnemyCounter::EndLevel(TimeManager& times) {
    ILevelPlayer* body = LevelPlayer();
    // Stopped before the time is read, so the time tested below and the time shown in the texts
    // agree.
    if (body) body->StopClock();
    Invoke("StartResultScreen", kResultScreenDelay);
    const std::string levelText = LevelText();
    // This raises the sub-step and leaves the range alone, so RecordStars still sees the range the
    // level was won on.
    DynamicDifficultyManager::Instance()->IncrementDifficulty();
    SendLevelCompleted(levelText);
    const int levelNumber = SceneManagement::LevelIndex();
    RecordStars(levelNumber);
    times.m_MinutesToTest = body ? body->GetMinutes() : 0;
    times.m_SecondsToTest = body ? body->GetSeconds() : 0;
    // Level 3 gives index 2, and level 0 is held at 0. FillLevelCompleteTexts looks up the time to
    // beat by this index, so it must be set first.
    times.m_LevelIndex = std::max(0, levelNumber - 1);
    if (engine::Component* picture = WeaponPicture()) NamedMembers::Set(*picture, "m_Index", times.m_LevelIndex);
    engine::PlayerPrefs::SetInt("LastLevelPlayed", levelNumber);
    engine::PlayerPrefs::SetInt("locksChanged", 1);
    engine::PlayerPrefs::SetInt("levelUnlocked" + std::to_string(levelNumber + 1), 1);
    FillLevelCompleteTexts(times);
    GrantPermanentWeapon(times, levelNumber);
}

void EnemyCounter::SendLevelCompleted(const std::string& levelText) const {
    ILevelAnalytics* analytics = ILevelAnalytics::Find();
    if (!analytics) return;
    analytics->CustomEvent("Level" + levelText + "Completed",
                           {{"NumberOfDeaths", analytics->NumberOfDeaths()},
                            {"NumberOfDeathWatches", analytics->NumberOfDeathWatches()},
                            {"NumberOfAmmoWatches", analytics->NumberOfAmmoWatches()}});
}

// Stars are the best difficulty a level was won on: easy 1, medium 2, hard 3.
void EnemyCounter::RecordStars(int levelNumber) const {
    const std::string key = "levelStars" + std::to_string(levelNumber);
    const int stars = DynamicDifficultyManager::Instance()->GetDifficultyHighlight() + 1;
    // Written only when higher: a hard win's 3 stars survive a later easy win's 1.
    if (engine::PlayerPrefs::GetInt(key) < stars) engine::PlayerPrefs::SetInt(key, stars);
}

void EnemyCounter::FillLevelCompleteTexts(const TimeManager& times) const {
    const ILevelPlayer* body = LevelPlayer();
    SetHudText("m_LevelCompleteEnemyText", m_EnemiesKilled);
    SetHudText("m_LevelCompleteTimerText",
               "任务时间: " + FormatMinutesSeconds(times.MinutesToBeat(times.m_LevelIndex),
                                                  times.SecondsToBeat(times.m_LevelIndex)));
    SetHudText("m_LevelCompletedInTimeText",
               "你花费了: " + FormatMinutesSeconds(body ? body->GetMinutes() : 0, body ? body->GetSeconds() : 0));
}

void EnemyCounter::GrantPermanentWeapon(const TimeManager& times, int levelNumber) const {
    const bool beaten = times.CompletedInTime();
    const bool unlocked = beaten || m_ClockAlreadyBeaten;
    if (m_ClockAlreadyBeaten) {
        SetHudText("m_LevelCompleteWeaponText", "你已经永久获得了这把武器");
    } else if (beaten) {
        // Level 3 unlocks entry 2 of the list; the bounds check below rejects the -1 that level 0
        // gives and levels past the end of the list.
        const int slot = levelNumber - 1;
        if (slot >= 0 && slot < static_cast<int>(times.unlockableWeapon.size()))
            Data::WeaponUnlocked(times.unlockableWeapon[slot], true);
        SetHudText("m_LevelCompleteWeaponText", "现在你永久获得这把武器了");
    } else {
        SetHudText("m_LevelCompleteWeaponText", "再试一次以永久获得这把武器");
    }
    engine::Component* picture = WeaponPicture();
    if (!picture) return;
    // The picture gets its index in EndLevel and this flag here, both before SetWeapon is called
    // on it.
    NamedMembers::Set(*picture, "m_WeaponUnlocked", unlocked);
    engine::TypeRegistry::Call(*picture, "SetWeapon", {});
}

void EnemyCounter::StartResultScreen() {
    PointSystemManager* points = Locator::Get<PointSystemManager>();
    if (!points) return;
    points->levelEndTriggered = true;
    if (!points->levelcomplete) return;
    if (m_CFMovement) m_CFMovement->SetActive(false);
    points->SetTimeBonusPoints();
    if (ResultScreenController* screen = Locator::Get<ResultScreenController>()) {
        screen->Open();
        // Cleared only once a screen has opened. From then on the check above returns early, so a
        // repeated call neither sets the time bonus nor opens the screen again.
        points->levelcomplete = false;
    }
}

void EnemyCounter::SetHudText(const char* field, const std::string& value) const {
    // A field that yields no Text is skipped, so a HUD lacking one of the labels still gets the
    // others.
    if (auto* text = ReflectedFields::ReferenceAs<engine::Text>(hud_.get(), field)) text->text = value;
}

engine::Component* EnemyCounter::WeaponPicture() const {
    return ReflectedFields::ReferenceAs<engine::Component>(hud_.get(), "m_CongratsWeaponImage");
}

ENGINE_REGISTER_COMPONENT(EnemyCounter);

}  // namespace game
